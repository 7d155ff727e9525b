// engine/notes/markdown_fuzz.cc
//
// libFuzzer target for the description's Markdown, which arrives from other
// devices as any text. The plain text must come out with its white space
// collapsed and trimmed. And any one-line text, tidied the same way, that
// the editor escapes and its writer puts out must read back as itself,
// unless it holds the private-use mark with which the plain text sets
// escapes aside.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/notes/markdown_escape.h"
#include "engine/notes/markdown_plain_text.h"
#include "engine/notes/markdown_writer_fixture.h"
#include "engine/notes/white_space.h"

namespace {

using namespace wrenfield::notes;

void check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr std::string_view kEscapeMark = "\uE000";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (bool keepTargets : {false, true}) {
    const std::string plain = markdownPlainText(text, keepTargets);
    check(collapseWhiteSpace(plain) == plain);
    check(withoutLeadingWhiteSpace(withoutTrailingWhiteSpace(plain)) == plain);
  }

  if (text.find('\n') != std::string_view::npos || text.find(kEscapeMark) != std::string_view::npos) return 0;
  const std::string tidy(withoutLeadingWhiteSpace(withoutTrailingWhiteSpace(collapseWhiteSpace(text))));
  check(markdownPlainText(testing::asTheWriterPutsIt(escapeMarkdownText(tidy, true)), false) == tidy);
  return 0;
}
