// The truth-table test's window on the offscreen platform: its controls and
// grid as laid out, fonts, the focus and Tab order, what a screen reader is
// told, and whole passes with real keys and clicks.
#include "window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "form.h"
#include "form_window.h"
#include "form_window_test.h"
#include "window_probe.h"

namespace truthtable {
namespace {

using namespace quizcore::window::testing;

// The header as stored: Latin A, B, C in the first three heads and in "(НЕ A)"
// of the first formula, Cyrillic letters everywhere else.
const QString kHeader = QString::fromUtf16(
    u"  A   B   C   ((\u041D\u0415 A)  \u0418 \u0412) \u0418\u041B\u0418 \u0421     "
    u"(\u041D\u0415 \u0410) \u0418 (\u041D\u0415 \u0412) \u0418 (\u041D\u0415 \u0421)      "
    u"\u0410 \u0418\u041B\u0418  \u0412 \u0418\u041B\u0418 \u0421        \u041D\u0415 \u0412      "
    u"(\u041D\u0415 \u0410) \u0418 \u0410      \u0412 \u0418\u041B\u0418 (\u041D\u0415 \u0412)");

// Left and width of each formula's cells, and the top of each row.
struct CellColumn {
  int Left;
  int Width;
};
constexpr std::array<CellColumn, 6> kCellColumns = {
    {{1320, 615}, {3240, 615}, {5040, 615}, {6240, 495}, {7080, 615}, {8280, 615}}};
constexpr std::array<int, 8> kRowTops = {1920, 2400, 2880, 3360, 3840, 4320, 4800, 5280};

// The right value of every cell, row by row, formula columns 0 to 5 across.
const std::array<QString, 8> kRightByRow = {
    "ИЛИЛЛИ", "ИЛИЛЛИ", "ИЛИИЛИ", "ИЛИИЛИ", "ЛЛИЛЛИ", "ИЛИЛЛИ", "ЛЛИИЛИ", "ЛИЛИЛИ",
};

QString RightValue(int cell) { return kRightByRow[cell % 8].mid(cell / 8, 1); }

// Every control but the lines, in the order the window creates them.
const std::vector<ExpectedControl>& Opening() {
  static const std::vector<ExpectedControl> rows = [] {
    std::vector<ExpectedControl> r = {{"Command1", -1, 120, 5760, 1935, 615, "Проверка"}};
    for (int i = 47; i >= 0; --i) {
      const CellColumn& column = kCellColumns[i / 8];
      r.push_back({"Text1", i, column.Left, kRowTops[i % 8], column.Width, 285, ""});
    }
    const std::vector<ExpectedControl> labels = {
        {"Label8", -1, 2640, 5880, 1335, 255, "Ваш результат :", false},
        {"Label9", -1, 4800, 5880, 255, 255, "%", false},
        {"Label10", -1, 4200, 5880, 495, 255, "", false},
        {"Label3", 0, 120, 1920, 735, 255, "  И  И   И "},
        {"Label3", 1, 120, 2400, 735, 255, "  Л  И   И"},
        {"Label3", 2, 120, 2880, 735, 255, "  И  Л   И"},
        {"Label3", 3, 120, 3360, 735, 255, "  Л  Л   И"},
        {"Label3", 4, 120, 3840, 735, 255, "  И  И   Л"},
        {"Label3", 5, 120, 4320, 735, 255, "  Л  И   Л"},
        {"Label3", 6, 120, 4800, 735, 255, "  И  Л   Л"},
        {"Label3", 7, 120, 5280, 735, 255, "  Л  Л   Л"},
        {"Label1", -1, 3360, 360, 3135, 615, "Логический тест."},
        {"Label2", -1, 120, 1440, 9015, 255, kHeader},
    };
    r.insert(r.end(), labels.begin(), labels.end());
    return r;
  }();
  return rows;
}

struct ExpectedLine {
  std::string Name;
  int Index;
  int X1, Y1, X2, Y2;  // twips
};

const std::vector<ExpectedLine> kLines = {
    {"Line1", -1, 120, 1320, 9240, 1320}, {"Line8", 2, 120, 1800, 9240, 1800},
    {"Line6", 0, 120, 1800, 2760, 1800},  {"Line6", 1, 120, 2280, 9240, 2280},
    {"Line6", 2, 120, 2760, 9240, 2760},  {"Line7", 0, 120, 3240, 9240, 3240},
    {"Line8", 0, 120, 3720, 9240, 3720},  {"Line6", 4, 120, 4200, 9240, 4200},
    {"Line6", 3, 120, 4680, 9240, 4680},  {"Line7", 1, 120, 5160, 9240, 5160},
    {"Line8", 1, 120, 5640, 9240, 5640},  {"Line2", -1, 120, 1320, 120, 5640},
    {"Line3", -1, 360, 1320, 360, 5640},  {"Line4", -1, 600, 1440, 600, 5640},
    {"Line5", -1, 840, 1320, 840, 5640},  {"Line9", 0, 2520, 1320, 2520, 5640},
    {"Line9", 1, 4560, 1320, 4560, 5640}, {"Line9", 2, 6120, 1320, 6120, 5640},
    {"Line9", 3, 6840, 1320, 6840, 5640}, {"Line9", 4, 7920, 1320, 7920, 5640},
    {"Line9", 5, 9240, 1320, 9240, 5640},
};

// All 83 controls in the order the window creates them.
const std::vector<QString> kStoredOrder = [] {
  std::vector<QString> names = {"Command1"};
  for (int i = 47; i >= 0; --i) names.push_back(QString("Text1(%1)").arg(i));
  for (const char* name : {"Label8",   "Label9",   "Label10",  "Line9(5)", "Line9(4)", "Line9(3)",
                           "Line9(2)", "Line9(1)", "Line6(4)", "Line6(3)", "Line7(1)", "Line8(1)",
                           "Line6(1)", "Line6(2)", "Line7(0)", "Line8(0)", "Line9(0)", "Line8(2)",
                           "Line2",    "Line3",    "Line4",    "Line5"})
    names.push_back(name);
  for (int i = 0; i <= 7; ++i) names.push_back(QString("Label3(%1)").arg(i));
  for (const char* name : {"Label1", "Line1", "Label2", "Line6(0)"}) names.push_back(name);
  return names;
}();

std::string NameOf(const std::string& name, int index) {
  return index < 0 ? name : name + "(" + std::to_string(index) + ")";
}

int Px(int twips) { return twips / 15; }

bool OnSomeLine(int x, int y) {
  for (const ExpectedLine& line : kLines) {
    if (x >= Px(line.X1) && x <= Px(line.X2) && y >= Px(line.Y1) && y <= Px(line.Y2)) return true;
  }
  return false;
}

class TruthTableWindow : public quizcore::window::testing::FormWindowTest<Form1> {
 protected:
  QColor Ink() const { return window_->palette().color(QPalette::WindowText); }
  QColor Paper() const { return window_->palette().color(QPalette::Window); }

