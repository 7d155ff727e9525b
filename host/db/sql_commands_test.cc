/*
 * Sends JSON messages through the command bridge to the SQL commands and compares the answers as
 * text. Each message names a command and its arguments; the bridge checks the arguments, runs the
 * command on a worker and hands the result to a callback. The call() helper waits for that
 * callback, so the tests read as plain sequential steps over one temporary database.
 */
#include "host/db/sql_commands.h"

#include <gtest/gtest.h>

#include <future>

#include "host/bridge/command_bridge.h"
#include "host/db/db_test_support.h"

namespace wrenfield::host {
namespace {

// The seven commands behind the real command bridge and capability, called
// with the message texts the page sends.
class SqlCommandsTest : public ::testing::Test {
 protected:
  SqlCommandsTest() : bridge_(desktopCapability(), 2) {
    Result<std::shared_ptr<SqlBridge>> db = SqlBridge::open(folder_.file("wrenfield.db"));
    EXPECT_TRUE(db.ok()) << db.message();
    if (db.ok()) bridge_.add(sqlCommands(*db));
  }

  std::string call(std::string_view message) {
    // The callback may run on another thread. Waiting on the future keeps this local promise,
    // captured by reference, in scope until the answer has arrived.
    std::promise<std::string> answer;
    bridge_.invokeMessage(message, [&](CommandResult r) { answer.set_value(show(r)); });
    return answer.get_future().get();
  }

  TempFolder folder_;
  CommandBridge bridge_;
};

TEST_F(SqlCommandsTest, ServeAWholeTransactionFromThePage) {
  // The messages use the raw string delimiter m because SQL ending in a bracket puts )" inside the
  // text, which would end a plain raw string.
  EXPECT_EQ(call(R"m({"cmd":"db_exec","args":{"sql":"CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT)"}})m"), "null");
  EXPECT_EQ(call(R"m({"cmd":"db_begin","args":{}})m"), "null");
  EXPECT_EQ(call(R"m({"cmd":"db_run","args":{"sql":"INSERT INTO meta VALUES (?, ?)","params":["nodeId","n1"]}})m"), "1");
  EXPECT_EQ(call(R"m({"cmd":"db_run","args":{"sql":"INSERT INTO meta VALUES (?, ?)","params":["cursor","7"]}})m"), "1");
  EXPECT_EQ(call(R"m({"cmd":"db_commit","args":{}})m"), "null");
  EXPECT_EQ(call(R"m({"cmd":"db_first","args":{"sql":"SELECT value FROM meta WHERE key = ?","params":["nodeId"]}})m"),
            R"({"value":"n1"})");
  EXPECT_EQ(call(R"m({"cmd":"db_all","args":{"sql":"SELECT key FROM meta ORDER BY key","params":[]}})m"),
            R"([{"key":"cursor"},{"key":"nodeId"}])");
  // The commit above already ended the transaction, so there is nothing left to roll back.
  EXPECT_EQ(call(R"m({"cmd":"db_rollback","args":{}})m"), "error: cannot rollback - no transaction is active");
}

TEST_F(SqlCommandsTest, DeclareTheirArgumentsForTheBridgeToCheck) {
  struct Case {
    std::string_view message;
    std::string_view want;
  };
  // The expected messages name the argument and the command, so each case shows that the declared
  // specs, not SQLite, refused the call.
  const Case cases[] = {
      {R"m({"cmd":"db_exec","args":{"sql":5}})m", "error: Argument \"sql\" of db_exec must be a string"},
      {R"m({"cmd":"db_run","args":{"sql":"SELECT 1"}})m", "error: Missing argument \"params\" for db_run"},
      {R"m({"cmd":"db_all","args":{"sql":"SELECT 1","params":{}}})m", "error: Argument \"params\" of db_all must be an array"},
      {R"m({"cmd":"db_first","args":{"params":[]}})m", "error: Missing argument \"sql\" for db_first"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.message));
    EXPECT_EQ(call(c.message), c.want);
  }
}

}  // namespace
}  // namespace wrenfield::host
