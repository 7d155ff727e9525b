// engine/json/json_bench.cc
//
// Parse and stringify throughput on change-log-like JSON (an array of
// change objects with strings, numbers, booleans and small nested objects),
// beside nlohmann's parser and writer on the same text in the same run as
// a baseline.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/json/json_parse.h"
#include "engine/json/json_stringify.h"

namespace {

// The text depends on `count` alone, with nothing random in it, so runs are comparable.
std::string changesText(int count) {
  std::string text = "[";
  for (int i = 0; i < count; ++i) {
    if (i) text += ',';
    // For the 20000 changes used here, 100000 + i keeps six digits and the clock part below keeps
    // eight, so changes of one kind have equal length.
    const std::string id = "0b6f" + std::to_string(100000 + i) + "-5c1e-4a8e-9d2f-3e7a1c9b4d20";
    text += R"({"hlc":"17357)" + std::to_string(10000000 + i) + R"(-0000-7d1c2f3e-4b5a-4c6d-8e9f-0a1b2c3d4e5f",)";
    text += R"("entity":"task","id":")" + id + R"(",)";
    switch (i % 4) {
      case 0: text += R"("field":"title","value":"Pay rent \u00e9 \"now\" #Home")"; break;
      case 1: text += R"("field":"priority","value":)" + std::to_string(1 + i % 4); break;
      case 2: text += R"("field":"due","value":{"date":"2026-01-01","time":"09:00","endTime":null,"recurrence":{"unit":"month","interval":1,"dayOfMonth":1}})"; break;
      default: text += R"("field":"deleted","value":false)"; break;
    }
    text += '}';
  }
  return text + "]";
}

const std::string& sample() {
  // Built once, on the first call, and then shared, so all four benchmarks work from the same
  // bytes.
  static const std::string text = changesText(20000);
  return text;
}

void BM_ParseJson(benchmark::State& state) {
  // The parsed value is a temporary destroyed in each round, so the time includes freeing it.
  for (auto _ : state) benchmark::DoNotOptimize(wrenfield::json::parseJson(sample()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sample().size()));
}

void BM_StringifyJson(benchmark::State& state) {
  // Parsed ahead of the loop, so that only writing is timed.
  const auto value = wrenfield::json::parseJson(sample());
  for (auto _ : state) benchmark::DoNotOptimize(wrenfield::json::stringify(value.value()));
  // Throughput is counted in bytes of the sample, not of the text written, which gives both
  // writers the same yardstick.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sample().size()));
}

void BM_BaselineNlohmannParse(benchmark::State& state) {
  // ordered_json keeps members in insertion order, which makes it closer to Json than nlohmann's
  // default, sorted object type.
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(sample()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sample().size()));
}

void BM_BaselineNlohmannDump(benchmark::State& state) {
  const auto value = nlohmann::ordered_json::parse(sample());
  for (auto _ : state) benchmark::DoNotOptimize(value.dump());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sample().size()));
}

BENCHMARK(BM_ParseJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StringifyJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineNlohmannParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineNlohmannDump)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
