// tools/seed_db/main.cc
//
// wrenfield-seed-db: makes a realistic wrenfield.db for benchmarks and
// tests, built through the engine's store operations from a fixed seed
// and a fixed clock (see seed_log.h for what it holds).
//
//   wrenfield-seed-db --out DIR [--tasks N]
//
// Writes DIR/wrenfield.db (DIR is created; the file must not exist yet)
// and prints what it holds as one JSON line:
//   {"changes":…,"tasks":…,"projects":…,"sections":…,"pages":…,"pageLinks":…}
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "tools/seed_db/seed_database.h"

namespace {

[[noreturn]] void die(const std::string& message) {
  std::fprintf(stderr, "wrenfield-seed-db: %s\n", message.c_str());
  std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path out;
  wrenfield::seed::SeedOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (arg == "--tasks" && i + 1 < argc) {
      char* end = nullptr;
      const long long tasks = std::strtoll(argv[++i], &end, 10);
      if (*end || tasks < 1 || tasks > 10'000'000) die("--tasks needs a number from 1 to 10000000");
      options.tasks = static_cast<std::size_t>(tasks);
    } else {
      die("usage: wrenfield-seed-db --out DIR [--tasks N]");
    }
  }
  if (out.empty()) die("usage: wrenfield-seed-db --out DIR [--tasks N]");

  std::error_code error;
  std::filesystem::create_directories(out, error);
  if (error) die("could not create " + out.string() + ": " + error.message());
  auto counts = wrenfield::seed::seedDatabase((out / "wrenfield.db").string(), options);
  if (!counts.ok()) die(counts.message());
  std::printf("{\"changes\":%zu,\"tasks\":%zu,\"projects\":%zu,\"sections\":%zu,\"pages\":%zu,\"pageLinks\":%zu}\n",
              counts->changes, counts->tasks, counts->projects, counts->sections, counts->pages, counts->pageLinks);
  return 0;
}
