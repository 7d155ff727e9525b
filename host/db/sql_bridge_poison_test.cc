// Running out of memory while a call holds the lock cannot be provoked for
// real on demand, so this binary replaces the global allocator with one that
// can be told to fail the next allocation on the calling thread. Disarmed,
// it is plain malloc and free.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "host/db/db_test_support.h"
#include "host/db/sql_bridge.h"

namespace {
thread_local bool failNextAllocation = false;
}  // namespace

void* operator new(std::size_t size) {
  if (failNextAllocation) {
    failNextAllocation = false;
    throw std::bad_alloc();
  }
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
// Out of line, so the compiler does not pair an inlined free() with the
// operator new it sees at the call site and warn about a mismatch.
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace wrenfield::host {
namespace {

TEST(SqlBridgePoison, FatalFailureUnderTheLockPoisonsEveryLaterCall) {
  TempFolder folder;
  Result<std::shared_ptr<SqlBridge>> opened = SqlBridge::open(folder.file("wrenfield.db"));
  ASSERT_TRUE(opened.ok()) << opened.message();
  SqlBridge& db = **opened;
  const std::string query = "SELECT 'a row long enough to need the heap' AS text";
  const Json params = Json::array();
  ASSERT_EQ(show(db.all(query, params)), R"([{"text":"a row long enough to need the heap"}])");

  failNextAllocation = true;
  EXPECT_EQ(show(db.all(query, params)), "error: database lock poisoned");
  EXPECT_FALSE(failNextAllocation);  // the failure did happen inside the call

  EXPECT_EQ(show(db.all(query, params)), "error: database lock poisoned");
  EXPECT_EQ(show(db.exec("SELECT 1")), "error: database lock poisoned");
  EXPECT_EQ(show(db.begin()), "error: database lock poisoned");
  EXPECT_EQ(show(db.commit()), "error: database lock poisoned");
}

}  // namespace
}  // namespace wrenfield::host
