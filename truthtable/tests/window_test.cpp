// The truth-table test's window on the offscreen platform: its captions, the
// grid as drawn and the header over its columns, fonts, the focus and Tab
// order as a screen reader hears it, what a screen reader is told, and whole
// passes with real keys and clicks.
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

using namespace quizcore::window::checks;

// The header as stored: Latin A, B, C in the first three heads and in "(НЕ A)"
// of the first formula, Cyrillic letters everywhere else.
const QString kHeader = QString::fromUtf16(
    u"  A   B   C   ((\u041D\u0415 A)  \u0418 \u0412) \u0418\u041B\u0418 \u0421     "
    u"(\u041D\u0415 \u0410) \u0418 (\u041D\u0415 \u0412) \u0418 (\u041D\u0415 \u0421)      "
    u"\u0410 \u0418\u041B\u0418  \u0412 \u0418\u041B\u0418 \u0421        \u041D\u0415 \u0412      "
    u"(\u041D\u0415 \u0410) \u0418 \u0410      \u0412 \u0418\u041B\u0418 (\u041D\u0415 \u0412)");

// The right value of every cell, row by row, formula columns 0 to 5 across.
const std::array<QString, 8> kRightByRow = {
    "ИЛИЛЛИ", "ИЛИЛЛИ", "ИЛИИЛИ", "ИЛИИЛИ", "ЛЛИЛЛИ", "ИЛИЛЛИ", "ЛЛИИЛИ", "ЛИЛИЛИ",
};

QString RightValue(int cell) { return kRightByRow[cell % 8].mid(cell / 8, 1); }

// Every control but the lines, in the order the window creates them.
const std::vector<ShownControl>& Opening() {
  static const std::vector<ShownControl> rows = [] {
    std::vector<ShownControl> r = {{"Command1", -1, "Проверка"}};
    for (int i = 47; i >= 0; --i) r.push_back({"Text1", i, ""});
    const std::vector<ShownControl> labels = {
        {"Label8", -1, "Ваш результат :", false},
        {"Label9", -1, "%", false},
        {"Label10", -1, "", false},
        {"Label3", 0, "  И  И   И "},
        {"Label3", 1, "  Л  И   И"},
        {"Label3", 2, "  И  Л   И"},
        {"Label3", 3, "  Л  Л   И"},
        {"Label3", 4, "  И  И   Л"},
        {"Label3", 5, "  Л  И   Л"},
        {"Label3", 6, "  И  Л   Л"},
        {"Label3", 7, "  Л  Л   Л"},
        {"Label1", -1, "Логический тест."},
        {"Label2", -1, kHeader},
    };
    r.insert(r.end(), labels.begin(), labels.end());
    return r;
  }();
  return rows;
}

// Each cell heard by its formula, its row and the row's values, down each
// formula's column in turn, then "Проверка".
std::vector<QString> TabStops() {
  const std::array<QString, 6> formulas = {"((НЕ A) И B) ИЛИ C", "(НЕ A) И (НЕ B) И (НЕ C)",
                                           "A ИЛИ B ИЛИ C",      "НЕ B",
                                           "(НЕ A) И A",         "B ИЛИ (НЕ B)"};
  auto value = [](bool isTrue) { return isTrue ? QStringLiteral("И") : QStringLiteral("Л"); };
  std::vector<QString> stops;
  for (const QString& formula : formulas) {
    for (int row = 0; row < 8; ++row) {
      stops.push_back(QStringLiteral("%1, строка %2: A=%3, B=%4, C=%5")
                          .arg(formula)
                          .arg(row + 1)
                          .arg(value(row % 2 == 0), value(row / 2 % 2 == 0), value(row < 4)));
    }
  }
  stops.push_back("Проверка");
  return stops;
}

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

class TruthTableWindow : public quizcore::window::checks::FormWindowTest<Form1> {
 protected:
  // The grid as the window draws it: each line's widget, one pixel high
  // across the table or one pixel wide down it, end pixels included.
  std::vector<QRect> GridLines() const {
    std::vector<QRect> lines;
    for (const QWidget* child : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child->objectName().startsWith("Line")) lines.push_back(child->geometry());
    }
    return lines;
  }

  bool OnSomeLine(QPoint p) const {
    const std::vector<QRect> lines = GridLines();
    return std::any_of(lines.begin(), lines.end(),
                       [p](const QRect& line) { return line.contains(p); });
  }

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

