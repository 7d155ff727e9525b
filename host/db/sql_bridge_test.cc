/*
 * Runs the SQL bridge against a real database file in a temporary folder and compares every answer
 * as text. The fixture's helpers parse the parameters from JSON, call the bridge and pass the
 * result through show(), which gives the answer itself or "error: " and the message. Each test
 * gets its own fixture, so it starts with an empty items table and no open transaction. Tests that
 * need a second view of the data open another bridge on the same path. The later tests cover
 * answers delivered in pieces through a callback, which can also end the call early.
 */
#include "host/db/sql_bridge.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "host/db/db_test_support.h"

namespace wrenfield::host {
namespace {

// The wording after "error: " repeats the message in sql_params.cc, so a change to one needs the
// same change to the other.
constexpr std::string_view kUnsupported =
    "error: unsupported parameter type: only null, number, string and boolean are allowed";
constexpr std::string_view kMultiple = "error: Multiple statements provided";

// A fatal assertion cannot be used in a function that returns a value, so a failed open is
// recorded as a test failure and the caller gets null.
std::shared_ptr<SqlBridge> openBridge(const std::string& path) {
  Result<std::shared_ptr<SqlBridge>> bridge = SqlBridge::open(path);
  if (!bridge.ok()) ADD_FAILURE() << bridge.message();
  return bridge.ok() ? *bridge : nullptr;
}

// Each call takes its parameters as the JSON text the page sends, read the
// way the command bridge reads it.
class SqlBridgeTest : public ::testing::Test {
 protected:
  // EXPECT is used in the body because a fatal assertion cannot return from a constructor. The
  // data column has no declared type, so SQLite stores each value as it was bound instead of
  // converting it.
  SqlBridgeTest() : db_(openBridge(path())) {
    EXPECT_EQ(exec("CREATE TABLE items (id INTEGER PRIMARY KEY, name TEXT, data)"), "null");
  }

  std::string path() const { return folder_.file("wrenfield.db"); }
  std::string exec(const std::string& sql) { return show(db_->exec(sql)); }
  std::string run(const std::string& sql, std::string_view params = "[]") {
    return show(db_->run(sql, Json::parse(params)));
  }
  std::string all(const std::string& sql, std::string_view params = "[]") {
    return show(db_->all(sql, Json::parse(params)));
  }
  std::string first(const std::string& sql, std::string_view params = "[]") {
    return show(db_->first(sql, Json::parse(params)));
  }
  std::string names() { return all("SELECT name FROM items ORDER BY id"); }

