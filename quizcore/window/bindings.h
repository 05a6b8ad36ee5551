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
#include "table.h"
#include "text_box_binding.h"
#include "timer_binding.h"

namespace quizcore::window {

class Bindings {
 public:
  // `form` contains the controls listed in no frame; `deliver` carries every
  // event to its handler.
  Bindings(const std::vector<Row>& rows, QWidget& form, const Delivery& deliver);

  // In stored order.
  const std::vector<Binding*>& All() const { return all_; }

  // By the control's name, "Text1(3)"; null if none.
  Binding* Find(const std::string& name) const;

  // The control of that name if it is of kind R (a row type); else null.
  template <typename R>
  typename BindingFor<R>::Type* Find(const std::string& name) const {
    const auto found = byName_.find(name);
    if (found == byName_.end()) return nullptr;
    auto* const* typed = std::get_if<typename BindingFor<R>::Type*>(&typed_[found->second]);
    return typed ? *typed : nullptr;
  }

  // Every control of kind R, in stored order.
  template <typename R>
  std::vector<typename BindingFor<R>::Type*> AllOf() const {
    std::vector<typename BindingFor<R>::Type*> found;
    for (const Typed& typed : typed_) {
      if (auto* const* binding = std::get_if<typename BindingFor<R>::Type*>(&typed))
        found.push_back(*binding);
    }
    return found;
  }

 private:
  // One alternative per row kind: the binding of each kind of Row.
  template <typename Rows>
  struct TypedOf;
  template <typename... R>
  struct TypedOf<std::variant<R...>> {
    using Type = std::variant<typename BindingFor<R>::Type*...>;
  };
  using Typed = TypedOf<Row>::Type;

  void Add(const Row& row, QWidget& form, const Delivery& deliver);

  std::vector<std::unique_ptr<Binding>> owned_;
  std::vector<Binding*> all_;
  std::vector<Typed> typed_;
  std::map<std::string, std::size_t> byName_;
};

}  // namespace quizcore::window
