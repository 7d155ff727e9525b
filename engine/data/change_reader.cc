// engine/data/change_reader.cc
//
// One pass over the array with a JsonCursor. Each element's members are
// noted as tokens and decoded when the element ends, so that a repeated
// member counts with its last value only, as JSON.parse has it. Elements in
// the layout this system writes take a shorter way, one comparison per key.
// Texts that do not stand in the text as they are (decoded value_json,
// rewritten values) live in the reader's buffers until the next element.
#include "engine/data/change_reader.h"

#include <string>

#include "engine/data/canonical_value.h"
#include "engine/data/json_cursor.h"
#include "engine/data/text_equality.h"
#include "engine/data/value_memo.h"

namespace wrenfield::data {
namespace {

// Nesting levels as parseJson counts them: the elements of the top-level
// array, and the members of an element that is an object.
constexpr int kElementDepth = 1;
constexpr int kMemberDepth = 2;
// The value of a change without one, and of a NULL value_json.
constexpr std::string_view kNullText = "null";

enum class Member { kHlc, kEntity, kId, kField, kValue, kOther };

Member memberOf(std::string_view key, ChangeTextForm form) {
  switch (key.size()) {
    case 2: return key == "id" ? Member::kId : Member::kOther;
    case 3: return key == "hlc" ? Member::kHlc : Member::kOther;
    case 5:
      if (key == "field") return Member::kField;
      return key == "value" && form == ChangeTextForm::kChanges ? Member::kValue : Member::kOther;
    case 6: return key == "entity" ? Member::kEntity : Member::kOther;
    case 10: return key == "value_json" && form == ChangeTextForm::kRows ? Member::kValue : Member::kOther;
    default: return Member::kOther;
  }
}

// The canonical text of the one value in `document`, standing either in
// `document` or in `out`.
Result<std::string_view> canonicalDocumentText(std::string_view document, std::string& out) {
  JsonCursor cursor(document);
  ValueToken token;
  cursor.skipWhitespace();
  if (!cursor.scanValue(token, 0)) return fail(cursor.error());
  cursor.skipWhitespace();
  if (!cursor.atEnd()) {
    cursor.failAt(cursor.offset(), "unexpected text after the value");
    return fail(cursor.error());
  }
  return canonicalText(token, out);
}

// A key written without escapes, recognised by its bytes, or nothing.
struct PlainKey {
  Member member;
  std::size_t length;  // with both quotes
};

std::optional<PlainKey> plainKeyAt(std::string_view rest, ChangeTextForm form) {
  const auto is = [&](std::string_view quoted, Member member) -> std::optional<PlainKey> {
    if (rest.size() < quoted.size() || !sameText(rest.substr(0, quoted.size()), quoted)) return std::nullopt;
    return PlainKey{member, quoted.size()};
  };
  if (rest.size() < 2) return std::nullopt;
  switch (rest[1]) {
    case 'h': return is("\"hlc\"", Member::kHlc);
    case 'e': return is("\"entity\"", Member::kEntity);
    case 'i': return is("\"id\"", Member::kId);
    case 'f': return is("\"field\"", Member::kField);
    case 'v':
      return form == ChangeTextForm::kChanges ? is("\"value\"", Member::kValue) : is("\"value_json\"", Member::kValue);
    default: return std::nullopt;
  }
}

// Reuses its buffers from element to element, so steady reading allocates
// nothing.
class ElementReader {
 public:
  ElementReader(std::string_view text, ChangeTextForm form) : form_(form), cursor_(text) {}

  Result<void> readAll(ChangeSink& sink) {
    if (!readArray(sink)) return fail(cursor_.error());
    return {};
  }

 private:
  bool readArray(ChangeSink& sink) {
    cursor_.skipWhitespace();
    if (cursor_.atEnd()) return cursor_.failAtEnd();
    if (cursor_.peek() != '[') return cursor_.failAt(cursor_.offset(), "expected an array");
    cursor_.next();
    cursor_.skipWhitespace();
    if (!cursor_.atEnd() && cursor_.peek() == ']') {
      cursor_.next();
    } else {
      for (;;) {
        cursor_.skipWhitespace();
        if (!readElement()) return false;
        sink.take(change_);
        cursor_.skipWhitespace();
        if (cursor_.atEnd()) return cursor_.failAtEnd();
        const char next = cursor_.next();
        if (next == ']') break;
        if (next != ',') return cursor_.failAt(cursor_.offset() - 1, "expected ',' or ']'");
      }
    }
    cursor_.skipWhitespace();
    if (!cursor_.atEnd()) return cursor_.failAt(cursor_.offset(), "unexpected text after the value");
    return true;
  }

  bool readElement() {
    change_.hlc = change_.entity = change_.id = change_.field = std::nullopt;
    change_.valueText = kNullText;
    change_.unreadableRow = false;
    change_.parsedValue = nullptr;
    if (cursor_.atEnd()) return cursor_.failAtEnd();
    if (cursor_.peek() != '{') {
      ValueToken element;
      return cursor_.scanValue(element, kElementDepth);
    }
    if (!readMembers()) return false;
    decodeMember(hlc_, hlcScratch_, change_.hlc);
    decodeMember(entity_, entityScratch_, change_.entity);
    decodeMember(id_, idScratch_, change_.id);
    decodeMember(field_, fieldScratch_, change_.field);
    readValue();
    return true;
  }

