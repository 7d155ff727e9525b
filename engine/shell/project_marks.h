// engine/shell/project_marks.h
//
// The colour a project is marked in (the "#" glyph of its rows and task
// tags, its timeline blocks): its palette colour's swatches for the light
// and the dark theme, or, when its `color` is not a palette key, one of ten
// colours chosen from its id, the same in both themes, so that a project
// keeps its colour on every device without a change being written.
// The choice: the 32-bit FNV-1a hash of the id's UTF-16 code units (each
// unit combined whole), modulo 10. Stateless.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace wrenfield::shell {

struct ProjectMark {
  std::string_view light;
  std::string_view dark;
  bool derived;  // chosen from the id: the project has no palette colour
};

ProjectMark projectMark(std::optional<std::string_view> colour, std::string_view projectId);

// The hash the derived colour is chosen by.
uint32_t markHash(std::string_view projectId);

}  // namespace wrenfield::shell
