// The right-triangle test's window on the offscreen platform as it opens:
// every control's caption and font, the focus order as a screen reader hears
// it, the radical signs over their boxes and drawn on a grab of the window,
// the picture and what a screen reader is told.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QRect>
#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "form.h"
#include "form_window_test.h"
#include "window.h"
#include "window_probe.h"

namespace triangletest {
namespace {

using namespace quizcore::window::checks;

constexpr int kTwipsPerPixel = 15;

const QString kTitle = QStringLiteral("Проверка знания прямоугольного") +
                       QString(21, QLatin1Char(' ')) + QStringLiteral("треугольника");

// Every control but the lines, as the window opens.
// clang-format off
const std::vector<ShownControl> kControls = {
    {"Frame5", -1, "Результат"},
    {"Label22", -1, "", false},
    {"Label21", -1, "%", false},
    {"Label20", -1, "Задача №3 решена на", false},
    {"Label19", -1, ""},
    {"Label18", -1, ""},
    {"Frame4", -1, "Решённые задачи"},
    {"Command1", -1, "Проверить"},
    {"Check3", -1, "Задача №3"},
    {"Check2", -1, "Задача №2"},
    {"Check1", -1, "Задача №1"},
    {"Frame3", -1, "Задача №3"},
    {"Text1", 14, ""},
    {"Text1", 13, ""},
    {"Text1", 12, ""},
    {"Text1", 11, ""},
    {"Text1", 10, ""},
    {"Text1", 9, ""},
    {"Text1", 8, ""},
    {"Text1", 7, ""},
    {"Text1", 6, ""},
    {"Text1", 5, ""},
    {"Text1", 4, ""},
    {"Text1", 3, ""},
    {"Label17", -1, "ctgB="},
    {"Label16", -1, "cosB="},
    {"Label15", -1, "sin\u0412="},
    {"Label14", -1, "tgB="},
    {"Label13", -1, "ctg\u0410="},
    {"Label12", -1, "sinA="},
    {"Label11", -1, "\u0410=0,5\u0412"},
    {"Label10", -1, "cosA="},
    {"Label9", -1, "tg\u0410="},
    {"Frame2", -1, "Задача №2"},
    {"Text1", 2, ""},
    {"Label8", -1, "\u0441\u043c"},
    {"Label6", -1, "A\u0412=3 \u0441\u043c"},
    {"Label7", -1, "B=60"},
    {"Label5", -1, "\u0421\u0412="},
    {"Frame1", -1, "Задача №1"},
    {"Text1", 1, ""},
    {"Text1", 0, ""},
    {"Label4", -1, "tg\u0410="},
    {"Label3", -1, "\u0412="},
    {"Label2", -1, "\u0410=45"},
    {"Label1", -1, kTitle},
    {"Image1", -1, ""},
};
// clang-format on

// A radical sign is five strokes placed from the Left and Top of the box
// under it, and a slash before the denominator box follows it.
struct Stroke {
  std::string line;
  int x1, y1, x2, y2;
};

struct Radical {
  int box;                           // the Text1 under the sign
  std::array<const char*, 6> lines;  // lead-in, down, up, bar, end tick, slash
  int denominator;                   // the Text1 after the slash, -1 for none
};

const std::vector<Radical> kRadicals = {
    {3, {"Line1", "Line2", "Line3", "Line4", "Line5", "Line6"}, 4},
    {6, {"Line7", "Line8", "Line12", "Line9", "Line10", "Line11"}, 7},
    {8, {"Line13", "Line14", "Line17", "Line15", "Line16", nullptr}, -1},
    {9, {"Line34", "Line33", "Line32", "Line31", "Line30", "Line29"}, 10},
    {12, {"Line28", "Line27", "Line23", "Line26", "Line25", "Line24"}, 13},
    {14, {"Line22", "Line21", "Line18", "Line20", "Line19", nullptr}, -1},
};

// The strokes of a sign over a box whose top left corner is at (bx, by) twips.
std::vector<Stroke> StrokesOver(const Radical& r, int bx, int by) {
  const std::array<std::array<int, 4>, 6> ends = {{
      {bx - 360, by, bx - 120, by},
      {bx - 120, by + 240, bx - 120, by},
      {bx, by - 120, bx - 120, by + 240},
      {bx + 600, by - 120, bx, by - 120},
      {bx + 600, by, bx + 600, by - 120},
      {bx + 840, by - 120, bx + 600, by + 360},
  }};
  std::vector<Stroke> strokes;
  for (std::size_t i = 0; i < ends.size(); ++i) {
    if (r.lines[i] == nullptr) continue;
    strokes.push_back({r.lines[i], ends[i][0], ends[i][1], ends[i][2], ends[i][3]});
  }
  return strokes;
}

// The installed family, without the foundry fontconfig may add ("P052 [UKWN]").
QString InstalledFamily(const QFont& font) {
  return QFontInfo(font).family().section(QStringLiteral(" ["), 0, 0);
}

class TriangleWindowLayout : public quizcore::window::checks::FormWindowTest<Form1> {
 protected:
  QRect PixelBox(const std::string& name, int index = -1) { return Get(name, index)->geometry(); }