  // Notes the members of the object at the cursor as tokens.
  bool readMembers() {
    const std::size_t start = cursor_.offset();
    if (readCompactMembers()) return true;
    cursor_.rewind(start);
    hlc_.kind = entity_.kind = id_.kind = field_.kind = value_.kind = json::Kind::kNull;
    hasValue_ = false;
    cursor_.next();
    cursor_.skipWhitespace();
    if (!cursor_.atEnd() && cursor_.peek() == '}') {
      cursor_.next();
      return true;
    }
    ValueToken ignored;
    for (;;) {
      cursor_.skipWhitespace();
      if (cursor_.atEnd()) return cursor_.failAtEnd();
      if (cursor_.peek() != '"') return cursor_.failAt(cursor_.offset(), "expected a string key");
      Member member = Member::kOther;
      if (const std::optional<PlainKey> plain = plainKeyAt(cursor_.rest(), form_)) {
        member = plain->member;
        cursor_.skip(plain->length);
      } else {
        ValueToken key;
        if (!cursor_.scanString(key)) return false;
        member = memberOf(decodeString(key, keyScratch_), form_);
      }
      if (!cursor_.expect(':', "expected ':'")) return false;
      cursor_.skipWhitespace();
      ValueToken* slot = &ignored;
      switch (member) {
        case Member::kHlc: slot = &hlc_; break;
        case Member::kEntity: slot = &entity_; break;
        case Member::kId: slot = &id_; break;
        case Member::kField: slot = &field_; break;
        case Member::kValue: slot = &value_; hasValue_ = true; break;
        case Member::kOther: break;
      }
      if (!cursor_.scanValue(*slot, kMemberDepth)) return false;
      cursor_.skipWhitespace();
      if (cursor_.atEnd()) return cursor_.failAtEnd();
      const char next = cursor_.next();
      if (next == '}') return true;
      if (next != ',') return cursor_.failAt(cursor_.offset() - 1, "expected ',' or '}'");
    }
  }

  // The layout this system writes, {"hlc":"…","entity":"…","id":"…",
  // "field":"…","value":…} (stored rows: …,"value_json":…,"synced":…}),
  // without white space: one comparison reads each key. On any other text
  // it gives up, and the members are read one by one.
  bool readCompactMembers() {
    if (!compactString("{\"hlc\":", hlc_) || !compactString(",\"entity\":", entity_) ||
        !compactString(",\"id\":", id_) || !compactString(",\"field\":", field_)) {
      return false;
    }
    const bool rows = form_ == ChangeTextForm::kRows;
    if (!(rows ? cursor_.consume(",\"value_json\":") : cursor_.consume(",\"value\":")) ||
        !cursor_.scanValue(value_, kMemberDepth)) {
      return false;
    }
    hasValue_ = true;
    ValueToken synced;
    if (rows && cursor_.consume(",\"synced\":") && !cursor_.scanValue(synced, kMemberDepth)) return false;
    return cursor_.consume("}");
  }

  // The key `key` (with the comma or brace before it) and a string value.
  template <std::size_t N>
  bool compactString(const char (&key)[N], ValueToken& value) {
    return cursor_.consume(key) && !cursor_.atEnd() && cursor_.peek() == '"' && cursor_.scanString(value);
  }

  static void decodeMember(const ValueToken& token, std::string& scratch, std::optional<std::string_view>& out) {
    if (token.kind == json::Kind::kString) out = decodeString(token, scratch);
  }

  void readValue() {
    std::string_view text = kNullText;
    if (form_ == ChangeTextForm::kChanges) {
      if (hasValue_) text = canonicalText(value_, canonical_);
    } else if (!hasValue_ || (value_.kind != json::Kind::kString && value_.kind != json::Kind::kNull)) {
      return markUnreadable();
    } else if (value_.kind == json::Kind::kString) {
      Result<std::string_view> value = canonicalDocumentText(decodeString(value_, valueScratch_), canonical_);
      if (!value.ok()) return markUnreadable();
      text = value.value();
    }
    change_.valueText = text;
    if (text.front() == '{' || text.front() == '[') change_.parsedValue = &memo_.valueOf(text);
  }

  void markUnreadable() {
    change_.unreadableRow = true;
    change_.valueText = {};
  }

  ChangeTextForm form_;
  JsonCursor cursor_;
  ReadChange change_;
  ValueToken hlc_, entity_, id_, field_, value_;
  bool hasValue_ = false;
  ValueMemo memo_;
  std::string keyScratch_, hlcScratch_, entityScratch_, idScratch_, fieldScratch_, valueScratch_, canonical_;
};

}  // namespace

Result<void> readChangeText(std::string_view text, ChangeTextForm form, ChangeSink& sink) {
  return ElementReader(text, form).readAll(sink);
}

}  // namespace wrenfield::data