  // Must stay above db_: the initializer of db_ calls path(), which reads folder_. Destruction
  // runs the other way round, so the fixture lets go of the bridge before the folder.
  TempFolder folder_;
  std::shared_ptr<SqlBridge> db_;
};

TEST_F(SqlBridgeTest, BindsEachParameterByItsJsonType) {
  struct Case {
    std::string_view params;
    std::string_view want;
  };
  // The cases sit on both sides of the 64-bit limits. 9223372036854775807 is 2^63-1 and stays an
  // integer, while one more becomes a real. One below -2^63 is read as a double and so comes back
  // rounded to -9223372036854775808.
  const Case cases[] = {
      {"[null]", R"({"t":"null","v":null})"},
      {"[true]", R"({"t":"integer","v":1})"},
      {"[false]", R"({"t":"integer","v":0})"},
      {"[42]", R"({"t":"integer","v":42})"},
      {"[-42]", R"({"t":"integer","v":-42})"},
      {"[-0]", R"({"t":"integer","v":0})"},
      {"[9223372036854775807]", R"({"t":"integer","v":9223372036854775807})"},
      {"[-9223372036854775808]", R"({"t":"integer","v":-9223372036854775808})"},
      {"[9223372036854775808]", R"({"t":"real","v":9223372036854775808})"},    // nearest double, 2^63
      {"[18446744073709551616]", R"({"t":"real","v":18446744073709551616})"},  // beyond 64 bits
      {"[-9223372036854775809]", R"({"t":"real","v":-9223372036854775808})"},
      {"[1.5]", R"({"t":"real","v":1.5})"},
      {"[1.0]", R"({"t":"real","v":1})"},
      {"[2e3]", R"({"t":"real","v":2000})"},
      {R"(["O'Brien \"q\""])", R"({"t":"text","v":"O'Brien \"q\""})"},
      {R"([""])", R"({"t":"text","v":""})"},
      {R"(["a\u0000b"])", R"({"t":"text","v":"a\u0000b"})"},  // length-counted, NUL kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.params));
    // typeof() is needed because the value alone can hide the type: [1.0] is stored as a real but
    // printed as 1. Using ?1 twice still counts as one parameter.
    EXPECT_EQ(first("SELECT typeof(?1) AS t, ?1 AS v", c.params), c.want);
  }
}

TEST_F(SqlBridgeTest, RefusesUnsupportedOrMiscountedParameters) {
  struct Case {
    std::string sql;
    std::string_view params;
    std::string_view want;
  };
  // The needed count is the highest parameter number, not how many appear: "SELECT ?3" names one
  // parameter but needs 3.
  const Case cases[] = {
      {"SELECT ?1", "[[1]]", kUnsupported},
      {"SELECT ?1", R"([{"a":1}])", kUnsupported},
      {"SELECT ?1, ?2", "[1, []]", kUnsupported},
      {"SELECT * FROM missing", "[[1]]", kUnsupported},  // parameters are checked before the SQL
      {"SELECT ?1", "[]", "error: Wrong number of parameters passed to query. Got 0, needed 1"},
      {"SELECT 1", "[1]", "error: Wrong number of parameters passed to query. Got 1, needed 0"},
      {"SELECT ?, ?", "[1]", "error: Wrong number of parameters passed to query. Got 1, needed 2"},
      {"SELECT ?3", "[1]", "error: Wrong number of parameters passed to query. Got 1, needed 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql + " " + std::string(c.params));
    // All three methods must refuse with the same words, whichever one the caller picks.
    EXPECT_EQ(run(c.sql, c.params), c.want);
    EXPECT_EQ(all(c.sql, c.params), c.want);
    EXPECT_EQ(first(c.sql, c.params), c.want);
  }
}

TEST_F(SqlBridgeTest, ConvertsResultValues) {
  struct Case {
    std::string sql;
    std::string_view want;
  };
  // 1e999 is too large for a double and becomes infinity, which JSON cannot express. The byte FF
  // is not valid UTF-8 and comes back as the replacement character; its expected literal is split
  // so that the b after it is not read as another hex digit. In the repeated-name case, a keeps
  // its first place but takes the later value 3. Even an empty blob is refused.
  const Case cases[] = {
      {"SELECT NULL AS v", R"([{"v":null}])"},
      {"SELECT 9223372036854775807 AS v", R"([{"v":9223372036854775807}])"},
      {"SELECT -9223372036854775808 AS v", R"([{"v":-9223372036854775808}])"},
      {"SELECT 0.1 AS v, 1.5e-7 AS w, 1e21 AS x", R"([{"v":0.1,"w":1.5e-07,"x":1e+21}])"},
      {"SELECT 'say \"hi\"' || char(92, 10, 1) AS v", R"([{"v":"say \"hi\"\\\n\u0001"}])"},
      {"SELECT CAST(x'61FF62' AS TEXT) AS v", "[{\"v\":\"a\xEF\xBF\xBD" "b\"}]"},
      {"SELECT 1 AS a, 2 AS b, 3 AS a", R"([{"a":3,"b":2}])"},  // a repeated name keeps the last value
      {"SELECT 1 AS \"x\"\"y\", 2 AS \"\"", R"([{"x\"y":1,"":2}])"},
      {"SELECT 1 + 1", R"([{"1 + 1":2}])"},
      {"SELECT 1e999 AS v", "error: non-finite REAL value"},
      {"SELECT -1e999 AS v", "error: non-finite REAL value"},
      {"SELECT x'00' AS v", "error: blob values are not supported"},
      {"SELECT zeroblob(0) AS v", "error: blob values are not supported"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(all(c.sql), c.want);
  }
}

TEST_F(SqlBridgeTest, RunAnswersTheRowsItChanged) {
  EXPECT_EQ(run("INSERT INTO items (id, name) VALUES (?, ?)", R"([1, "a"])"), "1");
  // The id is taken and OR IGNORE skips the row, so the count is 0 rather than an error.
  EXPECT_EQ(run("INSERT OR IGNORE INTO items (id, name) VALUES (?, ?)", R"([1, "again"])"), "0");
  EXPECT_EQ(run("INSERT INTO items (id, name) VALUES (2, 'b'), (3, 'c')"), "2");
  EXPECT_EQ(run("UPDATE items SET data = ?", "[true]"), "3");
  EXPECT_EQ(all("SELECT DISTINCT typeof(data) AS t, data FROM items"), R"([{"t":"integer","data":1}])");
  EXPECT_EQ(run("DELETE FROM items WHERE id > 10"), "0");

  EXPECT_EQ(run("SELECT * FROM items"), "error: Execute returned results - did you mean to call query?");
  // The nested array is refused before the insert runs, which is why the names below still end at
  // c.
  EXPECT_EQ(run("INSERT INTO items (id, name) VALUES (?, ?)", R"([4, ["x"]])"), kUnsupported);
  EXPECT_EQ(names(), R"([{"name":"a"},{"name":"b"},{"name":"c"}])");
}

