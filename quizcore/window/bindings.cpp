/*
 * Builds a window's bindings in two passes: each row is added in stored order, then all are
 * linked, once every name can be found. Lookups by name go through an index into parallel lists.
 */
#include "bindings.h"

#include <type_traits>

namespace quizcore::window {

Bindings::Bindings(const std::vector<Row>& rows, QWidget& form, const Delivery& deliver) {
  for (const Row& row : rows) Add(row, form, deliver);
  for (Binding* binding : all_) binding->Link(*this);
}

void Bindings::Add(const Row& row, QWidget& form, const Delivery& deliver) {
  const std::string& frame = PlaceOf(row).Container;
  // The table check has found each container listed above its controls.
  QWidget& container = frame.empty() ? form : *Find(frame)->Widget();
  std::visit(
      [&](const auto& r) {
        using Bound = typename BindingFor<std::decay_t<decltype(r)>>::Type;
        auto binding = std::make_unique<Bound>(r, container, deliver);
        // Read before the push, so the size is the new binding's place: the third row gets 2, in
        // all_ and kinds_ alike.
        byName_[binding->Name()] = all_.size();
        kinds_.emplace_back(std::in_place_type<Bound*>, binding.get());
        all_.push_back(binding.get());
        // Moved last, as the lines above still read the pointer.
        owned_.push_back(std::move(binding));
      },
      row);
}

Binding* Bindings::Find(const std::string& name) const {
  const auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : all_[found->second];
}

const Bindings::Kind* Bindings::FindKind(const std::string& name) const {
  const auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : &kinds_[found->second];
}

}  // namespace quizcore::window
