// How closely the drill's clock keeps real time: a drill is started with real
// clicks on the offscreen platform and the test waits for the clock to have
// counted down a number of ticks. "late_ms" is how far the last tick came
// after the whole seconds it stands for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include "form.h"
#include "form_window.h"
#include "values.h"
#include "window.h"

namespace {

void DrillClockAgainstRealTime(benchmark::State& state) {
  const int ticks = static_cast<int>(state.range(0));
  for (auto _ : state) {
    arithdrill::Form1 form;
    quizcore::window::FormWindow window(arithdrill::WindowTable(form));
    window.show();
    QElapsedTimer clock;
    QTest::mouseClick(window.Widget("Command1"), Qt::LeftButton);
    clock.start();
    // The clock starts at "5" and "0": tick 1 writes 59 seconds, tick k 60 - k.
    const std::u32string last = quizcore::PlainText(60 - ticks);
    while (form.Label4.Caption != last) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double late = clock.nsecsElapsed() / 1e6 - ticks * 1000.0;
    state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    state.counters["late_ms"] = late;
  }
}
BENCHMARK(DrillClockAgainstRealTime)->Arg(10)->Arg(30)->Iterations(1)->UseManualTime();

}  // namespace
