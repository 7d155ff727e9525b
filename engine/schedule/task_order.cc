// engine/schedule/task_order.cc
#include "engine/schedule/task_order.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/json/utf.h"
#include "engine/schedule/record_text.h"

namespace wrenfield::schedule {
namespace {

using json::compareUtf16;
using json::Json;

// A task's fields as the orders read them, taken once per sort.
struct SortKey {
  const Json* task;
  bool hasDue;
  std::string_view date;
  std::string_view time;
  std::string_view second;  // createdAt for compareByDue, title for compareForDay, completedAt for Completed
  std::string_view id;
  // The date's eight digits and the time's minutes (plus one; 0 for none)
  // as one number, ordered as the texts are; 0 when they are not of the
  // stored form, and the texts are compared instead.
  uint64_t dateTime = 0;
  size_t titleRank = 0;  // compareForDay's place of the title among tied ones
};

constexpr uint64_t kTimeSlots = 2000;  // more than 24 * 60 + 1

// The number of an all-digit text, or nothing.
std::optional<uint64_t> digitsOf(std::string_view text) {
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  return value;
}

uint64_t packedDateTime(std::string_view date, std::string_view time) {
  if (date.size() != 10 || date[4] != '-' || date[7] != '-') return 0;
  const auto y = digitsOf(date.substr(0, 4)), m = digitsOf(date.substr(5, 2)), d = digitsOf(date.substr(8, 2));
  if (!y || !m || !d) return 0;
  uint64_t minutes = 0;
  if (!time.empty()) {
    if (time.size() != 5 || time[2] != ':') return 0;
    const auto h = digitsOf(time.substr(0, 2)), min = digitsOf(time.substr(3, 2));
    if (!h || !min || *h > 23 || *min > 59) return 0;
    minutes = *h * 60 + *min + 1;
  }
  return ((*y * 100 + *m) * 100 + *d + 1) * kTimeSlots + minutes;
}

SortKey keyOf(const Json& task, std::string_view secondField) {
  const Json* due = task.find("due");
  const bool hasDue = due && due->isObject();
  const std::string_view date = hasDue ? textField(*due, "date") : "";
  const std::string_view time = hasDue ? textField(*due, "time") : "";
  return SortKey{
      &task, hasDue, date, time, textField(task, secondField), textField(task, "id"), packedDateTime(date, time)};
}

std::vector<SortKey> keysOf(const std::vector<const Json*>& tasks, std::string_view secondField) {
  std::vector<SortKey> keys;
  keys.reserve(tasks.size());
  for (const Json* task : tasks) keys.push_back(keyOf(*task, secondField));
  return keys;
}

void writeBack(const std::vector<SortKey>& keys, std::vector<const Json*>& tasks) {
  for (size_t i = 0; i < keys.size(); ++i) tasks[i] = keys[i].task;
}

int compareDateTime(const SortKey& a, const SortKey& b) {
  if (a.dateTime && b.dateTime) return (a.dateTime > b.dateTime) - (a.dateTime < b.dateTime);
  if (int c = compareUtf16(a.date, b.date)) return c;
  return compareUtf16(a.time, b.time);
}

int compareKeysByDue(const SortKey& a, const SortKey& b) {
  if (a.hasDue != b.hasDue) return a.hasDue ? -1 : 1;
  if (a.hasDue) {
    if (int c = compareDateTime(a, b)) return c;
  }
  if (int c = compareUtf16(a.second, b.second)) return c;
  return compareUtf16(a.id, b.id);
}

int sign(int value) { return (value > 0) - (value < 0); }

int compareKeysForDay(const SortKey& a, const SortKey& b, Platform& platform) {
  if (int c = compareDateTime(a, b)) return c;
  if (int c = sign(platform.collate(json::toUtf16(a.second), json::toUtf16(b.second)))) return c;
  return compareUtf16(a.id, b.id);
}

// The collation order of the titles that tie on date and time, as ranks:
// each distinct title is converted once and the platform ranks them all in
// one batch, instead of collating at every comparison (in the web view each
// collation is a call out to the page).
std::unordered_map<std::string_view, size_t> titleRanks(const std::vector<SortKey>& keys, Platform& platform) {
  std::unordered_set<std::string_view> seen;
  std::vector<std::string_view> titles;
  std::vector<std::u16string> utf16;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (compareDateTime(keys[i - 1], keys[i]) != 0) continue;
    for (const SortKey* key : {&keys[i - 1], &keys[i]}) {
      if (seen.insert(key->second).second) {
        titles.push_back(key->second);
        utf16.push_back(json::toUtf16(key->second));
      }
    }
  }
  const std::vector<std::u16string_view> views(utf16.begin(), utf16.end());
  const std::vector<size_t> ranks = platform.collationRanks(views);
  std::unordered_map<std::string_view, size_t> rankOf;
  rankOf.reserve(titles.size());
  for (size_t i = 0; i < titles.size(); ++i) rankOf.emplace(titles[i], ranks[i]);
  return rankOf;
}

}  // namespace

int compareByDue(const Json& a, const Json& b) {
  return sign(compareKeysByDue(keyOf(a, "createdAt"), keyOf(b, "createdAt")));
}

int compareForDay(const Json& a, const Json& b, Platform& platform) {
  return sign(compareKeysForDay(keyOf(a, "title"), keyOf(b, "title"), platform));
}

void sortByDue(std::vector<const Json*>& tasks) {
  std::vector<SortKey> keys = keysOf(tasks, "createdAt");
  std::sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) { return compareKeysByDue(a, b) < 0; });
  writeBack(keys, tasks);
}

void sortForDay(std::vector<const Json*>& tasks, Platform& platform) {
  std::vector<SortKey> keys = keysOf(tasks, "title");
  std::sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) { return compareDateTime(a, b) < 0; });
  const std::unordered_map<std::string_view, size_t> ranks = titleRanks(keys, platform);
  for (size_t start = 0; start < keys.size();) {
    size_t end = start + 1;
    while (end < keys.size() && compareDateTime(keys[start], keys[end]) == 0) ++end;
    if (end - start > 1) {
      for (size_t i = start; i < end; ++i) keys[i].titleRank = ranks.at(keys[i].second);
      std::sort(keys.begin() + start, keys.begin() + end, [](const SortKey& a, const SortKey& b) {
        if (a.titleRank != b.titleRank) return a.titleRank < b.titleRank;
        return compareUtf16(a.id, b.id) < 0;
      });
    }
    start = end;
  }
  writeBack(keys, tasks);
}

void sortCompleted(std::vector<const Json*>& tasks) {
  std::vector<SortKey> keys = keysOf(tasks, "completedAt");
  std::sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) {
    if (int c = compareUtf16(a.second, b.second)) return c > 0;
    return compareUtf16(a.id, b.id) < 0;
  });
  writeBack(keys, tasks);
}

}  // namespace wrenfield::schedule