TEST_F(SqlBridgeTest, AllAndFirstOnEmptyAndFilledResults) {
  EXPECT_EQ(all("SELECT * FROM items"), "[]");
  // No row gives null here, where all() gives an empty array, so a caller can tell the two shapes
  // apart.
  EXPECT_EQ(first("SELECT * FROM items"), "null");
  EXPECT_EQ(exec("INSERT INTO items (id, name) VALUES (1, 'a'), (2, 'b'), (3, 'c')"), "null");
  EXPECT_EQ(all("SELECT id, name FROM items WHERE id >= ? ORDER BY id DESC", "[2]"),
            R"([{"id":3,"name":"c"},{"id":2,"name":"b"}])");
  EXPECT_EQ(first("SELECT id, name FROM items ORDER BY id"), R"({"id":1,"name":"a"})");
}

TEST_F(SqlBridgeTest, BlobInALaterRowFailsTheWholeCall) {
  EXPECT_EQ(exec("INSERT INTO items (id, name, data) VALUES (1, 'a', 'text'), (2, 'b', x'CAFE'), (3, 'c', 3)"),
            "null");
  // Row 1 converts without trouble, but the blob in row 2 turns the whole answer into an error and
  // no partial array is returned.
  EXPECT_EQ(all("SELECT data FROM items ORDER BY id"), "error: blob values are not supported");
  // Expected to fail as well, although row 1 alone would convert: a bad value in a later row
  // counts for first() too.
  EXPECT_EQ(first("SELECT data FROM items ORDER BY id"), "error: blob values are not supported");
}

TEST_F(SqlBridgeTest, TakesExactlyOneStatementPerCall) {
  struct Case {
    std::string sql;
    std::string_view want;
  };
  // After the first statement only semicolons, white space and comments may follow, even a comment
  // that is never closed. Text holding just a comment has no statement and gives no rows. The last
  // case passes its length, 14 + 1 + 9 = 24 bytes, because a plain C string would end at the NUL
  // and hide the second SELECT.
  const Case cases[] = {
      {"SELECT 1 AS v;", R"([{"v":1}])"},
      {"SELECT 1 AS v;;", R"([{"v":1}])"},
      {"SELECT 1 AS v; -- done", R"([{"v":1}])"},
      {"SELECT 1 AS v /* a */ ; /* b */\n\t-- c\n  ", R"([{"v":1}])"},
      {"SELECT 1 AS v; /* never closed", R"([{"v":1}])"},
      {"-- only a comment", "[]"},
      {"SELECT 1 AS v; SELECT 2", kMultiple},
      {"SELECT 1 AS v -- c\n; SELECT 2", kMultiple},
      {"SELECT 1 AS v; garbage", kMultiple},
      {std::string("SELECT 1 AS v;\0 SELECT 2", 24), kMultiple},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(all(c.sql), c.want);
  }
  // The refusal comes before anything runs: the first insert is valid by itself, yet the table
  // stays empty.
  EXPECT_EQ(run("INSERT INTO items (name) VALUES ('a'); INSERT INTO items (name) VALUES ('b')"), kMultiple);
  EXPECT_EQ(names(), "[]");
}

TEST_F(SqlBridgeTest, EngineFailuresCarryTheEngineMessage) {
  EXPECT_EQ(run("INSERT INTO items (id) VALUES (1)"), "1");
  EXPECT_EQ(all("SELECT * FROM missing"), "error: no such table: missing");
  EXPECT_EQ(first("SELEC 1"), "error: near \"SELEC\": syntax error");
  EXPECT_EQ(run("INSERT INTO items (id) VALUES (1)"), "error: UNIQUE constraint failed: items.id");
  EXPECT_EQ(exec("DROP TABLE missing"), "error: no such table: missing");
  EXPECT_EQ(show(db_->commit()), "error: cannot commit - no transaction is active");
  EXPECT_EQ(show(db_->rollback()), "error: cannot rollback - no transaction is active");
  // None of the failures above may spoil the connection, and the refused duplicate leaves just the
  // one row.
  EXPECT_EQ(all("SELECT count(*) AS n FROM items"), R"([{"n":1}])");  // still usable
}

