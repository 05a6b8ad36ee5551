/*
 * Keeps a QTimer in step with its model: ShowModel starts, restarts or stops it from Enabled and
 * Interval. A timeout and a call of Tick both reach the row's handler through the same Delivery.
 */
#include "timer_binding.h"

#include "row_problems.h"
#include "row_styling.h"

namespace quizcore::window {

TimerBinding::TimerBinding(const TimerRow& row, QWidget& container, const Delivery& deliver)
    : Binding(RowName(row.Name, row.Index)),
      row_(row),
      model_(*row.Model),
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

void TimerBinding::Check(const TimerRow& row, RowProblems& problems) { problems.RequireModel(row); }

void TimerBinding::ShowModel() {
  if (!model_.Enabled) {
    timer_->stop();
  } else if (!timer_->isActive() || timer_->interval() != QtInterval(model_)) {
    // Reached only when the timer is stopped or its interval changed: start() begins the interval
    // anew, so restarting on every ShowModel would keep pushing the tick back.
    timer_->start(QtInterval(model_));
  }
}

}  // namespace quizcore::window
