// engine/api/calls_derived_rules.cc
//
// The derived predicates as calls, each asked about one id over the
// session's current state.
#include <array>
#include <utility>

#include "engine/api/call_args.h"
#include "engine/api/call_spec.h"
#include "engine/data/derived_rules.h"
#include "engine/data/materializer.h"

namespace wrenfield::api {
namespace {

using json::Json;

// Every rule has this one signature, which lets a single template serve them all.
struct Predicate {
  std::string_view name;
  bool (*rule)(const data::State&, std::string_view id);
};

constexpr Predicate kPredicates[] = {
    {"isProjectDeleted", data::isProjectDeleted}, {"isProjectArchived", data::isProjectArchived},
    {"isProjectHidden", data::isProjectHidden},   {"isPageDeleted", data::isPageDeleted},
    {"isTaskActive", data::isTaskActive},         {"doesPageLinkCount", data::doesPageLinkCount},
};

// A CallSpec holds a plain function pointer, which cannot carry data along, so the row is chosen
// by a template argument instead. Each index gives a function of its own: callPredicate<4> runs
// isTaskActive.
template <std::size_t I>
Result<Json> callPredicate(Session& session, const Json& args) {
  Result<std::string_view> id = stringArgument(args, "id");
  if (!id.ok()) return id.error();
  return Json(kPredicates[I].rule(session.materializer().state(), *id));
}

constexpr std::string_view kIdArgs[] = {"id"};

// Expands to one spec per index, pairing each row's name with the function made for that row.
template <std::size_t... I>
constexpr auto callsOf(std::index_sequence<I...>) {
  return std::array<CallSpec, sizeof...(I)>{CallSpec{kPredicates[I].name, kIdArgs, callPredicate<I>}...};
}

// The count follows the rows: six predicates give the indices 0 to 5, so a new row becomes a call
// without further changes here.
constexpr auto kDerivedRuleCalls = callsOf(std::make_index_sequence<std::size(kPredicates)>());

}  // namespace

std::span<const CallSpec> derivedRuleCalls() { return kDerivedRuleCalls; }

}  // namespace wrenfield::api