TEST_F(SqlBridgeTest, TransactionSpansCallsUntilCommitOrRollback) {
  // A second connection to the same file sees only committed data, which shows where the
  // transaction really ends.
  std::shared_ptr<SqlBridge> other = openBridge(path());
  const Json none = Json::array();

  EXPECT_EQ(show(db_->begin()), "null");
  EXPECT_EQ(run("INSERT INTO items (name) VALUES (?)", R"(["a"])"), "1");
  EXPECT_EQ(run("INSERT INTO items (name) VALUES (?)", R"(["b"])"), "1");
  EXPECT_EQ(names(), R"([{"name":"a"},{"name":"b"}])");
  // The rows are visible to db_ but not here, and this read must succeed while the write
  // transaction is still open.
  EXPECT_EQ(show(other->all("SELECT name FROM items", none)), "[]");
  EXPECT_EQ(show(db_->commit()), "null");
  EXPECT_EQ(show(other->all("SELECT name FROM items ORDER BY id", none)), R"([{"name":"a"},{"name":"b"}])");

  EXPECT_EQ(show(db_->begin()), "null");
  EXPECT_EQ(run("DELETE FROM items"), "2");
  EXPECT_EQ(show(db_->rollback()), "null");
  EXPECT_EQ(names(), R"([{"name":"a"},{"name":"b"}])");
}

TEST_F(SqlBridgeTest, FailingStatementLeavesTheTransactionOpen) {
  EXPECT_EQ(show(db_->begin()), "null");
  EXPECT_EQ(run("INSERT INTO items (id, name) VALUES (1, 'kept')"), "1");
  // The constraint failure undoes this statement alone. Row 1 remains pending, and the commit
  // below still has a transaction to end.
  EXPECT_EQ(run("INSERT INTO items (id, name) VALUES (1, 'duplicate')"), "error: UNIQUE constraint failed: items.id");
  EXPECT_EQ(show(db_->commit()), "null");
  EXPECT_EQ(names(), R"([{"name":"kept"}])");
}

TEST_F(SqlBridgeTest, BeginTwiceDiscardsTheFirstTransaction) {
  EXPECT_EQ(show(db_->begin()), "null");
  EXPECT_EQ(run("INSERT INTO items (name) VALUES ('abandoned')"), "1");
  // SQLite itself refuses a BEGIN inside a transaction, so the bridge has to drop the open one
  // first. The row 'abandoned' goes with it, and the commit keeps only 'second'.
  EXPECT_EQ(show(db_->begin()), "null");
  EXPECT_EQ(run("INSERT INTO items (name) VALUES ('second')"), "1");
  EXPECT_EQ(show(db_->commit()), "null");
  EXPECT_EQ(names(), R"([{"name":"second"}])");
}

TEST_F(SqlBridgeTest, ExecStopsAtTheFirstFailingStatement) {
  EXPECT_EQ(exec("SELECT 1; SELECT 2"), "null");  // rows are discarded
  // exec() adds no transaction of its own around the batch: 'first' stays although the second
  // statement fails, and 'third' is never reached.
  EXPECT_EQ(exec("INSERT INTO items (name) VALUES ('first');"
                 "INSERT INTO missing VALUES (1);"
                 "INSERT INTO items (name) VALUES ('third');"),
            "error: no such table: missing");
  EXPECT_EQ(names(), R"([{"name":"first"}])");
}

