// engine/api/scripted_platform.cc
#include "engine/api/scripted_platform.h"

#include <utility>

namespace wrenfield::api {

void ScriptedPlatform::queueIds(std::vector<std::string> ids) {
  queuedIds_ = std::move(ids);
  // The position belongs to the old list, so it must restart with the new one.
  nextId_ = 0;
}

int64_t ScriptedPlatform::nowMs() { return fixedNow_ ? *fixedNow_ : real_.nowMs(); }

std::string ScriptedPlatform::newUuid() {
  if (nextId_ == queuedIds_.size()) return real_.newUuid();
  // Moving the id out is fine because nextId_ steps past it and never returns.
  return std::move(queuedIds_[nextId_++]);
}

}  // namespace wrenfield::api
