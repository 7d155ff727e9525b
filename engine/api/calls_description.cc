// engine/api/calls_description.cc
//
// The task description's rules as calls: its size against the limit, the
// Markdown the editor writes made tidy and safe, the value to store, and
// the plain text, preview pieces and link list that rows and the task
// editor show. Previews and link lists read page titles, icons and
// liveness from the session's current state.
#include <cstdint>
#include <vector>

#include "engine/api/call_args.h"
#include "engine/api/call_spec.h"
#include "engine/data/materializer.h"
#include "engine/notes/description_pieces.h"
#include "engine/notes/description_rules.h"
#include "engine/notes/markdown_escape.h"
#include "engine/notes/markdown_plain_text.h"
#include "engine/notes/short_link.h"

namespace wrenfield::api {
namespace {

using json::Json;
using notes::DescriptionPiece;

// Text and link pieces return from their own case, and a page piece leaves the switch for the code
// after it. A new kind without a case of its own would also end up there and be written as a page,
// so it needs one that returns. The "kind" member tells the reader which other members to expect:
// only a text piece has "text", the other two have "label" and "href".
Json pieceJson(const DescriptionPiece& piece) {
  Json out = Json::object();
  switch (piece.kind) {
    case DescriptionPiece::Kind::kText:
      out.set("kind", "text");
      out.set("text", piece.text);
      return out;
    case DescriptionPiece::Kind::kLink:
      out.set("kind", "link");
      out.set("label", piece.text);
      out.set("href", piece.href);
      return out;
    case DescriptionPiece::Kind::kPage:
      break;
  }
  out.set("kind", "page");
  out.set("label", piece.text);
  out.set("href", piece.href);
  out.set("pageId", piece.pageId);
  // The icon member is present even when the page has none, as null, so a page piece has the same
  // members every time.
  out.set("icon", piece.icon ? Json(*piece.icon) : Json());
  out.set("missing", piece.missing);
  return out;
}

// Keeps the order of the pieces; no pieces give an empty array, not null.
Json piecesJson(const std::vector<DescriptionPiece>& pieces) {
  Json out = Json::array();
  for (const DescriptionPiece& piece : pieces) out.push(pieceJson(piece));
  return out;
}

// The limit goes out with each answer, so a caller can show length against limit from this one
// call.
Result<Json> callDescriptionSize(Session&, const Json& args) {
  Result<std::string_view> text = stringArgument(args, "text");
  if (!text.ok()) return text.error();
  const notes::DescriptionSize size = notes::descriptionSize(*text);
  Json out = Json::object();
  out.set("length", size.length);
  out.set("limit", notes::kDescriptionLimit);
  out.set("near", size.near);
  out.set("over", size.over);
  return out;
}

Result<Json> callNormaliseMarkdown(Session&, const Json& args) {
  Result<std::string_view> markdown = stringArgument(args, "markdown");
  if (!markdown.ok()) return markdown.error();
  return Json(notes::normaliseMarkdown(*markdown));
}

// The argument "initial" may be null but may not be left out. Null reaches the rule as
// std::nullopt, distinct from an empty text. The arguments are checked in the order stored,
// initial, current, and the first bad one is reported.
Result<Json> callDescriptionToStore(Session&, const Json& args) {
  Result<std::string_view> stored = stringArgument(args, "stored");
  if (!stored.ok()) return stored.error();
  Result<std::optional<std::string_view>> initial = nullableStringArgument(args, "initial");
  if (!initial.ok()) return initial.error();
  Result<std::string_view> current = stringArgument(args, "current");
  if (!current.ok()) return current.error();
  return Json(notes::descriptionToStore(*stored, *initial, *current));
}

// The flag has no default: leaving out "keepTargets" is an error and is not taken as false.
Result<Json> callMarkdownPlainText(Session&, const Json& args) {
  Result<std::string_view> text = stringArgument(args, "text");
  if (!text.ok()) return text.error();
  Result<bool> keepTargets = boolArgument(args, "keepTargets");
  if (!keepTargets.ok()) return keepTargets.error();
  return Json(notes::markdownPlainText(*text, *keepTargets));
}

// As with keepTargets, the caller has to say whether the text begins a line; the handler makes no
// assumption.
Result<Json> callEscapeMarkdownText(Session&, const Json& args) {
  Result<std::string_view> text = stringArgument(args, "text");
  if (!text.ok()) return text.error();
  Result<bool> lineStart = boolArgument(args, "lineStart");
  if (!lineStart.ok()) return lineStart.error();
  return Json(notes::escapeMarkdownText(*text, *lineStart));
}

Result<Json> callShortLinkForm(Session&, const Json& args) {
  Result<std::string_view> url = stringArgument(args, "url");
  if (!url.ok()) return url.error();
  return Json(notes::shortLinkForm(*url));
}

Result<Json> callDescriptionPreview(Session& session, const Json& args) {
  Result<std::string_view> description = stringArgument(args, "description");
  if (!description.ok()) return description.error();
  // The lower bound matters because of the cast to an unsigned type below: -1 would turn into a
  // huge budget, where here it is an error. A budget of 0 is accepted.
  Result<int64_t> budget = integerArgument(args, "budget", 0, kMaxExactInteger);
  if (!budget.ok()) return budget.error();
  // Fetched only after both arguments have passed, so a bad call ends before it asks the session
  // for its index.
  const notes::PageIndex& index = session.pageIndex();
  return piecesJson(notes::descriptionPreview(*description, index, static_cast<std::size_t>(*budget)));
}

// Takes no budget, unlike the preview, but encodes its pieces with the same function, so a link or
// page looks the same in both answers.
Result<Json> callDescriptionLinks(Session& session, const Json& args) {
  Result<std::string_view> description = stringArgument(args, "description");
  if (!description.ok()) return description.error();
  const notes::PageIndex& index = session.pageIndex();
  return piecesJson(notes::descriptionLinks(*description, index));
}

// These lists only describe the calls. Neither the lookup nor run compares them with the names the
// handlers ask for, so renaming an argument means changing both the list and the handler. They are
// named arrays because a CallSpec keeps only a span and needs storage that outlives it.
constexpr std::string_view kTextArgs[] = {"text"};
constexpr std::string_view kMarkdownArgs[] = {"markdown"};
constexpr std::string_view kToStoreArgs[] = {"stored", "initial", "current"};
constexpr std::string_view kPlainTextArgs[] = {"text", "keepTargets"};
constexpr std::string_view kEscapeArgs[] = {"text", "lineStart"};
constexpr std::string_view kUrlArgs[] = {"url"};
constexpr std::string_view kPreviewArgs[] = {"description", "budget"};
constexpr std::string_view kDescriptionArgs[] = {"description"};

// The order of rows is free, as the call table sorts all entries by name. A name must not be used
// by another subsystem's list.
constexpr CallSpec kDescriptionCalls[] = {
    {"descriptionSize", kTextArgs, callDescriptionSize},
    {"normaliseMarkdown", kMarkdownArgs, callNormaliseMarkdown},
    {"descriptionToStore", kToStoreArgs, callDescriptionToStore},
    {"markdownPlainText", kPlainTextArgs, callMarkdownPlainText},
    {"escapeMarkdownText", kEscapeArgs, callEscapeMarkdownText},
    {"shortLinkForm", kUrlArgs, callShortLinkForm},
    {"descriptionPreview", kPreviewArgs, callDescriptionPreview},
    {"descriptionLinks", kDescriptionArgs, callDescriptionLinks},
};

}  // namespace

std::span<const CallSpec> descriptionCalls() { return kDescriptionCalls; }

}  // namespace wrenfield::api
