// engine/data/store/store_test_support.h
//
// A small world for the store's tests: a platform with a hand-set clock, ids
// handed out in sequence ("p1", "p2", … by the prefix asked for) and a
// collation that ignores ASCII case (so that locale order and code-unit
// order differ), a clock and a materializer the operations' changes are
// folded into, as the session does. Test code only.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/result.h"
#include "engine/data/hybrid_clock.h"
#include "engine/data/materializer.h"
#include "engine/data/store/operation.h"

namespace wrenfield::store::testing {

// An operation as the tests hold it: run on a state with a context.
using Operation = std::function<Result<OperationOutcome>(const data::State&, const OperationContext&)>;

// `piece` written `times` times, for texts at and past a length limit.
std::string repeated(std::string_view piece, std::size_t times);

class TestPlatform : public Platform {
 public:
  void setNow(int64_t ms) { now_ = ms; }
  // The next new ids, in order; afterwards "id<n>".
  void queueIds(std::vector<std::string> ids) { queued_.insert(queued_.end(), ids.begin(), ids.end()); }

  int64_t nowMs() override { return now_; }
  std::string newUuid() override;
  int collate(std::u16string_view a, std::u16string_view b) override;
  int localOffsetMinutes(int64_t) override { return 0; }

 private:
  int64_t now_ = 1'741'801'510'250;  // 2025-03-12T17:45:10.250Z
  std::deque<std::string> queued_;
  int issued_ = 0;
};

class StoreWorld {
 public:
  const data::State& state() { return materializer_.state(); }
  OperationContext context() { return OperationContext{clock_, platform_}; }
  TestPlatform& platform() { return platform_; }
  data::HybridClock& clock() { return clock_; }

  // Folds a successful outcome's changes in; answers the outcome as it came.
  Result<OperationOutcome> apply(Result<OperationOutcome> outcome);
  // Folds changes given as JSON text, for states only other devices make
  // (loops of parents, records without their usual fields).
  void fold(std::string_view changesJson);

  // Runs `operation(state, context)` and applies it.
  template <typename Operation>
  Result<OperationOutcome> run(Operation&& operation) {
    const OperationContext operationContext = context();
    return apply(operation(state(), operationContext));
  }

  // Runs an operation that must succeed.
  template <typename Operation>
  void succeed(Operation&& operation) {
    const Result<OperationOutcome> outcome = run(operation);
    EXPECT_TRUE(outcome.ok()) << outcome.error().message;
  }

  // Entities made through the operations, which must succeed; each answers
  // the new id (the next queued one when `id` is given).
  std::string project(std::string_view name, NullableId parentId = {}, std::string_view id = {});
  std::string page(NullableId projectId, NullableId parentId = {}, std::string_view id = {});
  std::string task(NullableId projectId = {}, std::string_view id = {});
  std::string section(std::string_view projectId, std::string_view id = {});

 private:
  void nextId(std::string_view id);

  TestPlatform platform_;
  data::HybridClock clock_{"node", platform_};
  data::Materializer materializer_;
};

// The changes as "<entity> <id> <field>=<value JSON>", in order, for short
// expectations.
std::vector<std::string> written(const Result<OperationOutcome>& outcome);
// The message of a failed outcome; "ok" for one that succeeded.
std::string messageOf(const Result<OperationOutcome>& outcome);

}  // namespace wrenfield::store::testing
