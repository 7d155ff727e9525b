// engine/base/result.h
//
// Result<T> carries either a value or an Error whose message is written for
// the user (or, for host commands, is the exact error string the caller
// relies on). The engine and the host report every expected failure this way;
// nothing throws (the wasm32 C++ library has no exception support).
//
//   Result<Due> due = parseDueField(text, today);
//   if (!due.ok()) return due.error();
#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace wrenfield {

struct Error {
  std::string message;
};

inline Error fail(std::string message) { return Error{std::move(message)}; }

template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // REQUIRES: ok()
  T& value() & { assert(ok()); return std::get<0>(state_); }
  const T& value() const& { assert(ok()); return std::get<0>(state_); }
  T&& value() && { assert(ok()); return std::get<0>(std::move(state_)); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }

  // REQUIRES: !ok()
  const Error& error() const { assert(!ok()); return std::get<1>(state_); }
  const std::string& message() const { return error().message; }

 private:
  std::variant<T, Error> state_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : error_(std::move(error)), failed_(true) {}

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  // REQUIRES: !ok()
  const Error& error() const { assert(failed_); return error_; }
  const std::string& message() const { return error().message; }

 private:
  Error error_;
  bool failed_ = false;
};

}  // namespace wrenfield
