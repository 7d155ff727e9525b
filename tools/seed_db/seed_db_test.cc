// The seeded database as the app would open it: the change log's schema,
// the node id, every row readable by the SQL bridge and foldable by the
// engine into the counts the seeder reports, and the same file from the
// same options.
#include <gtest/gtest.h>

#include "engine/data/hlc.h"
#include "engine/data/materializer.h"
#include "host/db/db_test_support.h"
#include "host/db/sql_bridge.h"
#include "tools/seed_db/seed_database.h"

namespace wrenfield::seed {
namespace {

using host::Json;
using host::show;

// Divides evenly by the seeder's ratios: 10 projects, 200 pages and at least 30,000 changes.
constexpr std::size_t kTasks = 2'000;

// Seeds one database for the whole suite and shares its folder, connection and counts. The tests
// only read from it, so their order does not matter.
class SeededDatabase : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new host::TempFolder;
    Result<SeedCounts> seeded = seedDatabase(folder_->file("wrenfield.db"), SeedOptions{.tasks = kTasks});
    ASSERT_TRUE(seeded.ok()) << seeded.message();
    counts_ = *seeded;
    auto bridge = host::SqlBridge::open(folder_->file("wrenfield.db"));
    ASSERT_TRUE(bridge.ok()) << bridge.message();
    bridge_ = new std::shared_ptr<host::SqlBridge>(bridge.value());
  }
  static void TearDownTestSuite() {
    // The connection is let go before the folder that holds its file. Both pointers start as null,
    // so this also works when the setup stopped early.
    delete bridge_;
    delete folder_;
  }

  // A failed query is recorded as a test failure and answers an empty array, so the parse still
  // gets valid JSON.
  static Json query(const std::string& sql) {
    host::CommandResult answer = (*bridge_)->all(sql, Json::array());
    EXPECT_TRUE(answer.ok()) << show(answer);
    return Json::parse(answer.ok() ? answer.value() : "[]");
  }

  static host::TempFolder* folder_;
  static std::shared_ptr<host::SqlBridge>* bridge_;
  static SeedCounts counts_;
};

host::TempFolder* SeededDatabase::folder_ = nullptr;
std::shared_ptr<host::SqlBridge>* SeededDatabase::bridge_ = nullptr;
SeedCounts SeededDatabase::counts_;

TEST_F(SeededDatabase, HoldsTheChangeLogSchemaAndNodeId) {
  // Comparing the dumped text pins the order as well as the names. The filter drops what SQLite
  // names itself, such as the automatic index behind the text primary key.
  EXPECT_EQ(query("SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY name").dump(),
            R"([{"type":"table","name":"changes"},{"type":"index","name":"changes_page_content"},)"
            R"({"type":"table","name":"meta"}])");
  EXPECT_EQ(query("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info('changes')").dump(),
            R"([{"name":"hlc","type":"TEXT","notnull":1,"dflt_value":null,"pk":1},)"
            R"({"name":"entity","type":"TEXT","notnull":0,"dflt_value":null,"pk":0},)"
            R"({"name":"id","type":"TEXT","notnull":0,"dflt_value":null,"pk":0},)"
            R"({"name":"field","type":"TEXT","notnull":0,"dflt_value":null,"pk":0},)"
            R"({"name":"value_json","type":"TEXT","notnull":0,"dflt_value":null,"pk":0},)"
            R"({"name":"synced","type":"INTEGER","notnull":1,"dflt_value":"0","pk":0}])");
  EXPECT_EQ(query("SELECT sql FROM sqlite_master WHERE name = 'changes_page_content'")[0]["sql"],
            "CREATE INDEX changes_page_content ON changes (id, hlc) WHERE entity = 'page' AND field = 'content'");

  const Json meta = query("SELECT key, value FROM meta");
  ASSERT_EQ(meta.size(), 1u);
  EXPECT_EQ(meta[0]["key"], "nodeId");
  const std::string nodeId = meta[0]["value"];
  EXPECT_TRUE(data::isValidNodeId(nodeId));
  // Every change was stamped by this database's clock, in storage order.
  EXPECT_EQ(query("SELECT COUNT(*) AS n FROM changes WHERE substr(hlc, 20) <> '" + nodeId + "'")[0]["n"], 0);
  // Pairs each row with the next by rowid and counts the pairs whose stamp does not grow in text
  // order.
  EXPECT_EQ(query("SELECT COUNT(*) AS n FROM changes a JOIN changes b ON b.rowid = a.rowid + 1 WHERE b.hlc <= a.hlc")
                [0]["n"],
            0);
}

