// Due-language figures (printed, never asserted): the time per line of
// parseTaskInput, parseDue and parseDueField over realistic composer lines
// of 10 to 80 characters, beside two baselines measured in the same run:
//   - copying each line and lower-casing its ASCII letters, the least any
//     reading of the line costs;
//   - one std::regex search per line for the single-time pattern alone
//     (one of the language's eight patterns), what a regex-based reader
//     would spend on a fraction of its work.
// engine/bench/due_language.bench.mjs times the same lines in engine.wasm.
//
//   engine_due_language_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <regex>
#include <string>
#include <string_view>

#include "engine/schedule/due_field.h"
#include "engine/schedule/parse_due.h"
#include "engine/schedule/parse_task_input.h"

namespace {

using namespace wrenfield::schedule;

constexpr CivilDate kToday{2025, 3, 12};

constexpr std::string_view kLines[] = {
    "Buy milk",
    "Buy milk tomorrow 5pm p1 #home",
    "Pay rent every 1st 9am p1 #Home",
    "Standup every weekday 9:30-9:45 #work",
    "Call the plumber about the kitchen tap on fri at 10am",
    "Dentist mar 20th 14:15 p2",
    "Team retro every 2 weeks thu 4pm-5pm #work p3",
    "Water the plants every! 3 days",
    "Renew passport 2025-06-30 p1",
    "Read chapter 4 of the book before the club meets next week",
    "Send invoice to Acme every month #freelance",
    "Pick up the kids today 3:30pm",
    "Book flights for the summer trip to Lisbon in july #travel p2",
    "Gym every mon 7am-8am",
    "Finish the quarterly report draft and share it with Anna by wed 11am #work p1",
    "Café with Zoë tomorrow at 9 am",
};
constexpr std::size_t kLineCount = std::size(kLines);

constexpr ProjectName kProjects[] = {
    {"p-home", "Home"}, {"p-work", "Work"}, {"p-free", "Freelance"}, {"p-travel", "Travel"}, {"p-garden", "Garden"},
};

void perLine(benchmark::State& state) {
  state.counters["per line"] = benchmark::Counter(
      static_cast<double>(kLineCount), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_CopyAndLowerCase(benchmark::State& state) {
  for (auto _ : state) {
    for (std::string_view line : kLines) {
      std::string copy(line);
      for (char& c : copy)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      benchmark::DoNotOptimize(copy.data());
    }
  }
  perLine(state);
}
BENCHMARK(BM_CopyAndLowerCase);

void BM_RegexSingleTime(benchmark::State& state) {
  const std::regex singleTime(R"((?:^|[^\w#])(?:at\s+)?(\d{1,2})(?::(\d{2}))?\s?(am|pm)(?!\w))",
                              std::regex::ECMAScript | std::regex::icase);
  for (auto _ : state) {
    for (std::string_view line : kLines) {
      std::match_results<std::string_view::const_iterator> match;
      benchmark::DoNotOptimize(std::regex_search(line.begin(), line.end(), match, singleTime));
    }
  }
  perLine(state);
}
BENCHMARK(BM_RegexSingleTime);

void BM_ParseTaskInput(benchmark::State& state) {
  for (auto _ : state)
    for (std::string_view line : kLines) benchmark::DoNotOptimize(parseTaskInput(line, kToday, kProjects));
  perLine(state);
}
BENCHMARK(BM_ParseTaskInput);

void BM_ParseDue(benchmark::State& state) {
  for (auto _ : state)
    for (std::string_view line : kLines) benchmark::DoNotOptimize(parseDue(line, kToday));
  perLine(state);
}
BENCHMARK(BM_ParseDue);

void BM_ParseDueField(benchmark::State& state) {
  for (auto _ : state)
    for (std::string_view line : kLines) benchmark::DoNotOptimize(parseDueField(line, kToday));
  perLine(state);
}
BENCHMARK(BM_ParseDueField);

}  // namespace

BENCHMARK_MAIN();
