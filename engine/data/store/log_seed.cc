// engine/data/store/log_seed.cc
#include "engine/data/store/log_seed.h"

#include "engine/data/hlc.h"
#include "engine/data/text_arena.h"

namespace wrenfield::store {
namespace {

// Keeps the greatest HLC seen so far, in any order of arrival. Both overloads below feed it, one
// through consider and one through take, so they share one rule for what is valid and what is
// greater.
class GreatestHlc final : public data::ChangeSink {
 public:
  void take(const data::ReadChange& change) override {
    if (change.hlc) consider(*change.hlc);
  }

  void consider(std::string_view text) {
    const Result<data::Hlc> hlc = data::parseHlc(text);
    // Invalid text is skipped, not reported. On a tie the earlier text stays.
    if (!hlc.ok() || (greatest_ && data::compareHlc(hlc.value(), greatestParts_) <= 0)) return;
    greatest_ = std::string(text);
    // The string is stored first and the view taken from that copy, because the caller's text need
    // not last beyond this call.
    greatestParts_ = {hlc->ms, hlc->counter, std::string_view(*greatest_).substr(data::kHlcNodeIdAt)};
  }

  // Moves the string out, which leaves greatestParts_ without its backing text, so this must be
  // the last call on the object.
  std::optional<std::string> result() && { return std::move(greatest_); }

 private:
  std::optional<std::string> greatest_;
  data::Hlc greatestParts_;  // its node id points into greatest_
};

}  // namespace

std::optional<std::string> greatestValidHlc(const json::Json& changes) {
  GreatestHlc greatest;
  if (changes.isArray()) {
    for (const json::Json& change : changes.asArray()) {
      if (const std::string* hlc = change.getString("hlc")) greatest.consider(*hlc);
    }
  }
  return std::move(greatest).result();
}

Result<std::optional<std::string>> greatestValidHlc(std::string_view text, data::ChangeTextForm form) {
  GreatestHlc greatest;
  data::TextArena arena;
  if (Result<void> read = data::readChangeText(text, form, arena, greatest); !read.ok()) return read.error();
  // The answer owns its characters, so it outlives the arena.
  return std::move(greatest).result();
}

}  // namespace wrenfield::store
