/*
 * Holds a built window against three sets of rules: what its accessible tree reads, whether its
 * captions fit, and whether its widgets stand where the table puts them. The fit and placement
 * audits hand controls through Offer to a WidgetMeasures subclass, and the accessibility audit
 * looks each control up in a map of the tree. Helpers append their findings to the vector of the
 * audit that called them, so one control may add several entries. A label's lines are first
 * matched to its caption by ReadDrawnLines, and are measured only if that match succeeds.
 */
#include "audits.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <cmath>
#include <map>
#include <sstream>

#include "accessible_tree.h"
#include "bindings.h"
#include "caption_label.h"
#include "kind_visit.h"
#include "qt_text.h"
#include "reader_facts.h"
#include "twips.h"
#include "widget_measures.h"
#include "window_checks.h"

namespace quizcore::window::checks {
namespace {

std::string NameOf(const QWidget& widget) { return widget.objectName().toStdString(); }

// One decimal after the point, so 12.34 gives "12.3"; without std::fixed the precision would count
// significant digits and give "1e+01".
std::string Px(double value) {
  std::ostringstream out;
  out.precision(1);
  out << std::fixed << value;
  return out.str();
}

// ---- Screen readers

bool HasCyrillicLetter(const QString& text) {
  // One letter is enough: "F1 Помощь" passes, while digits, punctuation or an empty name do not.
  for (const QChar c : text) {
    if (c.isLetter() && c.script() == QChar::Script_Cyrillic) return true;
  }
  return false;
}

// What a screen reader must read for a control's caption, if it has one.
// Buttons are read by Qt itself, which holds the layer's reading of '&' to
// Qt's; frames are read by the layer.
std::optional<QString> CaptionRead(const ReaderFacts& facts) {
  // No caption differs from an empty one: without a caption the name is not compared at all, while
  // an empty caption demands an empty name.
  if (!facts.Caption) return std::nullopt;
  // An '&' is dropped only where it marks a key, so "&Далее" must be read as "Далее"; elsewhere it
  // is part of the text.
  return facts.CaptionMarksKey ? WithoutMnemonic(*facts.Caption) : *facts.Caption;
}

// Enabled and visible keyboard stops must be named for the pupil who cannot see them.
bool Focusable(const Binding& control, const QWidget& window) {
  // The widget is used without a null test, so callers must have checked it. State is asked
  // relative to the window, so a window that is itself hidden does not hide its controls from the
  // audit.
  const QWidget& widget = *control.Widget();
  return control.TabStop() && widget.isEnabledTo(&window) && widget.isVisibleTo(&window);
}

// Goes depth first and files each node under its QObject, leaving out the starting node. Nodes
// that have no QObject share the null key, which no lookup by widget can hit.
void Walk(QAccessibleInterface* node, std::map<const QObject*, QAccessibleInterface*>& reached) {
  for (int i = 0; i < node->childCount(); ++i) {
    QAccessibleInterface* child = node->child(i);
    if (!child) continue;
    reached[child->object()] = child;
    Walk(child, reached);
  }
}

void CheckRead(const Binding& control, const ReaderFacts& facts, QAccessibleInterface& node,
               const QWidget& window, std::vector<std::string>& problems) {
  const std::string& name = control.Name();
  // Being in the tree is the whole fault here, so role and name are not judged as well.
  if (facts.OnlyDraws) {
    problems.push_back(name + ": a " + facts.Kind +
                       " that only draws is in the screen reader's tree");
    return;
  }
  if (node.role() != facts.Role) {
    problems.push_back(name + ": a " + facts.Kind + " read with role " +
                       std::to_string(node.role()) + " instead of " + std::to_string(facts.Role));
  }
  const QString read = node.text(QAccessible::Name);
  if (const auto caption = CaptionRead(facts); caption && read != *caption) {
    problems.push_back(name + ": read as " + Quoted(read) + ", its caption is " + Quoted(*caption));
  }
  // Matching the caption is not enough: a focusable button captioned "OK" and read as "OK" passes
  // the test above and is reported here.
  if ((Focusable(control, window) || facts.Meaningful) && !HasCyrillicLetter(read)) {
    problems.push_back(name + ": a " + facts.Kind + " read as " + Quoted(read) +
                       ", which is no Russian name");
  }
}

// ---- Fitting captions

struct Room {
  double width;
  double height;
};

void CheckFits(const std::string& name, const char* what, const QSizeF& need, const Room& room,
               std::vector<std::string>& problems) {
  // The larger overshoot decides. A need of 80x16 in a room of 72x20 gives max(8, -4) = 8 px over;
  // an exact fit gives 0 and passes. Callers that judge height alone pass a needed width of 0.
  const double over = std::max(need.width() - room.width, need.height() - room.height);
  if (over <= 0) return;
  problems.push_back(name + ": " + what + " needs " + Px(need.width()) + "x" + Px(need.height()) +
                     " px, has " + Px(room.width) + "x" + Px(room.height) + " (" + Px(over) +
                     " px over)");
}

Room RoomOf(const QRect& rect) { return {double(rect.width()), double(rect.height())}; }

void FitButton(const QAbstractButton& button, QStyle::SubElement contents, const char* what,
               std::vector<std::string>& problems) {
  // Without text there is no caption to cut, whatever room the style leaves.
  if (button.text().isEmpty()) return;
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  // The style is asked for the part of the button left to its text, since borders and indicators
  // take room that differs between styles.
  const QRect room = button.style()->subElementRect(contents, &option, &button);
  // TextShowMnemonic measures '&' as the mark of an underlined letter, not as a character with a
  // width of its own. The widget is passed along so that its own resolution is used.
  const QSizeF need =
      QFontMetricsF(button.font(), &button).size(Qt::TextShowMnemonic, button.text());
  CheckFits(NameOf(button), what, need, RoomOf(room), problems);
}

void FitFrame(const QGroupBox& frame, std::vector<std::string>& problems) {
  if (frame.title().isEmpty()) return;
  QStyleOptionGroupBox option;
  // This fills only the fields common to all widgets. The title's text, alignment and sub-controls
  // must follow before the style is asked, because the place of the label depends on them.
  option.initFrom(&frame);
  option.text = frame.title();
  option.lineWidth = 1;
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  option.textAlignment = frame.alignment();
  const QRect title =
      frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
  // In a frame 200 px wide whose title starts at x = 9, the title may take 200 - 1 - 9 = 190 px.
  const QSizeF need = QFontMetricsF(frame.font(), &frame).size(Qt::TextShowMnemonic, frame.title());
  // The title starts where the style puts it and must end before the frame's
  // right border line.
  const Room room{double(frame.width() - 1 - title.left()), double(frame.height())};
  CheckFits(NameOf(frame), "its title", need, room, problems);
}

constexpr QChar kBlank = u' ';

// Gives the index of the first unit at or after `at` that is no blank, or the text's size if there
// is none: in "ab  cd", 2 leads to 4.
qsizetype AfterBlanks(QStringView text, qsizetype at) {
  while (at < text.size() && text[at] == kBlank) ++at;
  return at;
}

// True for an empty text too, so a caption drawn to its very end leaves nothing to report.
bool OnlyBlanks(QStringView text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c == kBlank; });
}

