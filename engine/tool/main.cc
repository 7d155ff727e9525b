// engine/tool/main.cc
//
// wrenfield-engine: the engine's call table on the command line, for
// scripting, debugging and differential tests against engine.wasm.
//
//   stdin:  one call per line   {"call": "<name>", "args": {...}}
//   stdout: one answer per line {"ok": ...} | {"error": "..."}, flushed
//
// `--list` prints every call with its argument names instead. Blank lines
// are skipped; a malformed line gets an error answer and reading goes on.
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "engine/api/call_table.h"
#include "engine/platform/native_platform.h"

namespace {

void listCalls() {
  for (const auto& spec : wrenfield::api::allCalls()) {
    std::string line(spec.name);
    for (std::string_view arg : spec.argNames) line.append(" ").append(arg);
    std::puts(line.c_str());
  }
}

int usage() {
  std::fputs("usage: wrenfield-engine [--list]\n"
             "Reads one JSON call per line on stdin and answers one JSON line each on stdout.\n",
             stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--list") {
    listCalls();
    return 0;
  }
  if (argc != 1) return usage();

  std::ios::sync_with_stdio(false);
  wrenfield::NativePlatform platform;
  wrenfield::api::Session session(platform);
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::cout << wrenfield::api::callLine(session, line) << '\n' << std::flush;
  }
  return 0;
}
