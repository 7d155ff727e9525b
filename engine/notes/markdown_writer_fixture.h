// engine/notes/markdown_writer_fixture.h
//
// For the Markdown tests and fuzz target: what the editor kit's writer does
// to a text run besides joining it, which is to put a backslash before every
// "<" that an ASCII letter, "/", "!" or "?" follows, doubling the
// backslashes right before it. markdown_escape.h leaves exactly those to it.
// Test code only.
#pragma once

#include <string>
#include <string_view>

namespace wrenfield::notes::testing {

inline std::string asTheWriterPutsIt(std::string_view run) {
  const auto tagLike = [&](size_t at) {
    if (at + 1 >= run.size() || run[at] != '<') return false;
    const char next = run[at + 1];
    return (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z') || next == '/' || next == '!' || next == '?';
  };
  std::string out;
  for (size_t at = 0; at < run.size();) {
    size_t end = at;
    while (end < run.size() && run[end] == '\\') ++end;
    if (tagLike(end)) {
      out += std::string(2 * (end - at), '\\') + "\\<";
      at = end + 1;
    } else if (end > at) {
      out.append(run.substr(at, end - at));
      at = end;
    } else {
      out += run[at++];
    }
  }
  return out;
}

}  // namespace wrenfield::notes::testing
