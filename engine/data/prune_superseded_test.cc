/*
 * Runs a table of small logs through pruneSuperseded and compares the positions it returns with
 * the expected ones. Each case lists rows that default to the content of one page and overrides
 * just what it is about; prune() turns them into the views the function takes.
 */
#include "engine/data/prune_superseded.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wrenfield::data {
namespace {

// Owns its strings, since LogRow only holds views. The cases fill it by position, so reordering
// the fields would change what they mean.
struct Row {
  std::string hlc;
  bool synced;
  std::optional<std::string> valueJson = "\"{}\"";
  std::string id = "p";
  std::string entity = "page";
  std::string field = "content";
};

// Row is taken by reference because the views must point into `rows`; views into a per-iteration
// copy would dangle by the time of the call.
std::vector<std::size_t> prune(const std::vector<Row>& rows) {
  std::vector<LogRow> logRows;
  for (const Row& row : rows) {
    logRows.push_back(LogRow{row.hlc, row.entity, row.id, row.field,
                             row.valueJson ? std::optional<std::string_view>(*row.valueJson) : std::nullopt,
                             row.synced});
  }
  return pruneSuperseded(logRows);
}

const std::string kOld = "1700000000000-0000-n";
const std::string kMiddle = "1700000000001-0000-n";
const std::string kNew = "1700000000002-0000-n";
// Equal milliseconds and counters: U+FF61 orders after U+1F600 by UTF-16
// code units, though its bytes order before.
const std::string kFf61 = "1700000000003-0000-\xEF\xBD\xA1";
// U+1F600 starts with the code unit D83D, below FF61, but with the byte F0, above EF. So the
// U+FF61 row is the newer one, and the emoji row at position 1 goes.
const std::string kEmoji = "1700000000003-0000-\xF0\x9F\x98\x80";

TEST(PruneSuperseded, DeletesOnlySyncedContentThatANewerStringReplaces) {
  struct Case {
    const char* behaviour;
    std::vector<Row> rows;
    std::vector<std::size_t> deleted;
  };
  // The two size cases sit on either side of the limit: 1,000,000 characters plus two quotes make
  // exactly 1,000,002 bytes and replace, one more makes 1,000,003 and does not.
  const Case cases[] = {
      {"older synced contents go, the newest stays even unsynced",
       {{kOld, true}, {kMiddle, true}, {kNew, false}}, {0, 1}},
      {"the newest content is never deleted", {{kNew, true}, {kOld, true}}, {1}},
      {"unsynced rows stay", {{kOld, false}, {kNew, true}}, {}},
      {"a newer number does not replace", {{kOld, true}, {kNew, false, "42"}}, {}},
      {"a newer NULL does not replace", {{kOld, true}, {kNew, false, std::nullopt}}, {}},
      {"a newer content too long for the field rules does not replace",
       {{kOld, true}, {kNew, false, "\"" + std::string(1'000'001, 'x') + "\""}}, {}},
      {"a newer content of the largest size replaces",
       {{kOld, true}, {kNew, false, "\"" + std::string(1'000'000, 'x') + "\""}}, {0}},
      {"contents of other pages do not replace", {{kOld, true}, {kNew, false, "\"x\"", "q"}}, {}},
      {"other fields and kinds are left alone",
       {{kOld, true, "\"t\"", "p", "page", "title"}, {kOld, true, "\"x\"", "p", "task", "content"}, {kNew, false}},
       {}},
      {"an invalid HLC never replaces, however its text sorts",
       {{kOld, true}, {"1700000000009-0000-line\nbreak", false}, {"9999999999999-99-n", false}}, {}},
      {"a row with an invalid HLC is kept", {{"garbage", true}, {"1700000000000-0000-", true}, {kNew, false}}, {}},
      {"HLCs order by UTF-16 code units, not by bytes", {{kFf61, true}, {kEmoji, true}}, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.behaviour);
    EXPECT_EQ(prune(c.rows), c.deleted);
  }
}

}  // namespace
}  // namespace wrenfield::data
