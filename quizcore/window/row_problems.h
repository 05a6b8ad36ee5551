#pragma once
// What a binding's check of one row reports to, and where it finds the other
// rows of the table that the row names.
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "table.h"

namespace quizcore::window {

class RowProblems {
 public:
  // `rows` holds each row of the table by its kind and name.
  using KindsAndNames = std::set<std::pair<std::string, std::string>>;

  RowProblems(std::string row, const KindsAndNames& rows, std::vector<std::string>& problems)
      : row_(std::move(row)), rows_(rows), problems_(problems) {}

  // Whether the table has a row of kind R by that name ("Label3(2)").
  template <typename R>
  bool Lists(const std::string& name) const {
    return rows_.contains({KindOf<R>(), name});
  }

  template <typename R>
  static std::string KindOf() {
    return typeid(R).name();
  }

  // A problem of the row, said under its name.
  void Report(const std::string& problem) { problems_.push_back(row_ + " " + problem); }

  // A control that holds state, unbound, would show a value no handler can read.
  template <typename R>
  void RequireModel(const R& row) {
    if (row.Model == nullptr) Report("is not bound to its model");
  }

 private:
  std::string row_;
  const KindsAndNames& rows_;
  std::vector<std::string>& problems_;
};

}  // namespace quizcore::window
