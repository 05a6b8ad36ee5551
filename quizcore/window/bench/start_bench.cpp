// The steps of a program's start that are the layer's own: Qt's Russian
// texts, the window icon, a caption fitted to its box (with room, too wide,
// spaced over columns), and a table of many labels checked and built into a
// window, with frames and text boxes too.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "application.h"
#include "caption_fit.h"
#include "fonts.h"
#include "form_window.h"
#include "table_check.h"
#include "window_icon.h"

namespace quizcore::window {
namespace {

void PrepareApplicationStep(benchmark::State& state) {
  for (auto _ : state) PrepareApplication();
}
// Each run installs one more translator, so the runs are few.
BENCHMARK(PrepareApplicationStep)->Iterations(200);

// The icon's six bare pictures, as the programs carry them.
void WindowIconStep(benchmark::State& state) {
  QTemporaryDir folder;
  for (const int size : {16, 24, 32, 48, 64, 128}) {
    QFile picture(folder.filePath(QString::number(size) + QStringLiteral(".argb")));
    if (!picture.open(QIODevice::WriteOnly) ||
        picture.write(QByteArray(size * size * 4, '\x7f')) != size * size * 4)
      state.SkipWithError("cannot write the pictures");
  }
  for (auto _ : state) benchmark::DoNotOptimize(WindowIcon(folder.path()));
}
BENCHMARK(WindowIconStep);

struct FitCase {
  std::u32string caption;
  int width, height;  // pixels
};

void FitCaptionStep(benchmark::State& state, const FitCase& fit) {
  QLabel device;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        FitCaption(fit.caption, DefaultFont(), QSize(fit.width, fit.height), &device));
  }
}
BENCHMARK_CAPTURE(FitCaptionStep, with_room, FitCase{U"Задача №3 решена на", 200, 17});
BENCHMARK_CAPTURE(FitCaptionStep, too_wide, FitCase{U"(НЕ А) И (НЕ В) И (НЕ С)", 121, 17});
BENCHMARK_CAPTURE(FitCaptionStep, spaced,
                  FitCase{U"  A   B   C   ((НЕ A)  И В) ИЛИ С     (НЕ А) И (НЕ В) И (НЕ С)", 600,
                          17});
BENCHMARK_CAPTURE(FitCaptionStep, three_lines,
                  FitCase{U"Количество тимина- 59 нуклеотидов, что составляет 3.46% от всех "
                          U"нуклеотидов ДНК. Найдите количество других нуклеотидов.",
                          300, 60});

// A table of `labels` labels with short captions, as the programs' windows
// have.
Table LabelsTable(int labels) {
  Table table{.Window = {.Caption = U"Проба", .ClientWidth = 9000, .ClientHeight = 9000}};
  for (int i = 0; i < labels; ++i) {
    table.Controls.push_back(
        LabelRow{.Name = "Label1",
                 .Index = i,
                 .At = {.Left = 120, .Top = 120 + 200 * i, .Width = 3000, .Height = 195},
                 .Caption = U"Количество гуанина= " + std::u32string(1, U'0' + i % 10),
                 .TabIndex = i});
  }
  return table;
}

// Every program checks its table before it builds its window.
void CheckTableStep(benchmark::State& state) {
  const Table table = LabelsTable(static_cast<int>(state.range(0)));
  if (const auto problems = TableProblems(table); !problems.empty())
    state.SkipWithError(problems.front().c_str());
  for (auto _ : state) benchmark::DoNotOptimize(TableProblems(table));
}
BENCHMARK(CheckTableStep)->Arg(10)->Arg(40);

// Each label is fitted once.
void BuildWindowStep(benchmark::State& state) {
  const Table table = LabelsTable(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    FormWindow window(table);
    benchmark::DoNotOptimize(window.Widget("Label1", 0));
  }
}
BENCHMARK(BuildWindowStep)->Arg(10)->Arg(40);

// The labels in a frame, beside as many text boxes, as the truth table's
// window has them.
void BuildFramedWindowStep(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<quizcore::TextBox> boxes(static_cast<std::size_t>(count));
  Table table = LabelsTable(count);
  table.Controls.insert(table.Controls.begin(),
                        FrameRow{.Name = "Frame1",
                                 .At = {.Left = 60, .Top = 0, .Width = 3200, .Height = 8800},
                                 .Caption = U"Задача №1",
                                 .TabIndex = count});
  for (Row& row : table.Controls) {
    if (auto* label = std::get_if<LabelRow>(&row)) label->Container = "Frame1";
  }
  for (int i = 0; i < count; ++i) {
    table.Controls.push_back(
        TextBoxRow{.Name = "Text1",
                   .Index = i,
                   .At = {.Left = 3600, .Top = 120 + 200 * i, .Width = 495, .Height = 195},
                   .TabIndex = count + 1 + i,
                   .Model = &boxes[static_cast<std::size_t>(i)],
                   .AccessibleName = U"ответ"});
  }
  if (const auto problems = TableProblems(table); !problems.empty())
    state.SkipWithError(problems.front().c_str());
  for (auto _ : state) {
    FormWindow window(table);
    benchmark::DoNotOptimize(window.Widget("Text1", 0));
  }
}
BENCHMARK(BuildFramedWindowStep)->Arg(10)->Arg(40);

}  // namespace
}  // namespace quizcore::window