  // Every stroke where the rule puts it over its box as the window shows the box.
  std::vector<Stroke> Strokes() {
    std::vector<Stroke> strokes;
    for (const Radical& r : kRadicals) {
      const QPoint at = GeometryInTwips(*Get("Text1", r.box)).topLeft();
      for (const Stroke& s : StrokesOver(r, at.x(), at.y())) strokes.push_back(s);
    }
    return strokes;
  }
};

// Where each control stands, in its frame, the layout audit checks against
// the table at every scale.
TEST_F(TriangleWindowLayout, FixedWindowWithItsTitle) {
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("Test4"));
  EXPECT_EQ(window_->minimumSize(), window_->maximumSize());
  EXPECT_FALSE(window_->windowFlags() &
               (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
}

TEST_F(TriangleWindowLayout, EveryControlShowsItsCaption) {
  quizcore::window::checks::ExpectShown(*window_, kControls);
}

TEST_F(TriangleWindowLayout, TitleRunsItsBlanksInPalatinoAndTheRestInTheDefaultFont) {
  ASSERT_EQ(Shown("Label1").size(), 63);
  EXPECT_EQ(Shown("Label1").count(QLatin1Char(' ')), 23);  // two between words, then 21
  const QFont title = Get("Label1")->font();
  EXPECT_EQ(InstalledFamily(title), QStringLiteral("P052"));
  EXPECT_DOUBLE_EQ(title.pointSizeF(), 21.75);
  EXPECT_EQ(title.weight(), QFont::Normal);
  EXPECT_FALSE(title.italic());

  for (const ShownControl& c : kControls) {
    if (c.Name == "Label1" || c.Name == "Image1") continue;
    SCOPED_TRACE(c.Name + "(" + std::to_string(c.Index) + ")");
    const QFont font = Get(c.Name, c.Index)->font();
    EXPECT_EQ(InstalledFamily(font), QStringLiteral("Liberation Sans"));
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 8);
    EXPECT_EQ(font.weight(), QFont::Normal);
  }
}

// Problems 1, 2 and 3 box by box, then the three checks and the button.
const std::vector<QString> kStops = {
    "угол B, градусов",
    "значение tg A",
    "катет CB, см",
    "cos A, число под корнем",
    "cos A, знаменатель",
    "значение sin A",
    "tg A, число под корнем",
    "tg A, знаменатель",
    "ctg A, число под корнем",
    "sin B, число под корнем",
    "sin B, знаменатель",
    "значение cos B",
    "ctg B, число под корнем",
    "ctg B, знаменатель",
    "tg B, число под корнем",
    "Задача №1",
    "Задача №2",
    "Задача №3",
    "Проверить",
};

TEST_F(TriangleWindowLayout, FocusStartsInTheFirstBoxAndTabsThroughBoxesThenChecksAndButton) {
  EXPECT_EQ(FocusedName(), "Text1(0)");
  EXPECT_EQ(TabCycle(*window_), kStops);
  EXPECT_EQ(TabCycle(*window_, false), ReversedCycle(kStops));
}

// The lines are checked against the rule that places a radical sign over the
// box the window shows, not against their own list of coordinates.
TEST_F(TriangleWindowLayout, RadicalSignsAndSlashesStandOverTheirBoxes) {
  QSet<QString> names;
  for (const Stroke& s : Strokes()) {
    SCOPED_TRACE(s.line);
    names.insert(QString::fromStdString(s.line));
    QWidget* line = Get(s.line);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->parentWidget(), Get("Frame3"));
    // The line's box holds both end pixels.
    const QRect box(std::min(s.x1, s.x2) / kTwipsPerPixel, std::min(s.y1, s.y2) / kTwipsPerPixel,
                    std::abs(s.x1 - s.x2) / kTwipsPerPixel + 1,
                    std::abs(s.y1 - s.y2) / kTwipsPerPixel + 1);
    EXPECT_EQ(line->geometry(), box);
  }
  EXPECT_EQ(names.size(), 34);
  for (int i = 1; i <= 34; ++i) EXPECT_TRUE(names.contains(QStringLiteral("Line%1").arg(i))) << i;

