// engine/schedule/due.cc
#include "engine/schedule/due.h"

#include "engine/data/field_rules.h"

namespace wrenfield::schedule {

using json::Json;

// The order of the calls fixes the member order of the stored text, so a new field has to keep one
// place for every rule.
Json makeRecurrence(const RecurrenceFields& fields) {
  Json rule = Json::object();
  rule.set("unit", fields.unit);
  rule.set("interval", fields.interval);
  if (fields.weekdays) {
    json::Array days(fields.weekdays->begin(), fields.weekdays->end());
    rule.set("weekdays", Json(std::move(days)));
  }
  if (fields.dayOfMonth) rule.set("dayOfMonth", *fields.dayOfMonth);
  rule.set("fromCompletion", fields.fromCompletion);
  return rule;
}

Json dueToJson(const Due& due) {
  Json value = Json::object();
  value.set("date", due.date);
  value.set("time", due.time ? Json(*due.time) : Json());
  if (due.endTime) value.set("endTime", *due.endTime);
  value.set("recurrence", due.recurrence ? *due.recurrence : Json());
  return value;
}

std::optional<Due> dueFromJson(const Json& value) {
  if (!data::isValidDue(value)) return std::nullopt;
  Due due;
  // The results of find for "date" and "recurrence" are used without a null test; the isValidDue
  // check above has to stay ahead of them.
  due.date = value.find("date")->asString();
  if (const std::string* time = value.getString("time")) due.time = *time;
  if (const std::string* endTime = value.getString("endTime")) due.endTime = *endTime;
  // The rule is taken over whole, not rebuilt from the fields known here, so unknown members
  // survive. A null rule leaves the due without one.
  if (const Json* rule = value.find("recurrence"); rule->isObject()) due.recurrence = *rule;
  return due;
}

RecurrenceView viewRecurrence(const Json& rule) {
  RecurrenceView view;
  if (const std::string* unit = rule.getString("unit")) view.unit = *unit;
  view.interval = rule.getNumber("interval");
  // Presence and value are recorded apart, so callers can tell a missing list from an unreadable
  // one: [1, "x"] sets weekdaysPresent but leaves weekdays empty of a value.
  if (const Json* weekdays = rule.find("weekdays"); weekdays && !weekdays->isNull()) {
    view.weekdaysPresent = true;
    if (weekdays->isArray()) {
      // Collected aside first, so one bad element drops the whole list instead of leaving part of
      // it.
      std::vector<double> days;
      bool allNumbers = true;
      for (const Json& day : weekdays->asArray()) {
        if (!day.isNumber()) { allNumbers = false; break; }
        days.push_back(day.asNumber());
      }
      if (allNumbers) view.weekdays = std::move(days);
    }
  }
  // Same split as for weekdays: a dayOfMonth of "5", a string, is present but has no number.
  if (const Json* day = rule.find("dayOfMonth"); day && !day->isNull()) {
    view.dayOfMonthPresent = true;
    if (day->isNumber()) view.dayOfMonth = day->asNumber();
  }
  view.fromCompletion = rule.getBool("fromCompletion").value_or(false);
  return view;
}

}  // namespace wrenfield::schedule
