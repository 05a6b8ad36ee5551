#pragma once
// The window of one program, built from its control table: it delivers each
// event to the handler the table names and then shows the model once.
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "table.h"

namespace quizcore::window {

struct BuiltControl;

class FormWindow : public QWidget {
 public:
  explicit FormWindow(const Table& table, QWidget* parent = nullptr);

  // The widget of a control: ("Command1", 0) for Command1(0); null if none.
  QWidget* Widget(const std::string& name, int index = -1) const;
  QTimer* Timer(const std::string& name) const;

  // Runs a timer's handler exactly as its tick does, so that tests can advance
  // time instead of waiting for it.
  void Tick(const std::string& timerName);

  // Tests wrap every delivery of a handler, the showing of the model after it
  // included, for instance to time it; the wrapper calls `run` once.
  using RunWrapper = std::function<void(const std::function<void()>& run)>;
  void WrapRuns(RunWrapper wrapper) { wrapRuns_ = std::move(wrapper); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Build(const std::vector<Row>& rows);
  void Add(BuiltControl& built);
  void NameByAskingLabels(const std::vector<std::pair<QWidget*, std::string>>& asked);
  void FollowBoxes(const std::vector<std::pair<QWidget*, std::string>>& follows);
  void Run(const std::function<void()>& handler);
  void ShowModel();
  bool PressEnter(QObject* watched);
  void FocusFirst();

  std::vector<std::function<void()>> shows_;
  std::map<QString, QObject*> objects_;
  std::map<QObject*, std::function<void(int)>> keyPresses_;
  std::map<QTimer*, std::function<void()>> ticks_;
  std::vector<QWidget*> tabOrder_;
  QPushButton* defaultButton_ = nullptr;
  bool focusedOnce_ = false;
  RunWrapper wrapRuns_;
};

}  // namespace quizcore::window