// Where each control and line stands the layout audit checks against the
// table at every scale.
TEST_F(TruthTableWindow, ControlsShowTheirCaptionsInAFixedWindow) {
  EXPECT_EQ(window_->windowTitle(), "Test1");
  EXPECT_EQ(window_->minimumSize(), window_->maximumSize());
  EXPECT_FALSE(window_->windowFlags() &
               (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
  quizcore::window::checks::ExpectShown(*window_, Opening());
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
  // The lines down the table that reach the header's line.
  std::vector<double> columnLines;
  for (const QRect& line : GridLines()) {
    if (line.width() == 1 && line.top() <= header->y()) columnLines.push_back(line.x());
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
  for (const ShownControl& row : Opening()) {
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
TEST_F(TruthTableWindow, GridLinesShowWholeAndNothingElseIsDrawnAcrossTheGrid) {
  const QImage image = window_->grab().toImage();
  ASSERT_EQ(image.size(), window_->size());
  ASSERT_NE(Ink(), Paper());
  const std::vector<QRect> lines = GridLines();
  ASSERT_EQ(lines.size(), 21u);
  for (const QRect& line : lines) {
    SCOPED_TRACE(::testing::Message()
                 << line.x() << "," << line.y() << " " << line.width() << "x" << line.height());
    ASSERT_TRUE(line.width() == 1 || line.height() == 1);
    int gaps = 0;
    for (int y = line.top(); y <= line.bottom(); ++y) {
      for (int x = line.left(); x <= line.right(); ++x) {
        if (image.pixelColor(x, y) != Ink()) ++gaps;
      }
    }
    EXPECT_EQ(gaps, 0);
    const bool across = line.height() == 1;
    const QPoint step = across ? QPoint(1, 0) : QPoint(0, 1);
    for (const QPoint beyond : {line.topLeft() - step, line.bottomRight() + step}) {
      if (OnSomeLine(beyond)) continue;
      EXPECT_EQ(image.pixelColor(beyond), Paper()) << beyond.x() << "," << beyond.y();
    }
  }

  // Between two rows only the column lines cross; down a stretch of the first
  // formula's column left of its cells only the row lines, and below the top
  // edge nothing until the header.
  constexpr int kBetweenRows = 150, kLeftOfCells = 64;
  std::vector<int> columns, rows;
  for (const QRect& line : lines) {
    if (line.width() == 1 && line.top() <= kBetweenRows && line.bottom() >= kBetweenRows)
      columns.push_back(line.x());
    if (line.height() == 1 && line.left() <= kLeftOfCells && line.right() >= kLeftOfCells)
      rows.push_back(line.y());
  }
  for (std::vector<int>* at : {&columns, &rows}) {  // two lines may share a row
    std::sort(at->begin(), at->end());
    at->erase(std::unique(at->begin(), at->end()), at->end());
  }
  ASSERT_EQ(columns.size(), 10u);
  ASSERT_EQ(rows.size(), 10u);
  std::vector<int> across;
  for (int x = 0; x < image.width(); ++x) {
    if (image.pixelColor(x, kBetweenRows) == Ink()) across.push_back(x);
  }
  EXPECT_EQ(across, columns);
  const QRect header = Get("Label2")->geometry();
  std::vector<int> down;
  for (int y = 0; y < Get("Command1")->y(); ++y) {
    const bool inHeader = y >= header.top() && y <= header.bottom();
    if (!inHeader && image.pixelColor(kLeftOfCells, y) == Ink()) down.push_back(y);
  }
  EXPECT_EQ(down, rows);
}

TEST_F(TruthTableWindow, FocusStartsInTheFirstCellAndTabRunsDownEachColumn) {
  EXPECT_EQ(FocusedName(), "Text1(0)");
  EXPECT_EQ(TabCycle(*window_), TabStops());
  EXPECT_EQ(TabCycle(*window_, false), ReversedCycle(TabStops()));

  // The last cell of a column leads on to the first of the next.
  Get("Text1", 7)->setFocus();
  EXPECT_EQ(TabChain(*window_, 1), std::vector<QString>{"Text1(8)"});

  // Graded, the cells are locked and the button is the only stop.
  Click("Command1");
  EXPECT_EQ(FocusedName(), "Command1");
  EXPECT_EQ(TabCycle(*window_), std::vector<QString>{"Проверка"});
}

TEST_F(TruthTableWindow, EveryVisibleControlTellsAScreenReaderWhatItIs) {
  QSet<QString> cellNames;
  for (const ShownControl& row : Opening()) {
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
