// engine/api/calls_materializer.cc
//
// Calls on the session's materializer (materializer.add, .addRows, .state,
// .reset) and the pruning decision (pruneSuperseded). A fold answers with
// the records it rebuilt, grouped by snapshot map in the order the state
// lists the kinds: {"tasks": {"<id>": <record>, …}, …}, leaving out kinds
// without any.
#include "engine/api/calls_materializer.h"

#include <vector>

#include "engine/api/call_args.h"
#include "engine/api/call_spec.h"
#include "engine/data/materializer.h"
#include "engine/data/prune_superseded.h"
#include "engine/json/json_stringify.h"

namespace wrenfield::api {
namespace {

using data::EntityKind;
using json::Json;

// Records arrive grouped by kind; each id comes once, so members are
// appended without searching.
Json changedRecords(data::Materializer& materializer) {
  const data::State& state = materializer.state();
  Json answer = Json::object();
  json::Object* map = nullptr;
  EntityKind mapKind{};
  for (const data::ChangedRecord& changed : materializer.lastChanged()) {
    if (!map || changed.kind != mapKind) {
      answer.asObject().push_back(json::Member{std::string(data::snapshotMapName(changed.kind)), Json::object()});
      map = &answer.asObject().back().value.asObject();
      mapKind = changed.kind;
    }
    map->push_back(json::Member{std::string(changed.id), *state.of(changed.kind).find(changed.id)});
  }
  return answer;
}

// The length of changedRecordsText's answer, give or take escapes in ids.
std::size_t changedRecordsSize(const data::Materializer& materializer) {
  std::size_t size = std::string_view("{\"ok\":{}}").size();
  bool firstMap = true;
  EntityKind mapKind{};
  for (const data::ChangedRecord& changed : materializer.lastChanged()) {
    if (firstMap || changed.kind != mapKind) {
      size += std::string_view("\"\":{},").size() + data::snapshotMapName(changed.kind).size();
      firstMap = false;
      mapKind = changed.kind;
    }
    size += std::string_view("\"\":,").size() + changed.id.size() + materializer.recordJsonSize(changed.kind, changed.id);
  }
  return size;
}

// The same answer written straight as text, as the call table would write
// {"ok": changedRecords(…)}, with each record's text taken from the
// materializer rather than from a copy of the record. A whole log's report
// runs to tens of megabytes, so its room is taken once.
std::string changedRecordsText(data::Materializer& materializer) {
  materializer.state();
  std::string answer;
  answer.reserve(changedRecordsSize(materializer));
  answer += "{\"ok\":{";
  bool firstMap = true, firstRecord = true;
  EntityKind mapKind{};
  for (const data::ChangedRecord& changed : materializer.lastChanged()) {
    if (firstMap || changed.kind != mapKind) {
      if (!firstMap) answer += "},";
      json::appendJsonString(answer, data::snapshotMapName(changed.kind));
      answer += ":{";
      firstMap = false;
      firstRecord = true;
      mapKind = changed.kind;
    }
    if (!firstRecord) answer += ',';
    firstRecord = false;
    json::appendJsonString(answer, changed.id);
    answer += ':';
    materializer.appendRecordJson(answer, changed.kind, changed.id);
  }
  answer += firstMap ? "}}" : "}}}";
  return answer;
}

Result<const Json*> arrayArgument(const Json& args, std::string_view name) {
  Result<const Json*> value = argument(args, name);
  if (!value.ok()) return value.error();
  if (!(*value)->isArray()) return fail("\"" + std::string(name) + "\" must be an array");
  return value;
}

Result<Json> callAdd(Session& session, const Json& args) {
  Result<const Json*> changes = arrayArgument(args, "changes");
  if (!changes.ok()) return changes.error();
  if (Result<void> folded = session.materializer().addParsed(**changes); !folded.ok()) return folded.error();
  return changedRecords(session.materializer());
}

Result<Json> callAddRows(Session& session, const Json& args) {
  Result<const Json*> rows = arrayArgument(args, "rows");
  if (!rows.ok()) return rows.error();
  if (Result<void> folded = session.materializer().addParsedRows(**rows); !folded.ok()) return folded.error();
  return changedRecords(session.materializer());
}

Result<Json> callState(Session& session, const Json&) {
  const data::State& state = session.materializer().state();
  Json answer = Json::object();
  for (EntityKind kind : data::kEntityKinds) {
    json::Object records;
    records.reserve(state.of(kind).size());
    state.of(kind).forEach(
        [&](std::string_view id, const Json& record) { records.push_back(json::Member{std::string(id), record}); });
    answer.asObject().push_back(json::Member{std::string(data::snapshotMapName(kind)), Json(std::move(records))});
  }
  return answer;
}

Result<Json> callReset(Session& session, const Json&) {
  session.materializer() = data::Materializer();
  return Json();
}

// A row's text column as pruning sees it: a string, or nothing.
std::optional<std::string_view> textColumn(const Json& row, std::string_view name) {
  const std::string* text = row.getString(name);
  return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

// Rows whose key columns are not all text can be neither pruned nor stand
// in for another row, so they are passed over.
Result<Json> callPruneSuperseded(Session&, const Json& args) {
  Result<const Json*> rows = arrayArgument(args, "rows");
  if (!rows.ok()) return rows.error();
  std::vector<data::LogRow> logRows;
  for (const Json& row : (*rows)->asArray()) {
    const auto hlc = textColumn(row, "hlc"), entity = textColumn(row, "entity"), id = textColumn(row, "id"),
               field = textColumn(row, "field");
    if (!hlc || !entity || !id || !field) continue;
    const std::optional<double> synced = row.getNumber("synced");
    logRows.push_back(data::LogRow{*hlc, *entity, *id, *field, textColumn(row, "value_json"), synced == 1.0});
  }
  Json deleted = Json::array();
  for (std::size_t index : data::pruneSuperseded(logRows)) deleted.push(Json(logRows[index].hlc));
  return deleted;
}

constexpr std::string_view kChangesArgs[] = {"changes"};
constexpr std::string_view kRowsArgs[] = {"rows"};

constexpr CallSpec kMaterializerCalls[] = {
    {"materializer.add", kChangesArgs, callAdd},
    {"materializer.addRows", kRowsArgs, callAddRows},
    {"materializer.state", {}, callState},
    {"materializer.reset", {}, callReset},
    {"pruneSuperseded", kRowsArgs, callPruneSuperseded},
};

}  // namespace

std::span<const CallSpec> materializerCalls() { return kMaterializerCalls; }

std::string foldTextAnswer(Session& session, std::string_view text, FoldInput input) {
  data::Materializer& materializer = session.materializer();
  const Result<void> folded = input == FoldInput::kRows ? materializer.addRows(text) : materializer.add(text);
  if (!folded.ok()) return "{\"error\":" + json::stringify(Json(folded.message())) + "}";
  return "{\"ok\":null}";
}

std::string changedRecordsAnswer(Session& session) { return changedRecordsText(session.materializer()); }

}  // namespace wrenfield::api
