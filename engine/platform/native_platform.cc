/*
 * Answers the Platform calls from the C and C++ libraries and the kernel; the constructor sets the
 * collation locale that collate later relies on.
 */
#include "engine/platform/native_platform.h"

#include "engine/platform/uuid.h"

#include <sys/random.h>

#include <chrono>
#include <clocale>
#include <ctime>
#include <cwchar>
#include <string>

namespace wrenfield {
namespace {

// Joins surrogate pairs into one code point: D83D DE00 becomes 0x10000 + 0xF400 + 0x200 = 0x1F600.
// An unpaired surrogate is passed through as it is.
std::wstring toWide(std::u16string_view text) {
  std::wstring out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    }
    out.push_back(static_cast<wchar_t>(c));
  }
  return out;
}

}  // namespace

// The setting is process-wide, not held by this object.
NativePlatform::NativePlatform() { std::setlocale(LC_COLLATE, ""); }

int64_t NativePlatform::nowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void fillRandomBytes(unsigned char* bytes, size_t count) {
  size_t got = 0;
  // getrandom may deliver fewer bytes than asked, so the loop continues from `got` until the
  // buffer is full.
  while (got < count) {
    ssize_t n = getrandom(bytes + got, count - got, 0);
    if (n > 0) got += static_cast<size_t>(n);
  }
}

std::string NativePlatform::newUuid() {
  unsigned char bytes[16];
  fillRandomBytes(bytes, sizeof bytes);
  return formatUuidV4(bytes);
}

int NativePlatform::collate(std::u16string_view a, std::u16string_view b) {
  int c = std::wcscoll(toWide(a).c_str(), toWide(b).c_str());
  return (c > 0) - (c < 0);
}

int NativePlatform::localOffsetMinutes(int64_t ms) {
  // Rounds down before 1970 too: -1 ms becomes second -1, where plain division would give 0.
  std::time_t seconds = static_cast<std::time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace wrenfield
