// engine/notes/description_rules.h
//
// The task description as the editors hold it:
// - its size against the limit the store keeps (data::kMaxTaskDescription),
//   in UTF-16 code units: the count shows from nine tenths of the limit
//   (4500) on, and saving is refused above the limit;
// - normaliseMarkdown, applied to everything the editor writes: when the
//   text is nothing but white space once every no-break space (U+00A0) and
//   every "&nbsp;" count as spaces, the empty text; otherwise the text as
//   written without trailing white space (inner no-break spaces stay);
// - descriptionToStore: the stored description unchanged while the editor
//   still holds the Markdown it wrote right after loading (`initial`, none
//   while unknown), else the editor's Markdown; so opening and closing a
//   task never rewrites its description through the Markdown round trip.
// White space is what JavaScript's \s matches. Stateless.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/field_rules.h"

namespace wrenfield::notes {

inline constexpr std::size_t kDescriptionLimit = data::kMaxTaskDescription;
inline constexpr std::size_t kDescriptionNearLimit = kDescriptionLimit * 9 / 10;

struct DescriptionSize {
  std::size_t length;
  bool near;  // length >= kDescriptionNearLimit
  bool over;  // length > kDescriptionLimit
};
DescriptionSize descriptionSize(std::string_view text);

std::string normaliseMarkdown(std::string_view markdown);

std::string_view descriptionToStore(std::string_view stored, std::optional<std::string_view> initial,
                                    std::string_view current);

}  // namespace wrenfield::notes
