// Fold figures for the materializer (printed, never asserted):
//   - add() of a realistic store: 100,000 tasks × 10 changes (every task
//     field, then an edit of its title), from the JSON text of the changes,
//     in changes per second; the same followed by the first state(); the
//     same store as change-log rows (value_json text), as a full rebuild
//     reads it;
//   - state() after a batch of 10 changes on top of that store.
// engine/bench/fold.bench.mjs builds the same changes for engine.wasm.
//
//   engine_materializer_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/data/hlc.h"
#include "engine/data/materializer.h"
#include "engine/json/json_stringify.h"

namespace {

using wrenfield::data::Materializer;

constexpr int kTasks = 100'000;
constexpr int kChangesPerTask = 10;
constexpr int64_t kFirstMs = 1'741'770'000'000;
constexpr const char* kNode = "3f2a9c1e-7b4d-4e8a-9c6f-0d1e2f3a4b5c";

// A version-4-shaped id made from a number, so that every run builds the
// same store.
std::string uuidOf(const char* prefix, uint32_t n) {
  char text[40];
  std::snprintf(text, sizeof text, "%.8s-%04x-4%03x-a%03x-%012x", prefix, n >> 16, n & 0xfff, (n * 7) & 0xfff,
                n * 2654435761u);
  return text;
}

struct ChangeWriter {
  std::string& out;
  bool rows;
  int64_t ms;

  void operator()(const std::string& id, const char* field, const std::string& valueJson) {
    out += out.size() > 1 ? ",{\"hlc\":\"" : "{\"hlc\":\"";
    out += wrenfield::data::formatHlc(ms++, 0, kNode);
    out += "\",\"entity\":\"task\",\"id\":\"" + id + "\",\"field\":\"" + field + "\",";
    if (rows) {
      out += "\"value_json\":";
      wrenfield::json::appendJsonString(out, valueJson);
      out += ",\"synced\":1}";
    } else {
      out += "\"value\":" + valueJson + "}";
    }
  }
};

// The store as the JSON text of its changes, or of its stored rows.
std::string storeText(bool rows) {
  std::string out = "[";
  out.reserve(rows ? 160'000'000 : 140'000'000);
  ChangeWriter write{out, rows, kFirstMs};
  for (uint32_t i = 0; i < kTasks; ++i) {
    const std::string id = uuidOf("5e1b7c2d", i);
    const std::string n = std::to_string(i);
    const std::string day = (i % 28 < 9 ? "0" : "") + std::to_string(i % 28 + 1);
    write(id, "title", "\"Task " + n + ": call the plumber about the kitchen sink\"");
    write(id, "projectId", "\"" + uuidOf("9a8b7c6d", i % 20) + "\"");
    write(id, "sectionId", i % 3 ? "null" : "\"" + uuidOf("1c2d3e4f", i % 60) + "\"");
    write(id, "priority", std::to_string(1 + i % 4));
    write(id, "due", i % 5 ? R"({"date":"2025-03-)" + day + R"(","time":)" + (i % 2 ? "\"09:30\"" : "null") +
                                 R"(,"recurrence":null})"
                           : "null");
    write(id, "completedAt", i % 7 ? "null" : "\"2025-03-12T17:45:10.250Z\"");
    write(id, "createdAt", "\"2025-03-0" + std::to_string(1 + i % 9) + "T09:00:00.000Z\"");
    write(id, "deleted", "false");
    write(id, "description", "\"Ring before noon; the number is on the fridge. Item " + n + ".\"");
    write(id, "title", "\"Task " + n + ": call the plumber about the kitchen tap\"");
  }
  out += "]";
  return out;
}

const std::string& changesText() {
  static const std::string text = storeText(false);
  return text;
}

const std::string& rowsText() {
  static const std::string text = storeText(true);
  return text;
}

void report(benchmark::State& state, const std::string& text) {
  state.SetItemsProcessed(state.iterations() * kTasks * kChangesPerTask);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

void BM_AddChanges(benchmark::State& state) {
  const std::string& text = changesText();
  for (auto _ : state) {
    Materializer m;
    benchmark::DoNotOptimize(m.add(text).ok());
    state.PauseTiming();
    m = Materializer();  // freeing the store is not folding
    state.ResumeTiming();
  }
  report(state, text);
}

void BM_AddChangesThenState(benchmark::State& state) {
  const std::string& text = changesText();
  for (auto _ : state) {
    Materializer m;
    benchmark::DoNotOptimize(m.add(text).ok());
    benchmark::DoNotOptimize(m.state().version());
    state.PauseTiming();
    m = Materializer();
    state.ResumeTiming();
  }
  report(state, text);
}

void BM_AddRows(benchmark::State& state) {
  const std::string& text = rowsText();
  for (auto _ : state) {
    Materializer m;
    benchmark::DoNotOptimize(m.addRows(text).ok());
    state.PauseTiming();
    m = Materializer();
    state.ResumeTiming();
  }
  report(state, text);
}

void BM_StateAfterTenChanges(benchmark::State& state) {
  Materializer m;
  if (!m.add(changesText()).ok()) state.SkipWithError("the store did not fold");
  (void)m.state();
  int64_t ms = kFirstMs + kTasks * kChangesPerTask;
  uint32_t task = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::string batch = "[";
    ChangeWriter write{batch, false, ms};
    for (int i = 0; i < 10; ++i, task = (task + 7919) % kTasks) {
      write(uuidOf("5e1b7c2d", task), "title", "\"Edited " + std::to_string(ms) + "\"");
    }
    batch += "]";
    ms = write.ms;
    if (!m.add(batch).ok()) state.SkipWithError("the batch did not fold");
    state.ResumeTiming();
    benchmark::DoNotOptimize(m.state().version());
  }
}

BENCHMARK(BM_AddChanges)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_AddChangesThenState)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_AddRows)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_StateAfterTenChanges)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
