#pragma once
// Every control of one window, each bound by the binding of its kind: built in
// stored order, so that a frame is listed above its controls and of two drawn
// controls that overlap the one listed first lies on top; then linked, so that
// a control finds another one it names.
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "binding.h"
#include "check_box_binding.h"
#include "command_button_binding.h"
#include "frame_binding.h"
#include "image_binding.h"
#include "label_binding.h"
#include "line_binding.h"
#include "option_button_binding.h"
#include "row_problems.h"
#include "table.h"
#include "text_box_binding.h"
#include "timer_binding.h"

namespace quizcore::window {

// A binding checks the rows of its kind: the table check asks each.
template <typename R>
concept ChecksItsRows = requires(const R& row, RowProblems& problems) {
  BindingFor<R>::Type::Check(row, problems);
};

class Bindings final : public ControlLookup {
 private:
  // One alternative per row kind: the binding of each kind of Row.
  template <typename Rows>
  struct KindOf;
  template <typename... R>
  struct KindOf<std::variant<R...>> {
    static_assert((ChecksItsRows<R> && ...), "every kind's binding checks its rows");
    using Type = std::variant<typename BindingFor<R>::Type*...>;
  };

 public:
  // A control as the binding of its kind.
  using Kind = KindOf<Row>::Type;

  // `form` contains the controls listed in no frame; `deliver` carries every
  // event to its handler. The table check has passed the rows.
  Bindings(const std::vector<Row>& rows, QWidget& form, const Delivery& deliver);

  const std::vector<Binding*>& All() const override { return all_; }

  // In stored order, as All().
  const std::vector<Kind>& Kinds() const { return kinds_; }

  Binding* Find(const std::string& name) const override;

  // By the control's name; null if none.
  const Kind* FindKind(const std::string& name) const;

  // The control of that name if it is of kind R (a row type); else null.
  template <typename R>
  typename BindingFor<R>::Type* Find(const std::string& name) const {
    const Kind* kind = FindKind(name);
    auto* const* typed = kind ? std::get_if<typename BindingFor<R>::Type*>(kind) : nullptr;
    return typed ? *typed : nullptr;
  }

  // Every control of kind R, in stored order.
  template <typename R>
  std::vector<typename BindingFor<R>::Type*> AllOf() const {
    std::vector<typename BindingFor<R>::Type*> found;
    for (const Kind& kind : kinds_) {
      if (auto* const* binding = std::get_if<typename BindingFor<R>::Type*>(&kind))
        found.push_back(*binding);
    }
    return found;
  }

 private:
  void Add(const Row& row, QWidget& form, const Delivery& deliver);

  std::vector<std::unique_ptr<Binding>> owned_;
  std::vector<Binding*> all_;
  std::vector<Kind> kinds_;
  std::map<std::string, std::size_t> byName_;
};

}  // namespace quizcore::window
