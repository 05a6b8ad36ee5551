// The steps of a program's start that are the layer's own: Qt's Russian
// texts, a caption fitted to its box (with room, too wide, spaced over
// columns), and a table of many labels checked and built into a window.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLabel>
#include <memory>
#include <string>
#include <vector>

#include "application.h"
#include "caption_fit.h"
#include "fonts.h"
#include "form_window.h"
#include "table_check.h"

namespace quizcore::window {
namespace {

void PrepareApplicationStep(benchmark::State& state) {
  for (auto _ : state) PrepareApplication();
}
// Each run installs one more translator, so the runs are few.
BENCHMARK(PrepareApplicationStep)->Iterations(200);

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

}  // namespace
}  // namespace quizcore::window
