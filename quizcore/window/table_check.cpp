/*
 * Checks a control table in two passes and collects the problems as text. Building a Checker
 * records the kind and name of every row; Check then takes the rows in table order, testing each
 * against what earlier rows left in the maps and handing it to its binding's own check. Finish
 * looks for gaps in the tab order, which can only be judged after the last row, and moves the
 * problems out, so it is called once, at the end.
 */
#include "table_check.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <type_traits>

#include "bindings.h"
#include "row_problems.h"

namespace quizcore::window {
namespace {

template <typename R>
constexpr bool kHasBox = requires(const R& r) {
  r.At;
};

template <typename R>
constexpr bool kHasTabIndex = requires(const R& r) {
  r.TabIndex;
};

// Controls a handler can hide may keep state outside the client area while
// hidden, as the programs' hidden counters do.
template <typename R>
bool ShowsAtStart(const R& row) {
  // A row whose kind has the flag but which has no model counts as showing.
  if constexpr (requires { row.Model->Visible; }) return row.Model == nullptr || row.Model->Visible;
  return true;
}

// Right and bottom are left plus width and top plus height, so a box that exactly fills its area
// has the same right and bottom as the area.
struct Box {
  int left, top, right, bottom;
};

class Checker {
 public:
  // Records all rows before any is checked, so that a binding's check can find a row listed
  // further down, such as the text box a label follows.
  explicit Checker(const Table& table)
      : form_{0, 0, table.Window.ClientWidth, table.Window.ClientHeight} {
    for (const Row& row : table.Controls) {
      std::visit(
          [this](const auto& r) {
            rows_.emplace(RowProblems::KindOf<std::decay_t<decltype(r)>>(),
                          RowName(r.Name, r.Index));
          },
          row);
    }
  }

  void Check(const Row& row) {
    std::visit([this](const auto& r) { CheckRow(r); }, row);
  }

  std::vector<std::string> Finish() {
    int expected = 0;
    // The map runs in ascending order. With indexes 0, 1 and 4, the row with 4 is reported with "2
    // is missing"; expected then becomes 5, so one gap gives one message, however wide.
    for (const auto& [tabIndex, name] : tabIndexes_) {
      if (tabIndex != expected) {
        Report(name, "TabIndex " + std::to_string(tabIndex) +
                         " leaves a gap: " + std::to_string(expected) + " is missing");
      }
      expected = tabIndex + 1;
    }
    return std::move(problems_);
  }

 private:
  template <typename R>
  void CheckRow(const R& row) {
    const std::string name = RowName(row.Name, row.Index);
    CheckName(row, name);
    const Box* container = CheckContainer(row, name);
    // What only its kind knows of a row, its binding checks.
    RowProblems ofKind(name, rows_, problems_);
    BindingFor<R>::Type::Check(row, ofKind);
    if constexpr (kHasTabIndex<R>) CheckTabIndex(row.TabIndex, name);
    if constexpr (kHasBox<R>) {
      const Box box{row.At.Left, row.At.Top, row.At.Left + row.At.Width,
                    row.At.Top + row.At.Height};
      // A null container was already reported by CheckContainer, and there is no area to compare
      // with.
      if (container && ShowsAtStart(row)) CheckInside(box, *container, row.Container, name);
      // Children are placed relative to the frame, so its area starts at 0, 0 wherever the frame
      // stands. It is added only after the frame's own container check, so a frame cannot contain
      // itself.
      if constexpr (std::is_same_v<R, FrameRow>)
        frames_[name] = {0, 0, row.At.Width, row.At.Height};
    }
    if constexpr (std::is_same_v<R, LineRow>) {
      // A line may run in either direction, so its end points are sorted into a box first.
      const Box ends{std::min(row.X1, row.X2), std::min(row.Y1, row.Y2), std::max(row.X1, row.X2),
                     std::max(row.Y1, row.Y2)};
      if (container) CheckInside(ends, *container, row.Container, name);
    }
  }

  template <typename R>
  void CheckName(const R& row, const std::string& name) {
    if (row.Name.empty()) Report(name, "has no name");
    if (!names_.insert(name).second) Report(name, "is listed twice");
    // Keyed by the bare name, so members of an array share one entry and the first row sets what
    // the others must match. "Text1" beside "Text1(0)" passes the test for duplicates above and is
    // caught here.
    const auto [kind, added] =
        kinds_.try_emplace(row.Name, Kinds{row.Index >= 0, RowProblems::KindOf<R>()});
    if (!added && kind->second.array != (row.Index >= 0))
      Report(name, "is both a single control and a member of an array");
    if (!added && kind->second.type != RowProblems::KindOf<R>())
      Report(name, "shares its name with a control of another kind");
  }

  // The container's client area, or null when the row names no known frame.
  template <typename R>
  const Box* CheckContainer(const R& row, const std::string& name) {
    if (row.Container.empty()) return &form_;
    const auto frame = frames_.find(row.Container);
    // The pointer stays valid while later frames are added, as std::map does not move its
    // elements.
    if (frame != frames_.end()) return &frame->second;
    Report(name, "is in \"" + row.Container + "\", which is no frame listed above it");
    return nullptr;
  }

  void CheckTabIndex(int tabIndex, const std::string& name) {
    if (tabIndex < 0) {
      Report(name, "has no TabIndex");
      return;
    }
    // The first row keeps the index and later ones are reported against it. Indexes 0, 1, 1, 2
    // give one duplicate and no gap.
    const auto [taken, added] = tabIndexes_.try_emplace(tabIndex, name);
    if (!added) Report(name, "has TabIndex " + std::to_string(tabIndex) + ", as " + taken->second);
  }

  // A frame clips its controls, so they must lie wholly inside it; on the form
  // a control need only start inside, as a line of text may run to the edge.
  void CheckInside(const Box& box, const Box& area, const std::string& container,
                   const std::string& name) {
    // The far edges are exclusive for a start: in an area 100 wide, left 99 starts inside and left
    // 100 does not.
    const bool starts = box.left >= area.left && box.top >= area.top && box.left < area.right &&
                        box.top < area.bottom;
    const bool ends = box.right <= area.right && box.bottom <= area.bottom;
    if (container.empty() && !starts) Report(name, "starts outside the client area of the form");
    if (!container.empty() && !(starts && ends))
      Report(name, "does not lie inside the client area of " + container);
  }

  void Report(const std::string& name, const std::string& problem) {
    problems_.push_back(name + " " + problem);
  }

  struct Kinds {
    bool array;
    std::string type;
  };

  Box form_;
  std::map<std::string, Box> frames_;
  std::set<std::string> names_;
  RowProblems::KindsAndNames rows_;
  std::map<std::string, Kinds> kinds_;
  std::map<int, std::string> tabIndexes_;
  std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> TableProblems(const Table& table) {
  Checker checker(table);
  // Table order matters: a frame is known only once its row has been checked.
  for (const Row& row : table.Controls) checker.Check(row);
  return checker.Finish();
}

void CheckTable(const Table& table) {
  const std::vector<std::string> problems = TableProblems(table);
  if (problems.empty()) return;
  std::string message = "the control table has problems:";
  for (const std::string& problem : problems) message += "\n  " + problem;
  throw std::logic_error(message);
}

}  // namespace quizcore::window