  void ExpectFilling() {
    for (int i = 0; i < 48; ++i) EXPECT_TRUE(Get("Text1", i)->isEnabled()) << i;
    for (const char* label : {"Label8", "Label9", "Label10"}) EXPECT_FALSE(Get(label)->isVisible());
  }

  void ExpectGraded(const QString& percentage) {
    for (int i = 0; i < 48; ++i) EXPECT_FALSE(Get("Text1", i)->isEnabled()) << i;
    EXPECT_EQ(Shown("Label8"), "Ваш результат :");
    EXPECT_EQ(Shown("Label10"), percentage);
    EXPECT_EQ(Shown("Label9"), "%");
    for (const char* label : {"Label8", "Label9", "Label10"}) {
      EXPECT_TRUE(Get(label)->isVisible()) << label;
      EXPECT_EQ(AccessibleName(*Get(label)), Shown(label)) << label;
    }
    EXPECT_TRUE(Get("Command1")->isEnabled());
  }
};

TEST_F(TruthTableWindow, ControlsStandAsLaidOutInAFixedWindow) {
  EXPECT_EQ(window_->windowTitle(), "Test1");
  EXPECT_EQ(window_->size(), QSize(674, 428));
  EXPECT_EQ(window_->minimumSize(), QSize(674, 428));
  EXPECT_EQ(window_->maximumSize(), QSize(674, 428));
  EXPECT_FALSE(window_->windowFlags() &
               (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
  quizcore::window::testing::ExpectControls(*window_, Opening());
}

TEST_F(TruthTableWindow, HoldsExactlyTheStoredControls) {
  QSet<QString> built;
  for (const QWidget* child : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    built.insert(child->objectName());
  const QSet<QString> stored(kStoredOrder.begin(), kStoredOrder.end());
  EXPECT_EQ(kStoredOrder.size(), 83u);
  EXPECT_EQ(built, stored);
}

TEST_F(TruthTableWindow, HeaderKeepsItsLatinHeadsAndRunsOfBlanks) {
  const QString shown = Shown("Label2");
  EXPECT_EQ(shown, kHeader);
  EXPECT_EQ(shown.size(), 128);
  std::vector<int> latin;
  for (int i = 0; i < shown.size(); ++i) {
    if (shown[i].unicode() < 0x80 && shown[i].isLetter()) latin.push_back(i);
  }
  EXPECT_EQ(latin, (std::vector<int>{2, 6, 10, 19}));
  EXPECT_EQ(shown.mid(2, 9), "A   B   C");
}

// The header was spaced with blanks in the stored font's widths: drawn on one
// line, each name (the text between runs of three or more blanks) lies
// between the grid lines of its column with its centre near the column's.
TEST_F(TruthTableWindow, HeaderNamesStandOverTheirColumnsOnOneLine) {
  constexpr double kMostOffCentre = 4;
  auto* header = Get<QLabel>("Label2");
  ASSERT_NE(header, nullptr);
  EXPECT_FALSE(header->text().contains(QChar::LineSeparator)) << "the header wraps";
  EXPECT_EQ(Shown("Label2"), kHeader);
  std::vector<double> columnLines;
  for (const ExpectedLine& line : kLines) {
    if (line.X1 == line.X2 && line.Y1 <= 1440) columnLines.push_back(Px(line.X1));
  }
  std::sort(columnLines.begin(), columnLines.end());
  const QRegularExpression name(QStringLiteral("[^ ]+(?: {1,2}[^ ]+)*"));
  std::vector<QRegularExpressionMatch> names;
  for (auto it = name.globalMatch(kHeader); it.hasNext();) names.push_back(it.next());
  ASSERT_EQ(names.size() + 1, columnLines.size());
  QStringList offsets;
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i].captured().toStdString());
    const DrawnSpan drawn = SpanDrawn(*header, names[i].capturedStart(), names[i].capturedLength());
    const double off = (drawn.Left + drawn.Right) / 2 - (columnLines[i] + columnLines[i + 1]) / 2;
    offsets << QString::number(off, 'f', 1);
    EXPECT_GE(drawn.Left, columnLines[i]);
    EXPECT_LE(drawn.Right, columnLines[i + 1]);
    EXPECT_LE(std::abs(off), kMostOffCentre);
  }
  RecordProperty("offsets_px", offsets.join(' ').toStdString());
}

TEST_F(TruthTableWindow, TitleHasItsLargeFontAndTheRestTheDefault) {
  for (const ExpectedControl& row : Opening()) {
    SCOPED_TRACE(NameOf(row.Name, row.Index));
    const QFont font = Get(row.Name, row.Index)->font();
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");  // installed, not substituted
    EXPECT_DOUBLE_EQ(font.pointSizeF(), row.Name == "Label1" ? 18 : 8);
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_FALSE(font.italic());
  }
}

// Text boxes lie over the grid and no line crosses one, so every line shows
// whole, also where it crosses the row captions and the header.
TEST_F(TruthTableWindow, GridLinesAreDrawnWhereTheirPointsSay) {
  const QImage image = window_->grab().toImage();
  ASSERT_EQ(image.size(), QSize(674, 428));
  ASSERT_NE(Ink(), Paper());
  for (const ExpectedLine& line : kLines) {
    SCOPED_TRACE(NameOf(line.Name, line.Index));
    const bool across = line.Y1 == line.Y2;
    const int from = across ? Px(line.X1) : Px(line.Y1);
    const int to = across ? Px(line.X2) : Px(line.Y2);
    int gaps = 0;
    for (int at = from; at <= to; ++at) {
      const QPoint p = across ? QPoint(at, Px(line.Y1)) : QPoint(Px(line.X1), at);
      if (image.pixelColor(p) != Ink()) ++gaps;
    }
    EXPECT_EQ(gaps, 0);
    for (const int beyond : {from - 1, to + 1}) {
      const QPoint p = across ? QPoint(beyond, Px(line.Y1)) : QPoint(Px(line.X1), beyond);
      if (!OnSomeLine(p.x(), p.y())) {
        EXPECT_EQ(image.pixelColor(p), Paper()) << beyond;
      }
    }
  }

  // Between two rows only the column lines cross; down a stretch of the first
  // formula's column left of its cells only the row lines, and below the top
  // edge nothing until the header.
  std::vector<int> across;
  for (int x = 0; x < image.width(); ++x) {
    if (image.pixelColor(x, 150) == Ink()) across.push_back(x);
  }
  EXPECT_EQ(across, (std::vector<int>{8, 24, 40, 56, 168, 304, 408, 456, 528, 616}));
  std::vector<int> down;
  for (int y = 0; y < 384; ++y) {
    if ((y < 96 || y > 112) && image.pixelColor(64, y) == Ink()) down.push_back(y);
  }
  EXPECT_EQ(down, (std::vector<int>{88, 120, 152, 184, 216, 248, 280, 312, 344, 376}));
}

TEST_F(TruthTableWindow, FocusStartsInTheFirstCellAndTabRunsDownEachColumn) {
  EXPECT_EQ(FocusedName(), "Text1(0)");
  std::vector<QString> forward;
  for (int i = 1; i < 48; ++i) forward.push_back(QString("Text1(%1)").arg(i));
  forward.push_back("Command1");
  forward.push_back("Text1(0)");
  EXPECT_EQ(TabChain(*window_, 49), forward);
  EXPECT_EQ(TabChain(*window_, 3, false),
            (std::vector<QString>{"Command1", "Text1(47)", "Text1(46)"}));

  Get("Text1", 7)->setFocus();
  EXPECT_EQ(TabChain(*window_, 1), std::vector<QString>{"Text1(8)"});

  Click("Command1");
  EXPECT_EQ(FocusedName(), "Command1");
  EXPECT_EQ(TabChain(*window_, 2), (std::vector<QString>{"Command1", "Command1"}));
}

TEST_F(TruthTableWindow, EveryVisibleControlTellsAScreenReaderWhatItIs) {
  QSet<QString> cellNames;
  for (const ExpectedControl& row : Opening()) {
    if (!row.Visible) continue;
    SCOPED_TRACE(NameOf(row.Name, row.Index));
    QWidget& widget = *Get(row.Name, row.Index);
    const QAccessible::Role role = row.Name == "Text1"      ? QAccessible::EditableText
                                   : row.Name == "Command1" ? QAccessible::Button
                                                            : QAccessible::StaticText;
    EXPECT_EQ(AccessibleRole(widget), role);
    if (row.Name == "Text1") {
      cellNames.insert(AccessibleName(widget));
    } else {
      EXPECT_EQ(AccessibleName(widget), row.Caption);
    }
  }
  EXPECT_EQ(cellNames.size(), 48);

  // A cell is called by its formula, its row and the row's values.
  const std::vector<std::pair<int, QString>> cells = {
      {0, "((НЕ A) И B) ИЛИ C, строка 1: A=И, B=И, C=И"},
      {7, "((НЕ A) И B) ИЛИ C, строка 8: A=Л, B=Л, C=Л"},
      {8, "(НЕ A) И (НЕ B) И (НЕ C), строка 1: A=И, B=И, C=И"},
      {21, "A ИЛИ B ИЛИ C, строка 6: A=Л, B=И, C=Л"},
      {26, "НЕ B, строка 3: A=И, B=Л, C=И"},
      {35, "(НЕ A) И A, строка 4: A=Л, B=Л, C=И"},
      {44, "B ИЛИ (НЕ B), строка 5: A=И, B=И, C=Л"},
      {47, "B ИЛИ (НЕ B), строка 8: A=Л, B=Л, C=Л"},
  };
  for (const auto& [cell, name] : cells) EXPECT_EQ(AccessibleName(*Get("Text1", cell)), name);
}

TEST_F(TruthTableWindow, KeysFillTheTableDownTheColumnsAndSpaceGrades) {
  for (int i = 0; i < 48; ++i) {
    ASSERT_EQ(FocusedName(), QString("Text1(%1)").arg(i));
    Type(RightValue(i));
    Press(Qt::Key_Tab);
  }
  for (int i = 0; i < 48; ++i) EXPECT_EQ(form_.Text1[i].Text, RightValue(i).toStdU32String()) << i;
  ExpectFilling();

  ASSERT_EQ(FocusedName(), "Command1");
  Press(Qt::Key_Space);
  ExpectGraded("100");

  // The cells are locked: typing into one changes nothing.
  QTest::keyClicks(Get("Text1", 3), "x");
  EXPECT_EQ(form_.Text1[3].Text, RightValue(3).toStdU32String());
  Click("Command1");
  ExpectGraded("100");
}

TEST_F(TruthTableWindow, ClicksAndTypingGradeWhatTheCellsHold) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, QString>> typed;  // cell and text; other cells stay empty
    QString percentage;
  };
  std::vector<std::pair<int, QString>> everyTrue, firstColumnWithLookAlikes;
  for (int i = 0; i < 48; ++i) everyTrue.emplace_back(i, "И");
  for (int i = 0; i < 8; ++i) firstColumnWithLookAlikes.emplace_back(i, RightValue(i));
  firstColumnWithLookAlikes[1].second = "и";       // lowercase
  firstColumnWithLookAlikes[4].second = "Л ";      // trailing blank
  firstColumnWithLookAlikes[7].second = "\u039B";  // Greek capital lambda
  const std::vector<Case> cases = {
      {"nothing typed", {}, "0"},
      {"И in every cell", everyTrue, "52,0833333333333"},
      {"one right cell", {{40, "И"}}, "2,08333333333333"},
      {"the first column with three near misses", firstColumnWithLookAlikes, "10,4166666666667"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen();
    for (const auto& [cell, text] : c.typed) TypeInto("Text1", cell, text);
    for (const auto& [cell, text] : c.typed) ASSERT_EQ(Shown("Text1", cell), text) << cell;
    ExpectFilling();

    // Enter in a cell presses nothing: there is no default button.
    Press(Qt::Key_Return);
    ExpectFilling();

    Click("Command1");
    ExpectGraded(c.percentage);
    EXPECT_EQ(FocusedName(), "Command1");
    for (const auto& [cell, text] : c.typed) EXPECT_EQ(Shown("Text1", cell), text) << cell;
  }
}

TEST_F(TruthTableWindow, ResultLineAppearsAtTheFirstPressAndReadsTheSameAtTheNext) {
  for (int i = 0; i < 24; ++i) TypeInto("Text1", i, RightValue(i));
  ExpectFilling();
  Click("Command1");
  ExpectGraded("50");
  const QImage first = window_->grab().toImage();

  Click("Command1");
  ExpectGraded("50");
  EXPECT_EQ(window_->grab().toImage(), first);
}

}  // namespace
}  // namespace truthtable