// A line as it is drawn: the blanks it broke at do not show.
QStringView Drawn(QStringView line) {
  // Leading blanks stay, as they are drawn and take width: "  ab  " becomes "  ab". The result is
  // a view, so the caller's string must outlive it.
  qsizetype end = line.size();
  while (end > 0 && line[end - 1] == kBlank) --end;
  return line.first(end);
}

// A line's words, its blanks at either end left out.
QStringView Words(QStringView line) {
  const QStringView drawn = Drawn(line);
  return drawn.sliced(AfterBlanks(drawn, 0));
}

void FitLabelLines(const CaptionLabel& label, std::vector<std::string>& problems) {
  const std::string name = NameOf(label);
  // This is reported without stopping, since the lines set in the text can still be checked.
  if (label.wordWrap()) {
    problems.push_back(name + ": the toolkit breaks its lines, also inside words");
  }
  const QString caption = ToQString(label.Caption());
  const DrawnLines drawn = ReadDrawnLines(label);
  // After a mismatch the reached position no longer tells how much of the caption shows, so the
  // measures below would mislead.
  if (!drawn.Problem.empty()) {
    problems.push_back(name + ": " + drawn.Problem);
    return;
  }
  // Blanks lost at the end are no fault: "Вопрос  " drawn as "Вопрос" reaches unit 6 and leaves
  // only blanks.
  if (!OnlyBlanks(QStringView(caption).sliced(drawn.Reached))) {
    problems.push_back(name + ": shows " + std::to_string(drawn.Reached) + " of the " +
                       std::to_string(caption.size()) + " UTF-16 units of its caption");
  }
  const QRect box = label.contentsRect();
  const QFontMetricsF metrics(label.font(), &label);
  for (qsizetype i = 0; i < drawn.Lines.size(); ++i) {
    const QStringView words = Words(drawn.Lines[i]);
    const double width = metrics.horizontalAdvance(Drawn(drawn.Lines[i]).toString());
    // A blank inside the trimmed line means at least two words, so it could have been broken
    // earlier. A single word that is too wide has no such place and is let through.
    if (width > box.width() && words.contains(kBlank)) {
      problems.push_back(name + ": its line " + std::to_string(i + 1) + " " +
                         Quoted(words.toString()) + " needs " + Px(width) + " px of its " +
                         std::to_string(box.width()) + " px width");
    }
  }
  // Width was judged line by line above, so only the height of all lines together is used from
  // this rectangle.
  const QSizeF need =
      metrics.boundingRect(QRectF(box), int(label.alignment()) | Qt::TextExpandTabs, label.text())
          .size();
  if (need.height() > box.height()) {
    problems.push_back(name + ": its " + std::to_string(drawn.Lines.size()) + " lines need " +
                       Px(need.height()) + " px of its " + std::to_string(box.height()) +
                       " px height");
  }
}

