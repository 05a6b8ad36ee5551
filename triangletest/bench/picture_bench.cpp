// The triangle as the window draws it at start, for the pixel ratios of a
// school lab's screens: the drawing of its image row, which the window turns
// into a pixmap as it opens. Start-up is where a pupil waits, so this must
// stay a small part of it.
#include <benchmark/benchmark.h>

#include <string>
#include <variant>

#include "window.h"

namespace {

using quizcore::window::ImageRow;

const ImageRow* PictureRow(const quizcore::window::Table& table) {
  for (const auto& row : table.Controls) {
    if (const auto* image = std::get_if<ImageRow>(&row); image && image->Name == "Image1")
      return image;
  }
  return nullptr;
}

// The argument is the ratio in hundredths.
void DrawTheTriangle(benchmark::State& state) {
  triangletest::Form1 form;
  const quizcore::window::Table table = triangletest::WindowTable(form);
  const ImageRow* row = PictureRow(table);
  if (row == nullptr || !row->Draw) {
    state.SkipWithError("no drawn picture Image1 in the table");
    return;
  }
  const double ratio = static_cast<double>(state.range(0)) / 100;
  for (auto _ : state) benchmark::DoNotOptimize(row->Draw(ratio));
  state.SetLabel("ratio " + std::to_string(ratio).substr(0, 4));
}
BENCHMARK(DrawTheTriangle)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
