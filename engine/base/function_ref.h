// engine/base/function_ref.h
//
// FunctionRef<R(Args...)> refers to a callable without owning or copying it:
// the cheap way to pass a predicate into a function that calls it before
// returning. Unlike std::function it never allocates and brings no virtual
// tables, whose pure-virtual handlers would pull the C library's stderr
// output into engine.wasm.
//
//   int countIf(std::span<const int> xs, FunctionRef<bool(int)> test);
//   countIf(xs, [](int x) { return x > 2; });
//
// REQUIRES: the callable outlives every call through the reference.
#pragma once

#include <type_traits>
#include <utility>

namespace wrenfield {

template <typename Signature>
class FunctionRef;

template <typename R, typename... Args>
class FunctionRef<R(Args...)> {
 public:
  template <typename Callable>
    requires(!std::is_same_v<std::remove_cvref_t<Callable>, FunctionRef> &&
             std::is_invocable_r_v<R, Callable&, Args...>)
  FunctionRef(Callable&& callable)  // NOLINT: converts implicitly, like std::function
      : object_(const_cast<void*>(static_cast<const void*>(&callable))),
        call_([](void* object, Args... args) -> R {
          return (*static_cast<std::remove_reference_t<Callable>*>(object))(std::forward<Args>(args)...);
        }) {}

  R operator()(Args... args) const { return call_(object_, std::forward<Args>(args)...); }

 private:
  void* object_;
  R (*call_)(void*, Args...);
};

}  // namespace wrenfield