TEST_F(SeededDatabase, FoldsIntoWhatTheSeederCounted) {
  EXPECT_EQ(counts_.tasks, kTasks);
  EXPECT_EQ(counts_.projects, kTasks / 200);
  EXPECT_EQ(counts_.pages, kTasks / 10);
  EXPECT_GT(counts_.sections, 0u);
  EXPECT_GT(counts_.pageLinks, 0u);
  // A lower bound only: the seeder stops after the action that reaches 15 changes per task, one
  // action can make several changes, and tidying the projects comes after that.
  EXPECT_GE(counts_.changes, kTasks * 15);
  // Each change the seeder counted must have reached the file, with none lost between the sink and
  // the commit.
  EXPECT_EQ(query("SELECT COUNT(*) AS n FROM changes")[0]["n"], counts_.changes);

  host::CommandResult rows =
      (*bridge_)->all("SELECT hlc, entity, id, field, value_json FROM changes ORDER BY rowid", Json::array());
  ASSERT_TRUE(rows.ok()) << rows.message();
  data::Materializer folded;
  ASSERT_TRUE(folded.addRows(rows.value()).ok());
  const data::State& state = folded.state();
  // The seeder counts records even when it deletes them later, so these sizes agree only because
  // the folded state keeps deleted records too.
  EXPECT_EQ(state.tasks().size(), counts_.tasks);
  EXPECT_EQ(state.projects().size(), counts_.projects);
  EXPECT_EQ(state.sections().size(), counts_.sections);
  EXPECT_EQ(state.pages().size(), counts_.pages);
  EXPECT_EQ(state.of(data::EntityKind::kPageLink).size(), counts_.pageLinks);

  // Pages were autosaved: more content rows than pages.
  EXPECT_GT(query("SELECT COUNT(*) AS n FROM changes WHERE entity = 'page' AND field = 'content'")[0]["n"],
            counts_.pages);
}

TEST_F(SeededDatabase, SameOptionsMakeTheSameRows) {
  // Needs a folder of its own, since the seeder refuses a path that is already taken.
  host::TempFolder again;
  ASSERT_TRUE(seedDatabase(again.file("wrenfield.db"), SeedOptions{.tasks = kTasks}).ok());
  auto second = host::SqlBridge::open(again.file("wrenfield.db"));
  ASSERT_TRUE(second.ok());
  // Takes in every column, so ids and stamps have to repeat along with the values. The rows are
  // compared, not the bytes of the file.
  const std::string everything = "SELECT * FROM changes ORDER BY rowid";
  EXPECT_EQ(show((*second)->all(everything, Json::array())), show((*bridge_)->all(everything, Json::array())));
}

// Uses its own small database and not the shared one. The expected message is the one
// ChangeLogFile::create() makes, passed on unchanged by seedDatabase().
TEST(SeedDatabase, RefusesToOverwriteAFile) {
  host::TempFolder folder;
  ASSERT_TRUE(seedDatabase(folder.file("wrenfield.db"), SeedOptions{.tasks = 10}).ok());
  Result<SeedCounts> again = seedDatabase(folder.file("wrenfield.db"), SeedOptions{.tasks = 10});
  ASSERT_FALSE(again.ok());
  EXPECT_EQ(again.message(), folder.file("wrenfield.db") + " already exists");
}

}  // namespace
}  // namespace wrenfield::seed
