// How the cost of one key press and of "Пуск" grows with the strand, through
// the real window on the offscreen platform: both should grow linearly.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include "form_window.h"
#include "window.h"

namespace {

struct OpenWindow {
  explicit OpenWindow(std::size_t letters) : window(dna_builder::WindowTable(form)) {
    form.Label1.Caption.assign(letters, U'Ц');
    window.show();
    button = window.Widget("Command1", 0);
    button->setFocus();
  }
  dna_builder::Form1 form;
  quizcore::window::FormWindow window;
  QWidget* button = nullptr;
};

void KeyPressOnALongStrand(benchmark::State& state) {
  OpenWindow open(static_cast<std::size_t>(state.range(0)));
  QTest::mouseClick(open.window.Widget("Command2"), Qt::LeftButton);  // derived strands as long
  open.button->setFocus();
  for (auto _ : state) {
    QTest::sendKeyEvent(QTest::Press, open.button, static_cast<Qt::Key>(0x0410),
                        QStringLiteral("А"), Qt::NoModifier);
    QTest::keyClick(open.button, Qt::Key_Backspace);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(KeyPressOnALongStrand)->RangeMultiplier(10)->Range(1000, 100000)->Complexity();

void StartOnALongStrand(benchmark::State& state) {
  OpenWindow open(static_cast<std::size_t>(state.range(0)));
  QWidget* start = open.window.Widget("Command2");
  for (auto _ : state) QTest::mouseClick(start, Qt::LeftButton);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(StartOnALongStrand)->RangeMultiplier(10)->Range(1000, 100000)->Complexity();

}  // namespace
