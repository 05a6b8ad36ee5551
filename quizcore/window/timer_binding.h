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

  QWidget* Widget() const override { return nullptr; }
  QTimer& Timer() const { return *timer_; }
  const quizcore::Timer& Model() const { return *row_.Model; }

  // Runs the handler exactly as a tick does, while the timer runs.
  void Tick();

  void Show() override;
  void CheckShown(ShownCheck& check) const override;

 private:
  TimerRow row_;
  QTimer* timer_;
  Delivery deliver_;
};

template <>
struct BindingFor<TimerRow> {
  using Type = TimerBinding;
};

}  // namespace quizcore::window
