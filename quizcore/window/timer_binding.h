#pragma once
// A timer: it runs exactly while its model is enabled, every Interval
// milliseconds (Interval 1: as soon as the window is idle), and each tick
// calls its handler.
#include <QTimer>

#include "binding.h"

namespace quizcore::window {

class TimerBinding final : public Binding {
 public:
  TimerBinding(const TimerRow& row, QWidget& container, const Delivery& deliver);

  // Bound to its model.
  static void Check(const TimerRow& row, RowProblems& problems);

  QWidget* Widget() const override { return nullptr; }
  QTimer& Timer() const { return *timer_; }
  const quizcore::Timer& Model() const { return model_; }

  // The interval the timer runs at for the model's: Interval 1 means "as
  // soon as the window is idle".
  static int QtInterval(const quizcore::Timer& model) {
    return model.Interval <= 1 ? 0 : model.Interval;
  }

  // Runs the handler exactly as a tick does, while the timer runs.
  void Tick();

  void ShowModel() override;

 private:
  TimerRow row_;
  const quizcore::Timer& model_;
  QTimer* timer_;
  Delivery deliver_;
};

template <>
struct BindingFor<TimerRow> {
  using Type = TimerBinding;
};

}  // namespace quizcore::window
