#include "window.h"

namespace triangletest {

using namespace quizcore::window;

namespace {

const Font kTitleFont{.Name = "Palatino Linotype", .Points = 21.75, .Weight = 400, .Charset = 204};

// The run of 21 blanks keeps the title's two lines apart as it was laid out.
const std::u32string kTitle =
    U"Проверка знания прямоугольного" + std::u32string(21, U' ') + U"треугольника";

}  // namespace

// Rows in the order the window creates them. The radical signs and slashes of
// problem 3 are lines among its labels; of two drawn controls that overlap,
// the one listed first lies on top.
// clang-format off
Table WindowTable(Form1& f) {
  auto fixed = [](std::string name, std::string frame, int left, int top, int width,
                  std::u32string caption, int tabIndex) {
    return LabelRow{.Name = std::move(name), .Container = std::move(frame),
                    .At = {.Left = left, .Top = top, .Width = width, .Height = 255},
                    .Caption = std::move(caption), .TabIndex = tabIndex};
  };
  auto result = [](std::string name, int left, int top, int width, int tabIndex,
                   quizcore::Label& model) {
    return LabelRow{.Name = std::move(name), .Container = "Frame5",
                    .At = {.Left = left, .Top = top, .Width = width, .Height = 255},
                    .TabIndex = tabIndex, .Model = &model};
  };
  auto answer = [&f](int index, std::string frame, int left, int top, int width, int tabIndex,
                     std::u32string name) {
    return TextBoxRow{.Name = "Text1", .Index = index, .Container = std::move(frame),
                      .At = {.Left = left, .Top = top, .Width = width, .Height = 285},
                      .TabIndex = tabIndex, .Model = &f.Text1[index],
                      .AccessibleName = std::move(name)};
  };
  auto check = [](std::string name, int top, std::u32string caption, int tabIndex,
                  quizcore::CheckBox& model) {
    return CheckBoxRow{.Name = std::move(name), .Container = "Frame4",
                       .At = {.Left = 120, .Top = top, .Width = 1215, .Height = 255},
                       .Caption = std::move(caption), .TabIndex = tabIndex, .Model = &model};
  };
  auto line = [](std::string name, int x1, int y1, int x2, int y2) {
    return LineRow{.Name = std::move(name), .Container = "Frame3",
                   .X1 = x1, .Y1 = y1, .X2 = x2, .Y2 = y2};
  };
  return {
      .Window = {.Caption = U"Test4", .ClientWidth = 10620, .ClientHeight = 6705,
                 .Border = BorderStyle::FixedSingle, .MaxButton = false, .MinButton = false},
      .Controls = {
          FrameRow{.Name = "Frame5", .At = {.Left = 120, .Top = 5160, .Width = 10335, .Height = 1335},
                   .Caption = U"Результат", .TabIndex = 40},
          result("Label22", 2040, 960, 495, 45, f.Label22),
          result("Label21", 2520, 960, 255, 44, f.Label21),
          result("Label20", 240, 960, 1815, 43, f.Label20),
          result("Label19", 240, 600, 3135, 42, f.Label19),
          result("Label18", 240, 240, 3135, 41, f.Label18),

          FrameRow{.Name = "Frame4", .At = {.Left = 2400, .Top = 3720, .Width = 2895, .Height = 1455},
                   .Caption = U"Решённые задачи", .TabIndex = 35},
          CommandButtonRow{.Name = "Command1", .Container = "Frame4",
                           .At = {.Left = 1440, .Top = 360, .Width = 1215, .Height = 975},
                           .Caption = U"Проверить", .TabIndex = 39, .Model = &f.Command1,
                           .OnClick = [&f] { f.Command1_Click(); }},
          check("Check3", 1080, U"Задача №3", 38, f.Check3),
          check("Check2", 720, U"Задача №2", 37, f.Check2),
          check("Check1", 360, U"Задача №1", 36, f.Check1),

          FrameRow{.Name = "Frame3", .At = {.Left = 5400, .Top = 1920, .Width = 5055, .Height = 2775},
                   .Caption = U"Задача №3", .TabIndex = 13, .Model = &f.Frame3},
          answer(14, "Frame3", 3600, 2280, 495, 30, U"tg B, число под корнем"),
          answer(13, "Frame3", 4320, 1680, 495, 29, U"ctg B, знаменатель"),
          answer(12, "Frame3", 3480, 1680, 495, 28, U"ctg B, число под корнем"),
          answer(11, "Frame3", 3360, 1200, 495, 27, U"значение cos B"),
          answer(10, "Frame3", 4440, 720, 495, 26, U"sin B, знаменатель"),
          answer(9, "Frame3", 3600, 720, 495, 25, U"sin B, число под корнем"),
          answer(8, "Frame3", 1080, 2280, 495, 23, U"ctg A, число под корнем"),
          answer(7, "Frame3", 1800, 1680, 495, 22, U"tg A, знаменатель"),
          answer(6, "Frame3", 960, 1680, 495, 21, U"tg A, число под корнем"),
          answer(5, "Frame3", 720, 1200, 495, 20, U"значение sin A"),
          answer(4, "Frame3", 1920, 720, 495, 15, U"cos A, знаменатель"),
          answer(3, "Frame3", 1080, 720, 495, 14, U"cos A, число под корнем"),
          fixed("Label17", "Frame3", 2640, 1680, 495, U"ctgB=", 34),
          fixed("Label16", "Frame3", 2760, 1200, 495, U"cosB=", 33),
          fixed("Label15", "Frame3", 2760, 720, 495, U"sin\u0412=", 32),
          line("Line34", 3240, 720, 3480, 720),
          line("Line33", 3480, 960, 3480, 720),
          line("Line32", 3600, 600, 3480, 960),
          line("Line31", 4200, 600, 3600, 600),
          line("Line30", 4200, 720, 4200, 600),
          line("Line29", 4440, 600, 4200, 1080),
          line("Line28", 3120, 1680, 3360, 1680),
          line("Line27", 3360, 1920, 3360, 1680),
          line("Line26", 4080, 1560, 3480, 1560),
          line("Line25", 4080, 1680, 4080, 1560),
          line("Line24", 4320, 1560, 4080, 2040),
          line("Line23", 3480, 1560, 3360, 1920),
          fixed("Label14", "Frame3", 2760, 2280, 495, U"tgB=", 31),
          line("Line22", 3240, 2280, 3480, 2280),
          line("Line21", 3480, 2520, 3480, 2280),
          line("Line20", 4200, 2160, 3600, 2160),
          line("Line19", 4200, 2280, 4200, 2160),
          line("Line18", 3600, 2160, 3480, 2520),
          line("Line17", 1080, 2160, 960, 2520),
          line("Line16", 1680, 2280, 1680, 2160),
          line("Line15", 1680, 2160, 1080, 2160),
          line("Line14", 960, 2520, 960, 2280),
          line("Line13", 720, 2280, 960, 2280),
          fixed("Label13", "Frame3", 240, 2280, 495, U"ctg\u0410=", 24),
          line("Line12", 960, 1560, 840, 1920),
          line("Line11", 1800, 1560, 1560, 2040),
          line("Line10", 1560, 1680, 1560, 1560),
          line("Line9", 1560, 1560, 960, 1560),
          line("Line8", 840, 1920, 840, 1680),
          line("Line7", 600, 1680, 840, 1680),
          line("Line6", 1920, 600, 1680, 1080),
          line("Line5", 1680, 720, 1680, 600),
          line("Line4", 1680, 600, 1080, 600),
          line("Line3", 1080, 600, 960, 960),
          line("Line2", 960, 960, 960, 720),
          line("Line1", 720, 720, 960, 720),
          fixed("Label12", "Frame3", 240, 1200, 495, U"sinA=", 19),
          fixed("Label11", "Frame3", 240, 360, 615, U"\u0410=0,5\u0412", 18),
          fixed("Label10", "Frame3", 240, 720, 495, U"cosA=", 17),
          fixed("Label9", "Frame3", 240, 1680, 375, U"tg\u0410=", 16),

          FrameRow{.Name = "Frame2", .At = {.Left = 3840, .Top = 1920, .Width = 1455, .Height = 1695},
                   .Caption = U"Задача №2", .TabIndex = 7, .Model = &f.Frame2},
          answer(2, "Frame2", 600, 1200, 375, 8, U"катет CB, см"),
          fixed("Label8", "Frame2", 1080, 1200, 255, U"см", 12),
          fixed("Label6", "Frame2", 240, 720, 975, U"A\u0412=3 см", 11),
          fixed("Label7", "Frame2", 240, 360, 495, U"B=60", 10),
          fixed("Label5", "Frame2", 240, 1200, 375, U"\u0421\u0412=", 9),

          FrameRow{.Name = "Frame1", .At = {.Left = 2400, .Top = 1920, .Width = 1335, .Height = 1695},
                   .Caption = U"Задача №1", .TabIndex = 1, .Model = &f.Frame1},
          answer(1, "Frame1", 600, 1200, 495, 6, U"значение tg A"),
          answer(0, "Frame1", 480, 720, 495, 4, U"угол B, градусов"),
          fixed("Label4", "Frame1", 240, 1200, 375, U"tg\u0410=", 5),
          fixed("Label3", "Frame1", 240, 720, 255, U"\u0412=", 3),
          fixed("Label2", "Frame1", 240, 360, 495, U"\u0410=45", 2),

          LabelRow{.Name = "Label1", .At = {.Left = 1800, .Top = 240, .Width = 7095, .Height = 1335},
                   .Caption = kTitle, .TabIndex = 0, .TextFont = kTitleFont},
          ImageRow{.Name = "Image1", .At = {.Left = 120, .Top = 2040, .Width = 2040, .Height = 2910},
                   .Picture = ":/triangle.bmp",
                   .AccessibleName = U"Чертёж: прямоугольный треугольник ABC",
                   .AccessibleDescription =
                       U"Прямоугольный треугольник ABC с прямым углом при вершине C: катет AC "
                       U"слева, катет CB внизу, гипотенуза AB. Прямой угол отмечен квадратиком, "
                       U"углы A и B — дугами."},
      }};
}
// clang-format on

}  // namespace triangletest
