// host/db/sql_bridge_bench.cc
//
// The cost of SqlBridge::all() turning change-log rows into JSON text,
// beside a baseline in the same run: the same query read with the SQLite
// C API into nothing but column reads. The difference is the bridge's own
// overhead (conversion, escaping, the answer's buffer). Figures only.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "host/db/sql_bridge.h"

namespace wrenfield::host {
namespace {

// Both the insert loop and the two rows/s counters use this number. The query has no WHERE clause,
// so each pass reads this many rows.
constexpr int kRows = 100'000;
// Both benchmarks run this same text, or their difference would mean nothing. The raw loop relies
// on the column order: five text columns at 0 to 4, then the integer at 5.
constexpr char kQuery[] = "SELECT hlc, entity, id, field, value_json, synced FROM changes ORDER BY hlc";

[[noreturn]] void quit(const std::string& what, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", what.c_str(), message.c_str());
  std::exit(1);
}

void must(const CommandResult& result) {
  if (!result.ok()) quit("cannot fill the benchmark database", result.message());
}

// A change log as the app writes it: a few fields per task, values as JSON
// text, most of them already synced.
const std::string& benchDatabase() {
  // The first caller builds the file and later callers get the stored path. Both benchmarks call
  // this before their timed loop, so filling the table is not measured.
  static const std::string path = [] {
    const auto file = std::filesystem::temp_directory_path() / "wrenfield-db-bench.db";
    // CREATE TABLE would fail on a file left by an earlier run. The two side files go with it,
    // since they belong to the old database.
    std::filesystem::remove(file);
    std::filesystem::remove(file.string() + "-wal");
    std::filesystem::remove(file.string() + "-shm");
    auto opened = SqlBridge::open(file.string());
    if (!opened.ok()) quit("cannot open " + file.string(), opened.message());
    SqlBridge& db = **opened;
    must(db.exec(
        "CREATE TABLE changes (hlc TEXT PRIMARY KEY, entity TEXT NOT NULL, id TEXT NOT NULL,"
        " field TEXT NOT NULL, value_json TEXT NOT NULL, synced INTEGER NOT NULL DEFAULT 0)"));
    // One transaction holds all the inserts; otherwise each row would be committed on its own,
    // which makes filling far slower.
    must(db.begin());
    const char* fields[] = {"title", "due", "priority", "projectId", "completedAt"};
    const char* values[] = {R"("Pay rent \"flat 3\"")",
                            R"({"date":"2025-03-12","time":"09:00","endTime":null,"recurrence":null})", "4",
                            R"("6f1c2a9e-3b7d-4c55-9e21-0d8a7b6c5e4f")", R"("2025-03-12T08:15:30.125Z")"};
    for (int i = 0; i < kRows; ++i) {
      char hlc[64];
      // The key must be unique, as it is the primary key. Seven rows share a number and differ in
      // the counter: i = 15 gives 1741766400002-0001. Fixed widths make text order equal insertion
      // order.
      std::snprintf(hlc, sizeof hlc, "%013lld-%04d-9f3c2b1a0e4d5c6b", 1741766400000LL + i / 7, i % 7);
      char id[40];
      // Five rows in a row share an id, one for each field: i = 12 gives id 00000002 and the field
      // "priority".
      std::snprintf(id, sizeof id, "%08x-3b7d-4c55-9e21-0d8a7b6c5e4f", i / 5);
      must(db.run("INSERT INTO changes VALUES (?, 'task', ?, ?, ?, ?)",
                   Json::array({hlc, id, fields[i % 5], values[i % 5], i % 10 == 0 ? 0 : 1})));
    }
    must(db.commit());
    return file.string();
  }();
  return path;
}

void BM_BridgeAllToJson(benchmark::State& state) {
  auto db = SqlBridge::open(benchDatabase());
  if (!db.ok()) quit("cannot open the benchmark database", db.message());
  const Json none = Json::array();
  std::size_t bytes = 0;
  for (auto _ : state) {
    CommandResult rows = (*db)->all(kQuery, none);
    if (!rows.ok()) quit("the query failed", rows.message());
    // Each pass reads the same rows, so the size from the last one serves for all of them.
    bytes = rows->size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows/s"] = benchmark::Counter(double(kRows), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["json_MB"] = double(bytes) / 1e6;
  // Bytes of one answer times the number of passes; the library divides the total by the elapsed
  // time.
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_BridgeAllToJson)->Unit(benchmark::kMillisecond);

void BM_RawColumnReads(benchmark::State& state) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(benchDatabase().c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    quit("cannot open the benchmark database", sqlite3_errmsg(db));
  }
  for (auto _ : state) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, kQuery, -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      // The text is asked for before its byte count, so that the count describes the UTF-8 form
      // just returned.
      for (int c = 0; c < 5; ++c) {
        benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
        benchmark::DoNotOptimize(sqlite3_column_bytes(stmt, c));
      }
      benchmark::DoNotOptimize(sqlite3_column_int64(stmt, 5));
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close_v2(db);
  state.counters["rows/s"] = benchmark::Counter(double(kRows), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RawColumnReads)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wrenfield::host
