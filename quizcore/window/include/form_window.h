#pragma once
// The window of one program, built from its control table: it delivers each
// event to the handler the table names and then shows the model once.
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "table.h"

namespace quizcore::window {

class Announcer;
class Binding;
class Bindings;

class FormWindow : public QWidget {
 public:
  explicit FormWindow(const Table& table, QWidget* parent = nullptr);
  ~FormWindow() override;

  // The widget of a control: ("Command1", 0) for Command1(0); null if none.
  QWidget* Widget(const std::string& name, int index = -1) const;
  QTimer* Timer(const std::string& name) const;

  // Runs a timer's handler exactly as its tick does, so that tests can advance
  // time instead of waiting for it.
  void Tick(const std::string& timerName);

  // Tests wrap every delivery of a handler, the showing of the model after it
  // included, for instance to time it; the wrapper calls `deliver` once.
  using DeliveryWrapper = std::function<void(const std::function<void()>& deliver)>;
  void WrapDeliveries(DeliveryWrapper wrapper) { wrapDeliveries_ = std::move(wrapper); }

  // Every control, each through the binding of its kind, for the tests'
  // checks and audits.
  const Bindings& Controls() const { return *bindings_; }

  // What the window said last to a screen reader for the pupil to know.
  const Announcer& Messages() const { return *announcer_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void showEvent(QShowEvent* event) override;

 private:
  void OrderFocus();
  void Deliver(const std::function<void()>& handler);
  void ShowModel();
  void SayNewMessages(const QWidget* focusTaken);
  void FocusFirst();

  std::unique_ptr<Bindings> bindings_;
  std::unique_ptr<Announcer> announcer_;
  std::map<const QObject*, Binding*> focusable_;  // by widget
  std::vector<Binding*> tabOrder_;
  Binding* default_ = nullptr;
  bool focusedOnce_ = false;
  DeliveryWrapper wrapDeliveries_;
};

}  // namespace quizcore::window
