// engine/schedule/folded_state_fixture.h
//
// For the task-view and page-tree tests: a state folded by the real
// materializer from a few field values, and a platform whose collation and
// time zone a test can read off.
//
//   FoldedState s;
//   s.project("p", R"({"name":"Home","archived":true})");
//   s.task("t", R"({"title":"Pay","projectId":"p","due":{"date":"2025-03-12","time":null,"recurrence":null}})");
//   todayTasks(s.state(), ProjectChains(s.state()), "2025-03-12");
//
// Each member of a record's fields becomes one change, stamped later than
// every change before it, so a later call overrides an earlier one.
// Test code only.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/data/materializer.h"
#include "engine/json/json.h"
#include "engine/json/json_parse.h"
#include "engine/json/json_stringify.h"
#include "engine/platform/platform.h"

namespace wrenfield::schedule::testing {

class FoldedState {
 public:
  FoldedState& task(std::string_view id, std::string_view fields) { return add("task", id, fields); }
  FoldedState& project(std::string_view id, std::string_view fields) { return add("project", id, fields); }
  FoldedState& section(std::string_view id, std::string_view fields) { return add("section", id, fields); }
  FoldedState& page(std::string_view id, std::string_view fields) { return add("page", id, fields); }
  FoldedState& link(std::string_view pageId, std::string_view projectId, bool deleted = false) {
    const std::string fields = R"({"pageId":")" + std::string(pageId) + R"(","projectId":")" + std::string(projectId) +
                               R"(","deleted":)" + (deleted ? "true" : "false") + "}";
    return add("pagelink", std::string(pageId) + "|" + std::string(projectId), fields);
  }

  const data::State& state() { return materializer_.state(); }

 private:
  FoldedState& add(std::string_view entity, std::string_view id, std::string_view fields) {
    Result<json::Json> values = json::parseJson(fields);
    EXPECT_TRUE(values.ok() && values->isObject()) << fields;
    if (!values.ok() || !values->isObject()) return *this;
    json::Json changes = json::Json::array();
    for (const json::Member& member : values->asObject()) {
      json::Json change = json::Json::object();
      change.set("hlc", nextHlc());
      change.set("entity", entity);
      change.set("id", id);
      change.set("field", member.key);
      change.set("value", member.value);
      changes.push(std::move(change));
    }
    EXPECT_TRUE(materializer_.add(json::stringify(changes)).ok());
    return *this;
  }
  std::string nextHlc() {
    char hlc[32];
    std::snprintf(hlc, sizeof hlc, "%013lld-0000-test", static_cast<long long>(1700000000000 + stamps_++));
    return hlc;
  }

  data::Materializer materializer_;
  int64_t stamps_ = 0;
};

// Collates ASCII letters without regard to case ("apple" < "Banana" < "cherry"),
// then by code units; local time is UTC + offsetMinutes.
class TestPlatform : public Platform {
 public:
  explicit TestPlatform(int offsetMinutes = 0) : offsetMinutes_(offsetMinutes) {}
  int64_t nowMs() override { return 0; }
  std::string newUuid() override { return "00000000-0000-4000-8000-000000000000"; }
  int collate(std::u16string_view a, std::u16string_view b) override {
    const auto fold = [](char16_t c) { return c < 128 ? static_cast<char16_t>(std::tolower(c)) : c; };
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
      if (fold(a[i]) != fold(b[i])) return fold(a[i]) < fold(b[i]) ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
  }
  int localOffsetMinutes(int64_t) override { return offsetMinutes_; }

 private:
  int offsetMinutes_;
};

}  // namespace wrenfield::schedule::testing
