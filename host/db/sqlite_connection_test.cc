/*
 * Drives the connection code against real files in a temporary folder. The success cases go
 * through SqlBridge, since they need SQL to show which settings took effect. The failure cases
 * call SqliteConnection::open directly and compare SQLite's message word for word.
 */
#include "host/db/sqlite_connection.h"

#include <gtest/gtest.h>

#include <fstream>

#include "host/db/db_test_support.h"
#include "host/db/sql_bridge.h"

namespace wrenfield::host {
namespace {

TEST(SqliteConnection, OpensInWriteAheadLogModeWithBusyTimeout) {
  TempFolder folder;
  Result<std::shared_ptr<SqlBridge>> bridge = SqlBridge::open(folder.file("wrenfield.db"));
  ASSERT_TRUE(bridge.ok()) << bridge.message();
  SqlBridge& db = **bridge;

  EXPECT_EQ(show(db.all("PRAGMA journal_mode", Json::array())), R"([{"journal_mode":"wal"}])");
  EXPECT_EQ(show(db.all("PRAGMA busy_timeout", Json::array())), R"([{"timeout":5000}])");
  EXPECT_EQ(show(db.exec("CREATE TABLE t(x)")), "null");
  // These checks need the bridge still open: SQLite normally deletes the -wal and -shm files when
  // the last connection to a database closes.
  EXPECT_TRUE(std::filesystem::exists(folder.file("wrenfield.db")));
  EXPECT_TRUE(std::filesystem::exists(folder.file("wrenfield.db-wal")));
  EXPECT_TRUE(std::filesystem::exists(folder.file("wrenfield.db-shm")));
}

TEST(SqliteConnection, AcceptsUriFileNames) {
  TempFolder folder;
  {
    // The inner block releases this bridge before the plain path is opened, so the 7 read back
    // below shows that the URI and the path name the same file.
    auto viaUri = SqlBridge::open("file:" + folder.file("wrenfield.db") + "?cache=private");
    ASSERT_TRUE(viaUri.ok()) << viaUri.message();
    EXPECT_EQ(show((*viaUri)->exec("CREATE TABLE t(x); INSERT INTO t VALUES (7)")), "null");
  }
  auto viaPath = SqlBridge::open(folder.file("wrenfield.db"));
  ASSERT_TRUE(viaPath.ok()) << viaPath.message();
  EXPECT_EQ(show((*viaPath)->all("SELECT x FROM t", Json::array())), R"([{"x":7}])");
}

// Start-up prints these in its fatal message, so they are SQLite's own.
TEST(SqliteConnection, OpenFailureCarriesTheEngineMessage) {
  TempFolder folder;
  std::filesystem::create_directory(folder.file("a-folder"));
  std::ofstream(folder.file("plain-file")) << "x";
  // The content matters: an empty file would be accepted as a new database, while 4096 bytes of
  // 'x' fill the place of SQLite's header with something else.
  std::ofstream(folder.file("not-a-db")) << std::string(4096, 'x');

  struct Case {
    std::string path;
    std::string_view error;
  };
  const Case cases[] = {
      {folder.file("a-folder"), "unable to open database file"},
      // A folder that cannot be written (even by root): a file stands there.
      {folder.file("plain-file") + "/wrenfield.db", "unable to open database file"},
      {folder.file("not-a-db"), "file is not a database"},  // found by the pragmas
      {"file:" + folder.file("wrenfield.db") + "?mode=sideways", "no such access mode: sideways"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Result<SqliteConnection> opened = SqliteConnection::open(c.path);
    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.message(), c.error);
  }
}

}  // namespace
}  // namespace wrenfield::host
