// engine/notes/link_target.h
//
// What a link in a page or a description leads to, and which link targets
// the rich-text editors keep.
//
// classifyTarget:
// 1. a value that is not a string is `ignore`;
// 2. trimmed, a page link URL is `page` (with its id) when the page is
//    live, else `missing-page`;
// 3. an empty text, or one holding any character up to U+0020 or U+007F,
//    is `ignore`;
// 4. it must read as an absolute http, https or mailto URL (web_url.h),
//    and a mailto URL needs a path; anything else is `ignore`;
// 5. otherwise `external`, with the URL in its normalised form.
//
// acceptLinkTarget: an empty target is kept. Otherwise, with all white
// space and control characters removed (a browser ignores them inside a
// scheme, so "java\tscript:" must not pass as something else), it is kept
// when it is a page link URL; or begins, in any case, with http, https,
// ftp, ftps, mailto, tel, callto, sms, cid or xmpp and a colon; or begins
// with anything but an ASCII letter; or its leading run of ASCII letters,
// "+", "." and "-" is followed by the end or by a character that is none of
// those and not a colon. Every other scheme made of letters is refused.
// Stateless.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/function_ref.h"
#include "engine/json/json.h"

namespace wrenfield::notes {

struct LinkTarget {
  enum class Kind { kPage, kMissingPage, kExternal, kIgnore };
  Kind kind;
  std::string value;  // the page id, the normalised URL, or empty
};

// "page", "missing-page", "external" or "ignore".
std::string_view linkTargetKindName(LinkTarget::Kind kind);

LinkTarget classifyTarget(const json::Json& href, FunctionRef<bool(std::string_view pageId)> isPageLive);
bool acceptLinkTarget(std::string_view href);

}  // namespace wrenfield::notes