  // A denominator box stands right after its slash, on the line of the sign's box.
  for (const Radical& r : kRadicals) {
    if (r.denominator < 0) continue;
    SCOPED_TRACE(r.box);
    EXPECT_EQ(GeometryInTwips(*Get("Text1", r.denominator)).topLeft(),
              GeometryInTwips(*Get("Text1", r.box)).topLeft() + QPoint(840, 0));
  }
}

// Read off a grab of the whole window: every stroke is drawn in ink from end
// to end, and inside problem 3 nothing else is drawn in ink but the labels'
// captions and the boxes.
TEST_F(TriangleWindowLayout, GrabShowsEachStrokeWhereItsCoordinatesSayAndNoOtherInk) {
  const QImage shot = window_->grab().toImage();
  ASSERT_EQ(shot.size(), window_->size());
  QWidget* frame = Get("Frame3");
  const QPoint origin = frame->mapTo(window_.get(), QPoint(0, 0));
  const QColor ink = Get("Line1")->palette().color(QPalette::WindowText);
  auto inked = [&](int x, int y) { return shot.pixelColor(origin + QPoint(x, y)) == ink; };

  // Labels lie over the first pixel of a few lead-ins; boxes cover nothing.
  std::vector<QRect> covered;
  for (const ShownControl& c : kControls) {
    if (Get(c.Name, c.Index)->parentWidget() == frame) covered.push_back(PixelBox(c.Name, c.Index));
  }
  auto isCovered = [&](QPoint p) {
    return std::any_of(covered.begin(), covered.end(),
                       [p](const QRect& r) { return r.contains(p); });
  };

  std::vector<std::vector<bool>> nearStroke(frame->width(), std::vector<bool>(frame->height()));
  for (const Stroke& s : Strokes()) {
    SCOPED_TRACE(s.line);
    const double x1 = double(s.x1) / kTwipsPerPixel, y1 = double(s.y1) / kTwipsPerPixel;
    const double x2 = double(s.x2) / kTwipsPerPixel, y2 = double(s.y2) / kTwipsPerPixel;
    const int steps = static_cast<int>(std::max(std::abs(x2 - x1), std::abs(y2 - y1)));
    const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
    // A slanting one-pixel line may round its minor axis either way; a level
    // or upright one lies exactly on its pixels.
    const bool slanting = x1 != x2 && y1 != y2;
    const QPoint across = !slanting ? QPoint(0, 0) : steep ? QPoint(1, 0) : QPoint(0, 1);
    for (int i = 0; i <= steps; ++i) {
      const double x = x1 + (x2 - x1) * i / steps, y = y1 + (y2 - y1) * i / steps;
      const QPoint p(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
      for (const QPoint q : {p - across, p, p + across}) nearStroke[q.x()][q.y()] = true;
      if (isCovered(p)) continue;
      const bool drawn = inked(p.x(), p.y()) || inked((p + across).x(), (p + across).y()) ||
                         inked((p - across).x(), (p - across).y());
      EXPECT_TRUE(drawn) << "no ink at " << p.x() << "," << p.y();
    }
  }

  // Below the frame's caption and inside its border.
  for (int y = 20; y < frame->height() - 2; ++y) {
    for (int x = 2; x < frame->width() - 2; ++x) {
      if (!inked(x, y) || nearStroke[x][y] || isCovered(QPoint(x, y))) continue;
      ADD_FAILURE() << "stray ink in Frame3 at " << x << "," << y;
    }
  }
}

// The picture at its natural size, unstretched, pixel for pixel as the
// delivered bitmap, inside a single border.
TEST_F(TriangleWindowLayout, PictureShowsTheDeliveredBitmapInsideASingleBorder) {
  const QImage delivered(QStringLiteral(TRIANGLE_BMP));
  ASSERT_EQ(delivered.size(), QSize(132, 190));
  auto* image = Get<QLabel>("Image1");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->pixmap().size(), QSize(132, 190));

  const QImage shown = image->grab().toImage();
  ASSERT_EQ(shown.size(), QSize(136, 194));
  int differing = 0;
  for (int y = 0; y < 190; ++y) {
    for (int x = 0; x < 132; ++x) {
      if (shown.pixelColor(x + 2, y + 2) != delivered.pixelColor(x, y)) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
  const QColor border = shown.pixelColor(0, 0);
  EXPECT_NE(border, QColor(Qt::white));
  for (int x = 0; x < shown.width(); ++x) {
    EXPECT_EQ(shown.pixelColor(x, 0), border);
    EXPECT_EQ(shown.pixelColor(x, shown.height() - 1), border);
  }
  for (int y = 0; y < shown.height(); ++y) {
    EXPECT_EQ(shown.pixelColor(0, y), border);
    EXPECT_EQ(shown.pixelColor(shown.width() - 1, y), border);
  }
}

TEST_F(TriangleWindowLayout, ScreenReadersGetEveryVisibleControlWithRoleAndCaption) {
  struct Case {
    std::string name;
    int index;
    QAccessible::Role role;
    QString accessibleName;
  };
  std::vector<Case> cases = {
      {"Frame1", -1, QAccessible::Grouping, "Задача №1"},
      {"Frame2", -1, QAccessible::Grouping, "Задача №2"},
      {"Frame3", -1, QAccessible::Grouping, "Задача №3"},
      {"Frame4", -1, QAccessible::Grouping, "Решённые задачи"},
      {"Frame5", -1, QAccessible::Grouping, "Результат"},
      {"Check1", -1, QAccessible::CheckBox, "Задача №1"},
      {"Check2", -1, QAccessible::CheckBox, "Задача №2"},
      {"Check3", -1, QAccessible::CheckBox, "Задача №3"},
      {"Command1", -1, QAccessible::Button, "Проверить"},
      {"Image1", -1, QAccessible::Graphic, "Чертёж: прямоугольный треугольник ABC"},
      {"Text1", 0, QAccessible::EditableText, "угол B, градусов"},
      {"Text1", 1, QAccessible::EditableText, "значение tg A"},
      {"Text1", 2, QAccessible::EditableText, "катет CB, см"},
      {"Text1", 3, QAccessible::EditableText, "cos A, число под корнем"},
      {"Text1", 4, QAccessible::EditableText, "cos A, знаменатель"},
      {"Text1", 5, QAccessible::EditableText, "значение sin A"},
      {"Text1", 6, QAccessible::EditableText, "tg A, число под корнем"},
      {"Text1", 7, QAccessible::EditableText, "tg A, знаменатель"},
      {"Text1", 8, QAccessible::EditableText, "ctg A, число под корнем"},
      {"Text1", 9, QAccessible::EditableText, "sin B, число под корнем"},
      {"Text1", 10, QAccessible::EditableText, "sin B, знаменатель"},
      {"Text1", 11, QAccessible::EditableText, "значение cos B"},
      {"Text1", 12, QAccessible::EditableText, "ctg B, число под корнем"},
      {"Text1", 13, QAccessible::EditableText, "ctg B, знаменатель"},
      {"Text1", 14, QAccessible::EditableText, "tg B, число под корнем"},
  };
  // Every label reads its caption, the empty result lines too.
  for (const ShownControl& c : kControls) {
    if (c.Name.starts_with("Label"))
      cases.push_back({c.Name, -1, QAccessible::StaticText, c.Caption});
  }
  // The strokes are drawing: unnamed, not read as the caption of Frame3.
  for (const Stroke& s : Strokes()) cases.push_back({s.line, -1, QAccessible::Separator, ""});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + "(" + std::to_string(c.index) + ")");
    EXPECT_EQ(AccessibleRole(*Get(c.name, c.index)), c.role);
    EXPECT_EQ(AccessibleName(*Get(c.name, c.index)), c.accessibleName);
  }
  const QString description =
      QAccessible::queryAccessibleInterface(Get("Image1"))->text(QAccessible::Description);
  EXPECT_TRUE(description.startsWith(
      QStringLiteral("Прямоугольный треугольник ABC с прямым углом при вершине C")))
      << description.toStdString();
}

}  // namespace
}  // namespace triangletest
