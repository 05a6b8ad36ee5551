#include "bindings.h"

#include <stdexcept>
#include <type_traits>

namespace quizcore::window {

Bindings::Bindings(const std::vector<Row>& rows, QWidget& form, const Delivery& deliver) {
  for (const Row& row : rows) Add(row, form, deliver);
  for (Binding* binding : all_) binding->Link(*this);
}

void Bindings::Add(const Row& row, QWidget& form, const Delivery& deliver) {
  const RowPlace place = PlaceOf(row);
  QWidget* container = &form;
  if (!place.Container.empty()) {
    const Binding* frame = Find(place.Container);
    container = frame ? frame->Widget() : nullptr;
  }
  if (!container) throw std::logic_error(RowName(place.Name, place.Index) + " has no container");
  std::visit(
      [&](const auto& r) {
        using Bound = typename BindingFor<std::decay_t<decltype(r)>>::Type;
        auto binding = std::make_unique<Bound>(r, *container, deliver);
        byName_[binding->Name()] = all_.size();
        typed_.emplace_back(std::in_place_type<Bound*>, binding.get());
        all_.push_back(binding.get());
        owned_.push_back(std::move(binding));
      },
      row);
}

Binding* Bindings::Find(const std::string& name) const {
  const auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : all_[found->second];
}

}  // namespace quizcore::window
