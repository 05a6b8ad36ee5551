#include "timer_binding.h"

#include "row_styling.h"

namespace quizcore::window {
namespace {

// Interval 1 means "as soon as the window is idle".
int QtInterval(const quizcore::Timer& model) { return model.Interval <= 1 ? 0 : model.Interval; }

}  // namespace

TimerBinding::TimerBinding(const TimerRow& row, QWidget& container, const Delivery& deliver)
    : Binding(RowName(row.Name, row.Index)),
      row_(row),
      timer_(new QTimer(&container)),
      deliver_(deliver) {
  timer_->setObjectName(ObjectName(row_.Name, row_.Index));
  // Whole-second ticks must not drift: 301 ticks of 1000 ms take 301 s.
  timer_->setTimerType(Qt::PreciseTimer);
  if (row_.OnTimer) {
    QObject::connect(timer_, &QTimer::timeout, timer_,
                     [deliver, handler = row_.OnTimer] { deliver(handler); });
  }
}

void TimerBinding::Tick() {
  if (timer_->isActive() && row_.OnTimer) deliver_(row_.OnTimer);
}

void TimerBinding::Show() {
  const quizcore::Timer& model = *row_.Model;
  if (!model.Enabled) {
    timer_->stop();
  } else if (!timer_->isActive() || timer_->interval() != QtInterval(model)) {
    timer_->start(QtInterval(model));
  }
}

void TimerBinding::CheckShown(ShownCheck& check) const {
  check.Flag("Enabled", timer_->isActive(), row_.Model->Enabled);
  if (timer_->isActive() && row_.Model->Enabled) {
    check.Number("Interval", timer_->interval(), QtInterval(*row_.Model));
  }
}

}  // namespace quizcore::window
