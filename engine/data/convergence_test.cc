// Randomised convergence: five replicas issue changes of every kind and
// field (valid and not), and each receives everyone's changes shuffled,
// duplicated and in random batches, as change text, stored rows or parsed
// JSON. Every replica must end with the same records, equal to the plain
// reference fold of all the changes; along the way, each state() must keep
// the identity of every record it did not rebuild.
//
// The default run is a few thousand scenarios; set
// WRENFIELD_CONVERGENCE_SCENARIOS=<n> for more. A failure names its seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/fold_test_support.h"
#include "engine/data/materializer.h"
#include "engine/json/json_stringify.h"

namespace wrenfield::data {
namespace {

using json::Json;

constexpr int kDefaultScenarios = 2000;
constexpr int kReplicas = 5;

// Node ids that order differently by bytes and by UTF-16 code units.
const std::string kNodeIds[kReplicas] = {"5f0c2b1e-8d7a-4c3b-9e6f-1a2b3c4d5e6f", "b", "\xEF\xBD\xA1",
                                         "\xF0\x9F\x98\x80", "node-\xC3\xBC"};

int scenarioCount() {
  const char* wanted = std::getenv("WRENFIELD_CONVERGENCE_SCENARIOS");
  return wanted && std::atoi(wanted) > 0 ? std::atoi(wanted) : kDefaultScenarios;
}

using Identities = std::map<std::pair<EntityKind, std::string>, const Json*>;

Identities identitiesOf(const State& state) {
  Identities identities;
  for (EntityKind kind : kEntityKinds) {
    state.of(kind).forEach([&](std::string_view id, const Json& record) {
      identities.emplace(std::make_pair(kind, std::string(id)), &record);
    });
  }
  return identities;
}

class Replica {
 public:
  void deliver(const Json& changes, std::mt19937& random) {
    switch (random() % 3) {
      case 0: ASSERT_TRUE(materializer_.add(testing::noisyJson(changes, random)).ok()); break;
      case 1: ASSERT_TRUE(materializer_.addRows(testing::noisyJson(testing::asRows(changes, random), random)).ok()); break;
      default: ASSERT_TRUE(materializer_.addParsed(changes).ok()); break;
    }
    if (random() % 2) checkState();
  }

  std::string finalText() {
    checkState();
    return testing::stateText(materializer_.state());
  }

 private:
  void checkState() {
    const State& state = materializer_.state();
    std::set<std::pair<EntityKind, std::string>> rebuilt;
    for (const ChangedRecord& record : materializer_.lastChanged()) {
      rebuilt.emplace(record.kind, std::string(record.id));
      const Json* now = state.of(record.kind).find(record.id);
      EXPECT_NE(now, nullptr);
      std::string text;
      materializer_.appendRecordJson(text, record.kind, record.id);
      if (now) {
        EXPECT_EQ(text, json::stringify(*now));
      }
    }
    for (const auto& [key, record] : published_) {
      const Json* now = state.of(key.first).find(key.second);
      EXPECT_NE(now, nullptr) << "a record left the state";
      if (!rebuilt.count(key)) {
        EXPECT_EQ(now, record) << "an unchanged record was replaced";
      }
    }
    published_ = identitiesOf(state);
  }

  Materializer materializer_;
  Identities published_;
};

TEST(MaterializerConvergence, ReplicasConvergeOnTheReferenceState) {
  const int scenarios = scenarioCount();
  for (int scenario = 1; scenario <= scenarios; ++scenario) {
    const auto seed = static_cast<std::uint32_t>(scenario);
    SCOPED_TRACE("seed " + std::to_string(seed));
    testing::ChangeGenerator generator(seed);
    std::mt19937& random = generator.random();

    Json all = Json::array();
    for (int r = 0; r < kReplicas; ++r) {
      const int count = 5 + static_cast<int>(random() % 25);
      for (int i = 0; i < count; ++i) all.push(generator.next(kNodeIds[r]));
    }
    testing::ReferenceFold reference;
    reference.add(all);
    const std::string want = reference.stateText();

    for (int r = 0; r < kReplicas; ++r) {
      std::vector<Json> queue = all.asArray();
      for (const Json& change : all.asArray()) {
        if (random() % 5 == 0) queue.push_back(change);  // delivered twice
      }
      std::shuffle(queue.begin(), queue.end(), random);
      Replica replica;
      for (std::size_t next = 0; next < queue.size();) {
        const std::size_t size = std::min<std::size_t>(1 + random() % 10, queue.size() - next);
        replica.deliver(Json(json::Array(queue.begin() + next, queue.begin() + next + size)), random);
        next += size;
      }
      const std::string got = replica.finalText();
      if (got != want) {
        ADD_FAILURE() << "replica " << r << " differs\n got: " << got << "\nwant: " << want;
        return;
      }
    }
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace wrenfield::data