TEST_F(SqlBridgeTest, ConcurrentCallersEachGetTheirOwnAnswer) {
  constexpr int kThreads = 8;
  constexpr int kInsertsEach = 100;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value, since the loop changes it while the threads run.
    threads.emplace_back([this, t] {
      for (int i = 0; i < kInsertsEach; ++i) {
        // The ids of different threads never meet: thread 3 at i = 7 inserts 307. A failed insert
        // therefore cannot be put down to a duplicate key.
        const Json params = Json::array({t * kInsertsEach + i, "thread " + std::to_string(t)});
        EXPECT_EQ(show(db_->run("INSERT INTO items (id, name) VALUES (?, ?)", params)), "1");
        // Each thread counts only the rows under its own name, so after insert i the answer must
        // be i + 1 whatever the others do. An answer mixed up between threads would show a wrong
        // number.
        EXPECT_EQ(show(db_->first("SELECT count(*) AS n FROM items WHERE name = ?", Json::array({params[1]}))),
                  R"({"n":)" + std::to_string(i + 1) + "}");
      }
    });
  }
  // All threads must finish before the final count, and before the fixture they use is destroyed.
  for (std::thread& thread : threads) thread.join();
  // The total is 8 * 100 = 800. The number of names is written out as 8 and has to follow
  // kThreads.
  EXPECT_EQ(all("SELECT count(*) AS n, count(DISTINCT name) AS names FROM items"),
            R"([{"n":)" + std::to_string(kThreads * kInsertsEach) + R"(,"names":8}])");
}

}  // namespace
}  // namespace wrenfield::host

namespace wrenfield::host {
namespace {

// Pieces of a text written row by row, as a transport passes them on.
struct Pieces {
  // Each piece is copied in here, so the boundaries can be checked once the call is over.
  std::vector<std::string> texts;
  std::string joined() const {
    std::string all;
    for (const std::string& text : texts) all += text;
    return all;
  }
};

TEST_F(SqlBridgeTest, AllInPiecesWritesAllsTextInPiecesOfWholeRows) {
  // 500 rows whose names hold quotes and a two-byte letter, so that both escaping and multi-byte
  // text pass through the pieces.
  ASSERT_EQ(run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
                "INSERT INTO items (id, name) SELECT i, 'item \"' || i || '\" ü' FROM n"),
            "500");
  const std::string sql = "SELECT id, name FROM items ORDER BY id";
  // A limit of 1 is smaller than any row, 1000 holds a few dozen rows, and 1 << 20 is more than
  // the whole text of about 18 KB.
  for (std::size_t pieceBytes : {std::size_t{1}, std::size_t{1000}, std::size_t{1} << 20}) {
    SCOPED_TRACE(pieceBytes);
    Pieces pieces;
    CommandResult done = db_->allInPieces(sql, Json::array(), [&](std::string_view piece) {
      pieces.texts.emplace_back(piece);
      return true;
    }, pieceBytes);
    EXPECT_EQ(show(done), "null");
    EXPECT_EQ(pieces.joined(), all(sql));
    // Every piece but the last must end with a row's closing brace, so a cut never falls inside a
    // row and a separating comma opens the next piece. Writing i + 1 < size() avoids the
    // wrap-around that size() - 1 would give on an empty list.
    for (std::size_t i = 0; i + 1 < pieces.texts.size(); ++i) EXPECT_EQ(pieces.texts[i].back(), '}');
  }
  // Without rows the callback must still receive the brackets, or the joined text would not be
  // valid JSON.
  Pieces empty;
  EXPECT_EQ(show(db_->allInPieces("SELECT id FROM items WHERE id < 0", Json::array(), [&](std::string_view piece) {
              empty.texts.emplace_back(piece);
              return true;
            }, 1)),
            "null");
  EXPECT_EQ(empty.joined(), "[]");
}

TEST_F(SqlBridgeTest, AllInPiecesStopsAtABadRowOrAGoneReader) {
  ASSERT_EQ(run("INSERT INTO items (id, name, data) VALUES (1, 'a', NULL), (2, 'b', x'00'), (3, 'c', NULL)"), "3");
  Pieces pieces;
  auto keep = [&](std::string_view piece) {
    pieces.texts.emplace_back(piece);
    return true;
  };
  EXPECT_EQ(show(db_->allInPieces("SELECT * FROM items ORDER BY id", Json::array(), keep, 1)),
            "error: blob values are not supported");
  // Pieces already handed over cannot be taken back. The missing closing bracket keeps the broken
  // text from passing for a complete answer.
  EXPECT_NE(pieces.joined().back(), ']');

  int taken = 0;
  // Accepts the first piece and refuses the second. taken must then stay at 2: once the callback
  // returns false it is not called again, although rows remain.
  auto gone = [&](std::string_view) { return ++taken < 2; };
  EXPECT_EQ(show(db_->allInPieces("SELECT id FROM items ORDER BY id", Json::array(), gone, 1)),
            "error: the reader of the rows went away");
  EXPECT_EQ(taken, 2);
  // The lock was released: the connection serves the next call.
  EXPECT_EQ(first("SELECT COUNT(*) AS n FROM items"), R"({"n":3})");
}

}  // namespace
}  // namespace wrenfield::host
