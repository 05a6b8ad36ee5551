/*
 * Describes the window of the right-triangle test as data. WindowTable takes the form and returns
 * the window's properties with one row per control. A row's Model points at a member of the form,
 * the button's row calls Command1_Click on it, and the image's row carries TrianglePicture as a
 * function that supplies its pixels. The rows keep pointers and a reference into the form, so the
 * form must stay alive at the same address while the table is in use. Problem 3's lines are tied
 * to their text boxes by coordinates alone: move a box and its lines have to be moved too.
 */
#include "window.h"  // made by the build from cmake/program_window.h.in

#include "triangle_picture.h"

namespace triangletest {

using namespace quizcore::window;

namespace {

// Both colours have 0xFF as their top byte, and their other three bytes are equal to one another:
// 0x00 here, 0xFF in the paper. The order in which red, green and blue are packed therefore makes
// no difference to the picture. That stops being so for a tinted colour such as 0xFF0000FF, so
// check the byte order that Colours and the window expect before putting one here.
constexpr std::uint32_t kInk = 0xFF000000;
// Goes second in the call to Colours, after the ink. The two constants have the same type, so the
// compiler would accept them the other way round and the triangle would come out white on black.
constexpr std::uint32_t kPaper = 0xFFFFFFFF;

// Triangle ABC in black on white, drawn for the screen's pixel ratio.
DrawnPicture TrianglePicture(double devicePixelRatio) {
  // The raster is made for the ratio passed in, and nothing is kept between calls: a call with
  // another ratio draws the picture afresh. The function needs the ratio alone and touches no form
  // state, which is why WindowTable can hand it over by name as Image1's Draw, with no lambda
  // around it. Its parameter and return type therefore have to go on fitting what that field
  // accepts.
  const picture::Raster raster = picture::DrawTrianglePicture(devicePixelRatio);
  // Width, height and pixels all come from the same raster, so the size always fits the pixel
  // data. The 2040 by 2910 in Image1's row can't stand in for it: those are layout units, like the
  // window's client width of 10620, while the raster's size follows the pixel ratio. The
  // designated fields must stay in the order in which DrawnPicture declares them, or the code
  // won't compile.
  return {
      .Width = raster.Width(), .Height = raster.Height(), .Pixels = raster.Colours(kInk, kPaper)};
}

// Belongs to Label1, the one row that sets TextFont. The title is a single string without a line
// break: 30 characters, 21 blanks and 12 more characters, 63 in all. Where it wraps depends on
// this font and on the label's width of 7095, so a change to the font, the width or the number of
// blanks can shift the break. The title string is built while the program starts, so WindowTable
// must not be called from the initialiser of a static object in another source file, which might
// run earlier.
const Font kTitleFont{.Name = "Palatino Linotype", .Points = 21.75, .Weight = 400};

// The run of 21 blanks keeps the title's two lines apart as it was laid out.
const std::u32string kTitle =
    U"Проверка знания прямоугольного" + std::u32string(21, U' ') + U"треугольника";

}  // namespace

// Rows in the order the window creates them. The radical signs and slashes of
// problem 3 are lines among its labels; of two drawn controls that overlap,
// the one listed first lies on top.
// clang-format off
Table WindowTable(Form1& f) {
  return {
      .Window = {.Caption = U"Test4", .ClientWidth = 10620, .ClientHeight = 6705,
                 .Border = BorderStyle::FixedSingle, .MaxButton = false, .MinButton = false},
      .Controls = {
          FrameRow{.Name = "Frame5", .At = {.Left = 120, .Top = 5160, .Width = 10335, .Height = 1335},
                   .Caption = U"Результат", .TabIndex = 40},
          LabelRow{.Name = "Label22", .Container = "Frame5",
                   .At = {.Left = 2040, .Top = 960, .Width = 495, .Height = 255},
                   .TabIndex = 45, .Model = &f.Label22, .Message = true},
          LabelRow{.Name = "Label21", .Container = "Frame5",
                   .At = {.Left = 2520, .Top = 960, .Width = 255, .Height = 255},
                   .TabIndex = 44, .Model = &f.Label21, .Message = true},
          LabelRow{.Name = "Label20", .Container = "Frame5",
                   .At = {.Left = 240, .Top = 960, .Width = 1815, .Height = 255},
                   .TabIndex = 43, .Model = &f.Label20, .Message = true},
          LabelRow{.Name = "Label19", .Container = "Frame5",
                   .At = {.Left = 240, .Top = 600, .Width = 3135, .Height = 255},
                   .TabIndex = 42, .Model = &f.Label19, .Message = true},
          LabelRow{.Name = "Label18", .Container = "Frame5",
                   .At = {.Left = 240, .Top = 240, .Width = 3135, .Height = 255},
                   .TabIndex = 41, .Model = &f.Label18, .Message = true},

          FrameRow{.Name = "Frame4", .At = {.Left = 2400, .Top = 3720, .Width = 2895, .Height = 1455},
                   .Caption = U"Решённые задачи", .TabIndex = 35},
          CommandButtonRow{.Name = "Command1", .Container = "Frame4",
                           .At = {.Left = 1440, .Top = 360, .Width = 1215, .Height = 975},
                           .Caption = U"Проверить", .TabIndex = 39, .Model = &f.Command1,
                           .OnClick = [&f] { f.Command1_Click(); }},
          CheckBoxRow{.Name = "Check3", .Container = "Frame4",
                      .At = {.Left = 120, .Top = 1080, .Width = 1215, .Height = 255},
                      .Caption = U"Задача №3", .TabIndex = 38, .Model = &f.Check3},
          CheckBoxRow{.Name = "Check2", .Container = "Frame4",
                      .At = {.Left = 120, .Top = 720, .Width = 1215, .Height = 255},
                      .Caption = U"Задача №2", .TabIndex = 37, .Model = &f.Check2},
          CheckBoxRow{.Name = "Check1", .Container = "Frame4",
                      .At = {.Left = 120, .Top = 360, .Width = 1215, .Height = 255},
                      .Caption = U"Задача №1", .TabIndex = 36, .Model = &f.Check1},

          FrameRow{.Name = "Frame3", .At = {.Left = 5400, .Top = 1920, .Width = 5055, .Height = 2775},
                   .Caption = U"Задача №3", .TabIndex = 13, .Model = &f.Frame3},
          TextBoxRow{.Name = "Text1", .Index = 14, .Container = "Frame3",
                     .At = {.Left = 3600, .Top = 2280, .Width = 495, .Height = 285},
                     .TabIndex = 30, .Model = &f.Text1[14], .AccessibleName = U"tg B, число под корнем",
                     .DescribedBy = {"Label11"}},
          TextBoxRow{.Name = "Text1", .Index = 13, .Container = "Frame3",
                     .At = {.Left = 4320, .Top = 1680, .Width = 495, .Height = 285},
                     .TabIndex = 29, .Model = &f.Text1[13], .AccessibleName = U"ctg B, знаменатель",
                     .DescribedBy = {"Label11"}},
          TextBoxRow{.Name = "Text1", .Index = 12, .Container = "Frame3",
                     .At = {.Left = 3480, .Top = 1680, .Width = 495, .Height = 285},
                     .TabIndex = 28, .Model = &f.Text1[12], .AccessibleName = U"ctg B, число под корнем",
                     .DescribedBy = {"Label11"}},
          TextBoxRow{.Name = "Text1", .Index = 11, .Container = "Frame3",
                     .At = {.Left = 3360, .Top = 1200, .Width = 495, .Height = 285},
                     .TabIndex = 27, .Model = &f.Text1[11], .AccessibleName = U"значение cos B",
                     .DescribedBy = {"Label11"}},
          TextBoxRow{.Name = "Text1", .Index = 10, .Container = "Frame3",
                     .At = {.Left = 4440, .Top = 720, .Width = 495, .Height = 285},
                     .TabIndex = 26, .Model = &f.Text1[10], .AccessibleName = U"sin B, знаменатель",
                     .DescribedBy = {"Label11"}},
          TextBoxRow{.Name = "Text1", .Index = 9, .Container = "Frame3",
                     .At = {.Left = 3600, .Top = 720, .Width = 495, .Height = 285},
                     .TabIndex = 25, .Model = &f.Text1[9], .AccessibleName = U"sin B, число под корнем",
                     .DescribedBy = {"Label11"}},
          TextBoxRow{.Name = "Text1", .Index = 8, .Container = "Frame3",
                     .At = {.Left = 1080, .Top = 2280, .Width = 495, .Height = 285},
                     .TabIndex = 23, .Model = &f.Text1[8], .AccessibleName = U"ctg A, число под корнем",
                     .DescribedBy = {"Label11"}},
          TextBoxRow{.Name = "Text1", .Index = 7, .Container = "Frame3",
                     .At = {.Left = 1800, .Top = 1680, .Width = 495, .Height = 285},
                     .TabIndex = 22, .Model = &f.Text1[7], .AccessibleName = U"tg A, знаменатель",
                     .DescribedBy = {"Label11"}},
          TextBoxRow{.Name = "Text1", .Index = 6, .Container = "Frame3",
                     .At = {.Left = 960, .Top = 1680, .Width = 495, .Height = 285},
                     .TabIndex = 21, .Model = &f.Text1[6], .AccessibleName = U"tg A, число под корнем",
                     .DescribedBy = {"Label11"}},
          TextBoxRow{.Name = "Text1", .Index = 5, .Container = "Frame3",
                     .At = {.Left = 720, .Top = 1200, .Width = 495, .Height = 285},
                     .TabIndex = 20, .Model = &f.Text1[5], .AccessibleName = U"значение sin A",
                     .DescribedBy = {"Label11"}},
          TextBoxRow{.Name = "Text1", .Index = 4, .Container = "Frame3",
                     .At = {.Left = 1920, .Top = 720, .Width = 495, .Height = 285},
                     .TabIndex = 15, .Model = &f.Text1[4], .AccessibleName = U"cos A, знаменатель",
                     .DescribedBy = {"Label11"}},
          TextBoxRow{.Name = "Text1", .Index = 3, .Container = "Frame3",
                     .At = {.Left = 1080, .Top = 720, .Width = 495, .Height = 285},
                     .TabIndex = 14, .Model = &f.Text1[3], .AccessibleName = U"cos A, число под корнем",
                     .DescribedBy = {"Label11"}},
          LabelRow{.Name = "Label17", .Container = "Frame3",
                   .At = {.Left = 2640, .Top = 1680, .Width = 495, .Height = 255},
                   .Caption = U"ctgB=", .TabIndex = 34},
          LabelRow{.Name = "Label16", .Container = "Frame3",
                   .At = {.Left = 2760, .Top = 1200, .Width = 495, .Height = 255},
                   .Caption = U"cosB=", .TabIndex = 33},
          LabelRow{.Name = "Label15", .Container = "Frame3",
                   .At = {.Left = 2760, .Top = 720, .Width = 495, .Height = 255},
                   .Caption = U"sin\u0412=", .TabIndex = 32},
          // sin B: the radical sign over Text1(9), the slash before Text1(10).
          LineRow{.Name = "Line34", .Container = "Frame3", .X1 = 3240, .Y1 = 720, .X2 = 3480, .Y2 = 720},
          LineRow{.Name = "Line33", .Container = "Frame3", .X1 = 3480, .Y1 = 960, .X2 = 3480, .Y2 = 720},
          LineRow{.Name = "Line32", .Container = "Frame3", .X1 = 3600, .Y1 = 600, .X2 = 3480, .Y2 = 960},
          LineRow{.Name = "Line31", .Container = "Frame3", .X1 = 4200, .Y1 = 600, .X2 = 3600, .Y2 = 600},
          LineRow{.Name = "Line30", .Container = "Frame3", .X1 = 4200, .Y1 = 720, .X2 = 4200, .Y2 = 600},
          LineRow{.Name = "Line29", .Container = "Frame3", .X1 = 4440, .Y1 = 600, .X2 = 4200, .Y2 = 1080},
          // ctg B: the radical sign over Text1(12), the slash before Text1(13).
          LineRow{.Name = "Line28", .Container = "Frame3", .X1 = 3120, .Y1 = 1680, .X2 = 3360, .Y2 = 1680},
          LineRow{.Name = "Line27", .Container = "Frame3", .X1 = 3360, .Y1 = 1920, .X2 = 3360, .Y2 = 1680},
          LineRow{.Name = "Line26", .Container = "Frame3", .X1 = 4080, .Y1 = 1560, .X2 = 3480, .Y2 = 1560},
          LineRow{.Name = "Line25", .Container = "Frame3", .X1 = 4080, .Y1 = 1680, .X2 = 4080, .Y2 = 1560},
          LineRow{.Name = "Line24", .Container = "Frame3", .X1 = 4320, .Y1 = 1560, .X2 = 4080, .Y2 = 2040},
          LineRow{.Name = "Line23", .Container = "Frame3", .X1 = 3480, .Y1 = 1560, .X2 = 3360, .Y2 = 1920},
          LabelRow{.Name = "Label14", .Container = "Frame3",
                   .At = {.Left = 2760, .Top = 2280, .Width = 495, .Height = 255},
                   .Caption = U"tgB=", .TabIndex = 31},
          // tg B: the radical sign over Text1(14).
          LineRow{.Name = "Line22", .Container = "Frame3", .X1 = 3240, .Y1 = 2280, .X2 = 3480, .Y2 = 2280},
          LineRow{.Name = "Line21", .Container = "Frame3", .X1 = 3480, .Y1 = 2520, .X2 = 3480, .Y2 = 2280},
          LineRow{.Name = "Line20", .Container = "Frame3", .X1 = 4200, .Y1 = 2160, .X2 = 3600, .Y2 = 2160},
          LineRow{.Name = "Line19", .Container = "Frame3", .X1 = 4200, .Y1 = 2280, .X2 = 4200, .Y2 = 2160},
          LineRow{.Name = "Line18", .Container = "Frame3", .X1 = 3600, .Y1 = 2160, .X2 = 3480, .Y2 = 2520},
          // ctg A: the radical sign over Text1(8).
          LineRow{.Name = "Line17", .Container = "Frame3", .X1 = 1080, .Y1 = 2160, .X2 = 960, .Y2 = 2520},
          LineRow{.Name = "Line16", .Container = "Frame3", .X1 = 1680, .Y1 = 2280, .X2 = 1680, .Y2 = 2160},
          LineRow{.Name = "Line15", .Container = "Frame3", .X1 = 1680, .Y1 = 2160, .X2 = 1080, .Y2 = 2160},
          LineRow{.Name = "Line14", .Container = "Frame3", .X1 = 960, .Y1 = 2520, .X2 = 960, .Y2 = 2280},
          LineRow{.Name = "Line13", .Container = "Frame3", .X1 = 720, .Y1 = 2280, .X2 = 960, .Y2 = 2280},
          LabelRow{.Name = "Label13", .Container = "Frame3",
                   .At = {.Left = 240, .Top = 2280, .Width = 495, .Height = 255},
                   .Caption = U"ctg\u0410=", .TabIndex = 24},
          // tg A: the radical sign over Text1(6), the slash before Text1(7).
          LineRow{.Name = "Line12", .Container = "Frame3", .X1 = 960, .Y1 = 1560, .X2 = 840, .Y2 = 1920},
          LineRow{.Name = "Line11", .Container = "Frame3", .X1 = 1800, .Y1 = 1560, .X2 = 1560, .Y2 = 2040},
          LineRow{.Name = "Line10", .Container = "Frame3", .X1 = 1560, .Y1 = 1680, .X2 = 1560, .Y2 = 1560},
          LineRow{.Name = "Line9", .Container = "Frame3", .X1 = 1560, .Y1 = 1560, .X2 = 960, .Y2 = 1560},
          LineRow{.Name = "Line8", .Container = "Frame3", .X1 = 840, .Y1 = 1920, .X2 = 840, .Y2 = 1680},
          LineRow{.Name = "Line7", .Container = "Frame3", .X1 = 600, .Y1 = 1680, .X2 = 840, .Y2 = 1680},
          // cos A: the radical sign over Text1(3), the slash before Text1(4).
          LineRow{.Name = "Line6", .Container = "Frame3", .X1 = 1920, .Y1 = 600, .X2 = 1680, .Y2 = 1080},
          LineRow{.Name = "Line5", .Container = "Frame3", .X1 = 1680, .Y1 = 720, .X2 = 1680, .Y2 = 600},
          LineRow{.Name = "Line4", .Container = "Frame3", .X1 = 1680, .Y1 = 600, .X2 = 1080, .Y2 = 600},
          LineRow{.Name = "Line3", .Container = "Frame3", .X1 = 1080, .Y1 = 600, .X2 = 960, .Y2 = 960},
          LineRow{.Name = "Line2", .Container = "Frame3", .X1 = 960, .Y1 = 960, .X2 = 960, .Y2 = 720},
          LineRow{.Name = "Line1", .Container = "Frame3", .X1 = 720, .Y1 = 720, .X2 = 960, .Y2 = 720},
          LabelRow{.Name = "Label12", .Container = "Frame3",
                   .At = {.Left = 240, .Top = 1200, .Width = 495, .Height = 255},
                   .Caption = U"sinA=", .TabIndex = 19},
          LabelRow{.Name = "Label11", .Container = "Frame3",
                   .At = {.Left = 240, .Top = 360, .Width = 615, .Height = 255},
                   .Caption = U"\u0410=0,5\u0412", .TabIndex = 18},
          LabelRow{.Name = "Label10", .Container = "Frame3",
                   .At = {.Left = 240, .Top = 720, .Width = 495, .Height = 255},
                   .Caption = U"cosA=", .TabIndex = 17},
          LabelRow{.Name = "Label9", .Container = "Frame3",
                   .At = {.Left = 240, .Top = 1680, .Width = 375, .Height = 255},
                   .Caption = U"tg\u0410=", .TabIndex = 16},

          FrameRow{.Name = "Frame2", .At = {.Left = 3840, .Top = 1920, .Width = 1455, .Height = 1695},
                   .Caption = U"Задача №2", .TabIndex = 7, .Model = &f.Frame2},
          TextBoxRow{.Name = "Text1", .Index = 2, .Container = "Frame2",
                     .At = {.Left = 600, .Top = 1200, .Width = 375, .Height = 285},
                     .TabIndex = 8, .Model = &f.Text1[2], .AccessibleName = U"катет CB, см",
                     .DescribedBy = {"Label7", "Label6"}},
          LabelRow{.Name = "Label8", .Container = "Frame2",
                   .At = {.Left = 1080, .Top = 1200, .Width = 255, .Height = 255},
                   .Caption = U"см", .TabIndex = 12},
          LabelRow{.Name = "Label6", .Container = "Frame2",
                   .At = {.Left = 240, .Top = 720, .Width = 975, .Height = 255},
                   .Caption = U"A\u0412=3 см", .TabIndex = 11},
          LabelRow{.Name = "Label7", .Container = "Frame2",
                   .At = {.Left = 240, .Top = 360, .Width = 495, .Height = 255},
                   .Caption = U"B=60", .TabIndex = 10},
          LabelRow{.Name = "Label5", .Container = "Frame2",
                   .At = {.Left = 240, .Top = 1200, .Width = 375, .Height = 255},
                   .Caption = U"\u0421\u0412=", .TabIndex = 9},

          FrameRow{.Name = "Frame1", .At = {.Left = 2400, .Top = 1920, .Width = 1335, .Height = 1695},
                   .Caption = U"Задача №1", .TabIndex = 1, .Model = &f.Frame1},
          TextBoxRow{.Name = "Text1", .Index = 1, .Container = "Frame1",
                     .At = {.Left = 600, .Top = 1200, .Width = 495, .Height = 285},
                     .TabIndex = 6, .Model = &f.Text1[1], .AccessibleName = U"значение tg A",
                     .DescribedBy = {"Label2"}},
          TextBoxRow{.Name = "Text1", .Index = 0, .Container = "Frame1",
                     .At = {.Left = 480, .Top = 720, .Width = 495, .Height = 285},
                     .TabIndex = 4, .Model = &f.Text1[0], .AccessibleName = U"угол B, градусов",
                     .DescribedBy = {"Label2"}},
          LabelRow{.Name = "Label4", .Container = "Frame1",
                   .At = {.Left = 240, .Top = 1200, .Width = 375, .Height = 255},
                   .Caption = U"tg\u0410=", .TabIndex = 5},
          LabelRow{.Name = "Label3", .Container = "Frame1",
                   .At = {.Left = 240, .Top = 720, .Width = 255, .Height = 255},
                   .Caption = U"\u0412=", .TabIndex = 3},
          LabelRow{.Name = "Label2", .Container = "Frame1",
                   .At = {.Left = 240, .Top = 360, .Width = 495, .Height = 255},
                   .Caption = U"\u0410=45", .TabIndex = 2},

          LabelRow{.Name = "Label1", .At = {.Left = 1800, .Top = 240, .Width = 7095, .Height = 1335},
                   .Caption = kTitle, .TabIndex = 0, .TextFont = kTitleFont},
          ImageRow{.Name = "Image1", .At = {.Left = 120, .Top = 2040, .Width = 2040, .Height = 2910},
                   .Draw = TrianglePicture,
                   .AccessibleName = U"Чертёж: прямоугольный треугольник ABC",
                   .AccessibleDescription =
                       U"Прямоугольный треугольник ABC с прямым углом при вершине C: катет AC "
                       U"слева, катет CB внизу, гипотенуза AB. Прямой угол отмечен квадратиком, "
                       U"углы A и B — дугами."},
      }};
}
// clang-format on

}  // namespace triangletest
