#pragma once
// The tests meet each control as the binding of its kind: an oracle is one
// function per binding kind, and a kind the oracle lacks does not compile.
#include <utility>
#include <variant>

#include "bindings.h"

namespace quizcore::window::checks {

template <typename... F>
struct PerKind : F... {
  using F::operator()...;
};

// Calls the one of `perKind` that takes the control's binding, as a const
// pointer.
template <typename... F>
decltype(auto) VisitKind(const Bindings::Kind& control, F&&... perKind) {
  return std::visit(
      [&](const auto* binding) -> decltype(auto) {
        return PerKind<std::decay_t<F>...>{std::forward<F>(perKind)...}(binding);
      },
      control);
}

inline const Binding& AsBinding(const Bindings::Kind& control) {
  return *std::visit([](const Binding* binding) { return binding; }, control);
}

}  // namespace quizcore::window::checks
