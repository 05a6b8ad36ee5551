// A draw and a check of the longest strand, through the real window on the
// offscreen platform: each must stay far below what the pupil can notice.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <string>

#include "form_window.h"
#include "window.h"

namespace {

// The window with the longest strand's length typed and a strand drawn.
struct OpenWindow {
  OpenWindow() : window(stranddrill::WindowTable(form)) {
    window.show();
    auto* length = qobject_cast<QLineEdit*>(window.Widget("Text2"));
    length->setText(QStringLiteral("10000"));
    Draw();
  }

  // "Заново" and its tick, up to the strand on show.
  void Draw() {
    QTest::mouseClick(window.Widget("Command2"), Qt::LeftButton);
    while (window.Timer("Timer1")->isActive()) QApplication::processEvents();
    QApplication::processEvents();
  }

  stranddrill::Form1 form;
  quizcore::window::FormWindow window;
};

void DrawTheLongestStrand(benchmark::State& state) {
  OpenWindow open;
  for (auto _ : state) open.Draw();
  if (open.form.Label2.Caption.size() != 10000) state.SkipWithError("no strand of 10000 drawn");
}
BENCHMARK(DrawTheLongestStrand)->Unit(benchmark::kMillisecond);

void CheckTheLongestStrand(benchmark::State& state) {
  OpenWindow open;
  auto* answer = qobject_cast<QLineEdit*>(open.window.Widget("Text1"));
  answer->setText(QString(10000, QChar(u'Г')));
  QWidget* check = open.window.Widget("Command1");
  for (auto _ : state) {
    QTest::mouseClick(check, Qt::LeftButton);
    QApplication::processEvents();
  }
  if (open.form.Label4.Caption.empty()) state.SkipWithError("no result line shown");
}
BENCHMARK(CheckTheLongestStrand)->Unit(benchmark::kMillisecond);

// The pupil types the last letters of the answer under the longest strand.
void TypeALetterUnderTheLongestStrand(benchmark::State& state) {
  OpenWindow open;
  auto* answer = qobject_cast<QLineEdit*>(open.window.Widget("Text1"));
  answer->setFocus();
  answer->setText(QString(9999, QChar(u'Г')));
  QApplication::processEvents();
  for (auto _ : state) {
    QTest::sendKeyEvent(QTest::Click, answer, static_cast<Qt::Key>(0x0426), QStringLiteral("Ц"),
                        Qt::NoModifier);
    QTest::keyClick(answer, Qt::Key_Backspace);
    QApplication::processEvents();
  }
}
BENCHMARK(TypeALetterUnderTheLongestStrand)->Unit(benchmark::kMillisecond);

}  // namespace
