// Project marks: palette swatches, and the colour chosen from the id's UTF-16 hash.
#include "engine/shell/project_marks.h"

#include <gtest/gtest.h>

namespace wrenfield::shell {
namespace {

TEST(ProjectMarks, PaletteColoursUseTheirSwatches) {
  const ProjectMark mark = projectMark("berry_red", "abc");
  EXPECT_EQ(mark.light, "#b8255f");
  EXPECT_EQ(mark.dark, "#e8648f");
  EXPECT_FALSE(mark.derived);
}

TEST(ProjectMarks, OtherColoursComeFromTheId) {
  struct Case {
    std::optional<std::string_view> colour;
    std::string_view id;
    uint32_t hash;
    std::string_view mark;
  };
  const Case cases[] = {
      {std::nullopt, "abc", 440920331u, "#eb8909"},
      {"not_a_key", "abc", 440920331u, "#eb8909"},
      {std::nullopt, "", 2166136261u, "#eb8909"},
      {std::nullopt, "p", 4111221743u, "#7ecc48"},
      {std::nullopt, "project-1", 2015003016u, "#4aa8d8"},
      // One UTF-16 unit, not two UTF-8 bytes; a surrogate pair is two units.
      {std::nullopt, "\xC3\xA9", 1812687940u, "#dc4c3e"},
      {std::nullopt, "\xF0\x9F\x98\x80", 3409036472u, "#e0b400"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(markHash(c.id), c.hash);
    const ProjectMark mark = projectMark(c.colour, c.id);
    EXPECT_EQ(mark.light, c.mark);
    EXPECT_EQ(mark.dark, c.mark);
    EXPECT_TRUE(mark.derived);
  }
}

}  // namespace
}  // namespace wrenfield::shell