void FitLabel(const CaptionLabel& label, std::vector<std::string>& problems) {
  // The text of such a label may be cut on purpose, so only the height of its font is held against
  // the box.
  if (label.ShowsOneLine()) {
    // It shows one line of a strand, cut or after an ellipsis.
    CheckFits(NameOf(label), "one line", QSizeF(0, QFontMetricsF(label.font(), &label).height()),
              RoomOf(label.contentsRect()), problems);
    return;
  }
  if (label.Caption().empty()) return;
  FitLabelLines(label, problems);
}

void FitTextBox(const QLineEdit& box, std::vector<std::string>& problems) {
  QStyleOptionFrame option;
  option.initFrom(&box);
  // A box without a frame must pass 0, or the style would take a border off the contents that is
  // not drawn.
  option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
  const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
  const QMargins margins = box.textMargins();
  // A line edit keeps one pixel above and below its text.
  constexpr int kVerticalMargin = 1;
  // Contents 18 px high without text margins leave 18 - 2 = 16 px for the font. The text's own
  // width is not judged.
  const Room room{
      double(contents.width() - margins.left() - margins.right()),
      double(contents.height() - margins.top() - margins.bottom() - 2 * kVerticalMargin)};
  CheckFits(NameOf(box), "a line of its font", QSizeF(0, QFontMetricsF(box.font(), &box).height()),
            room, problems);
}

// ---- Placement

// The box a row's widget must have in its container, in logical pixels.
std::optional<QRect> TableBox(const Row& row) {
  // The members of a row, not its type, decide its shape: `At` gives a box, `X1` a line's two
  // ends. A row with neither yields nothing, and the placement audit skips it.
  return std::visit(
      [](const auto& r) -> std::optional<QRect> {
        if constexpr (requires { r.At; }) {
          return PixelRect(r.At.Left, r.At.Top, r.At.Width, r.At.Height);
        } else if constexpr (requires { r.X1; }) {
          // The ends may come in any order, so the corners are sorted first. QRect counts both
          // corner pixels: from (10, 20) to (110, 20) the box is 101x1, not 100x0.
          const QPoint a = PixelPoint(r.X1, r.Y1);
          const QPoint b = PixelPoint(r.X2, r.Y2);
          return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                       QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
        } else {
          return std::nullopt;
        }
      },
      row);
}

