// engine/api/calls_field_rules.cc
//
// The field rules and the colour palette as calls: which values a field
// accepts, whether a value is a valid Due, and the palette rows.
#include "engine/api/call_args.h"
#include "engine/api/call_spec.h"
#include "engine/data/field_rules.h"

namespace wrenfield::api {
namespace {

using json::Json;

Json paletteRow(const data::PaletteColour& colour) {
  Json row = Json::object();
  row.set("key", colour.key);
  row.set("name", colour.name);
  row.set("light", colour.light);
  row.set("dark", colour.dark);
  return row;
}

Result<Json> callIsValidFieldValue(Session&, const Json& args) {
  Result<std::string_view> entity = stringArgument(args, "entity");
  if (!entity.ok()) return entity.error();
  Result<std::string_view> field = stringArgument(args, "field");
  if (!field.ok()) return field.error();
  Result<const Json*> value = argument(args, "value");
  if (!value.ok()) return value.error();
  return Json(data::isValidFieldValue(*entity, *field, **value));
}

Result<Json> callIsValidDue(Session&, const Json& args) {
  Result<const Json*> value = argument(args, "value");
  if (!value.ok()) return value.error();
  return Json(data::isValidDue(**value));
}

// Any key that is not a palette key, null included, has no row.
Result<Json> callPaletteColour(Session&, const Json& args) {
  Result<const Json*> key = argument(args, "key");
  if (!key.ok()) return key.error();
  const data::PaletteColour* colour = (*key)->isString() ? data::paletteColour((*key)->asString()) : nullptr;
  return colour ? paletteRow(*colour) : Json();
}

Result<Json> callPalette(Session&, const Json&) {
  Json rows = Json::array();
  for (const data::PaletteColour& colour : data::palette()) rows.push(paletteRow(colour));
  return rows;
}

constexpr std::string_view kFieldValueArgs[] = {"entity", "field", "value"};
constexpr std::string_view kValueArgs[] = {"value"};
constexpr std::string_view kKeyArgs[] = {"key"};

constexpr CallSpec kFieldRuleCalls[] = {
    {"isValidFieldValue", kFieldValueArgs, callIsValidFieldValue},
    {"isValidDue", kValueArgs, callIsValidDue},
    {"paletteColour", kKeyArgs, callPaletteColour},
    {"palette", {}, callPalette},
};

}  // namespace

std::span<const CallSpec> fieldRuleCalls() { return kFieldRuleCalls; }

}  // namespace wrenfield::api