// Size first, then position: "100x20+8+16" is 100 wide and 20 high at x = 8, y = 16.
std::string RectText(const QRect& rect) {
  return std::to_string(rect.width()) + "x" + std::to_string(rect.height()) + "+" +
         std::to_string(rect.x()) + "+" + std::to_string(rect.y());
}

void CheckPicture(const QLabel& picture, std::vector<std::string>& problems) {
  const QPixmap shown = picture.pixmap();
  if (shown.isNull()) {
    problems.push_back(NameOf(picture) + ": shows no picture");
    return;
  }
  // A picture drawn for another ratio is scaled on the way to the screen, and blurred.
  if (shown.devicePixelRatio() != picture.devicePixelRatioF()) {
    problems.push_back(NameOf(picture) + ": its picture is drawn for a pixel ratio of " +
                       Px(shown.devicePixelRatio()) + ", its screen's is " +
                       Px(picture.devicePixelRatioF()));
  }
  // Compared in logical pixels, as the box is: a pixmap 200 pixels wide with a ratio of 2 takes
  // 100.
  const QSizeF size = shown.deviceIndependentSize();
  const QRect room = picture.contentsRect();
  if (size.width() > room.width() || size.height() > room.height()) {
    problems.push_back(NameOf(picture) + ": its picture of " + Px(size.width()) + "x" +
                       Px(size.height()) + " px does not fit its box's " +
                       std::to_string(room.width()) + "x" + std::to_string(room.height()));
  }
}

// The fit audit's measure of each widget shape.
class Fits : public WidgetMeasures {
 public:
  // Keeps a reference, so the vector must outlive the measure; what is found goes straight into
  // the audit's own list.
  explicit Fits(std::vector<std::string>& problems) : problems_(problems) {}

  void Button(const QAbstractButton& button, QStyle::SubElement contents,
              const char* what) override {
    FitButton(button, contents, what, problems_);
  }
  void Frame(const QGroupBox& frame) override { FitFrame(frame, problems_); }
  void Label(const CaptionLabel& label) override { FitLabel(label, problems_); }
  void TextBox(const QLineEdit& box) override { FitTextBox(box, problems_); }

 private:
  std::vector<std::string>& problems_;
};

// The placement audit's measure: a picture shown whole within its box.
class WholePictures : public WidgetMeasures {
 public:
  explicit WholePictures(std::vector<std::string>& problems) : problems_(problems) {}

  void Picture(const QLabel& picture) override { CheckPicture(picture, problems_); }

 private:
  std::vector<std::string>& problems_;
};

}  // namespace

std::vector<std::string> AccessibilityProblems(FormWindow& window) {
  std::vector<std::string> problems;
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
  // Nothing can be looked up without a root, so this one entry stands for the whole audit.
  if (!root) return {"the window has no accessible interface"};
  std::map<const QObject*, QAccessibleInterface*> reached;
  Walk(root, reached);
  for (const Bindings::Kind& kind : window.Controls().Kinds()) {
    const Binding* control = &AsBinding(kind);
    const QWidget* widget = control->Widget();
    if (!widget) continue;
    const ReaderFacts facts = ReaderFactsOf(kind);
    const auto found = reached.find(widget);
    // A control found in the tree is checked even when hidden. One that is missing counts as a
    // fault only if it is visible and does more than draw.
    if (found != reached.end()) {
      CheckRead(*control, facts, *found->second, window, problems);
    } else if (!facts.OnlyDraws && widget->isVisibleTo(&window)) {
      problems.push_back(control->Name() + ": a " + facts.Kind +
                         " that a screen reader cannot reach from the window");
    }
  }
  return problems;
}

std::vector<std::string> FitProblems(const FormWindow& window) {
  std::vector<std::string> problems;
  Fits fits(problems);
  for (const Bindings::Kind& control : window.Controls().Kinds()) {
    const QWidget* widget = AsBinding(control).Widget();
    // Hidden controls are passed over, so their captions are judged only in a state that shows
    // them.
    if (widget && widget->isVisibleTo(&window)) Offer(control, fits);
  }
  return problems;
}

std::vector<std::string> PlacementProblems(const Table& table, const FormWindow& window,
                                           double scale) {
  std::vector<std::string> problems;
  const double ratio = window.devicePixelRatioF();
  // The ratios are floating point, so they are compared with a small tolerance and not for
  // equality.
  if (std::abs(ratio - scale) > 1e-6) {
    problems.push_back("the window is drawn at " + Px(ratio) + " device pixels a pixel, not " +
                       Px(scale));
  }
  const QSize client(quizcore::window::Pixels(table.Window.ClientWidth),
                     quizcore::window::Pixels(table.Window.ClientHeight));
  if (window.size() != client) {
    problems.push_back("the window is " + std::to_string(window.width()) + "x" +
                       std::to_string(window.height()) + ", its table says " +
                       std::to_string(client.width()) + "x" + std::to_string(client.height()));
  }
  WholePictures pictures(problems);
  for (const Row& row : table.Controls) {
    const RowPlace place = PlaceOf(row);
    const std::optional<QRect> box = TableBox(row);
    if (!box) continue;
    const QWidget* widget = window.Widget(place.Name, place.Index);
    const std::string name = RowName(place.Name, place.Index);
    // The checks below use the widget, so a row without one ends here.
    if (!widget) {
      problems.push_back(name + ": not built");
      continue;
    }
    if (widget->geometry() != *box) {
      problems.push_back(name + ": at " + RectText(widget->geometry()) + ", its table box is " +
                         RectText(*box));
    }
    // An empty container name means the window itself. The geometry compared above is relative to
    // the parent, so it agrees with the table only if the parent is right too.
    const QWidget* container = place.Container.empty() ? &window : window.Widget(place.Container);
    if (widget->parentWidget() != container) {
      problems.push_back(name + ": not in its container");
    }
    Offer(*window.Controls().FindKind(name), pictures);
  }
  return problems;
}

// Moves one position through the caption, line by line. For "один два" drawn as "один " and "два",
// the first line takes it to 5 and the second to 8, the caption's end.
DrawnLines ReadDrawnLines(const CaptionLabel& label) {
  const QString caption = ToQString(label.Caption());
  const QFontMetricsF metrics(label.font(), &label);
  DrawnLines read;
  // Splitting an empty text would give one empty line instead of none.
  if (!label.text().isEmpty()) read.Lines = label.text().split(QChar::LineSeparator);
  // An alias of the result's field, so an early return also tells how far the lines got.
  qsizetype& at = read.Reached;
  for (qsizetype i = 0; i < read.Lines.size(); ++i) {
    const QString& line = read.Lines[i];
    const std::string number = "line " + std::to_string(i + 1);
    if (!QStringView(caption).sliced(at).startsWith(line)) {
      read.Problem = number + " " + Quoted(line) + " is not its caption's text from unit " +
                     std::to_string(at) + ", " + Quoted(caption.mid(at, 40));
      return read;
    }
    at += line.size();
    // No break follows the last line. Once the caption is used up there is none to judge either,
    // and a further line with text fails the match above.
    if (i + 1 == read.Lines.size() || at >= caption.size()) continue;
    const bool cutAtTheEdge = !Words(line).contains(kBlank) &&
                              metrics.horizontalAdvance(line) > label.contentsRect().width();
    if (line.endsWith(kBlank)) {
      at = AfterBlanks(caption, at);  // a run of blanks too long to show is cut
    } else if (caption[at] == kBlank) {
      read.Problem = "the blanks after " + number + " start the next line";
      return read;
    } else if (cutAtTheEdge) {
      // The hidden rest of the word is skipped with the blanks after it. For "abcdefgh ij" cut
      // after "abcde", the position goes from 5 over the blank at 8 to 9; without a later blank it
      // goes to the end.
      const qsizetype wordEnd = caption.indexOf(kBlank, at);
      at = wordEnd < 0 ? caption.size() : AfterBlanks(caption, wordEnd);
    } else {
      // The line ends without a blank here, so stepping back by the length of its words quotes the
      // caption from the first of them.
      read.Problem = number + " " + Quoted(line) + " breaks a word, " +
                     Quoted(caption.mid(at - Words(line).size(), 40));
      return read;
    }
  }
  return read;
}

}  // namespace quizcore::window::checks
