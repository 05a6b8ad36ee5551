/*
 * Compares a built window with its model and describes what is wrong as lines of text; an empty
 * result means nothing was found. ModelShownProblems gives CheckShown a Differences object for
 * each control, which turns mismatches into lines of one common list. The other checks look at the
 * focus and at the texts on screen, and Quoted keeps the quoted texts short and on one line.
 */
#include "window_checks.h"

#include <QApplication>
#include <algorithm>

#include "audits.h"
#include "bindings.h"
#include "caption_label.h"
#include "kind_visit.h"
#include "model_shown.h"
#include "shown_texts.h"

namespace quizcore::window::checks {
namespace {

constexpr qsizetype kQuotedStart = 40;

// Collects the differences of one control under its name.
class Differences : public ShownCheck {
 public:
  Differences(std::vector<std::string>& out, std::string control)
      : out_(out), control_(std::move(control)) {}

  // Long texts are quoted from where they first differ.
  void Text(const char* property, const QString& shown, const QString& model) override {
    if (shown == model) return;
    const auto [a, b] = std::mismatch(shown.begin(), shown.end(), model.begin(), model.end());
    const qsizetype at = a - shown.begin();
    // Quoted shows the first 40 units, so an earlier difference is already in sight from the
    // start.
    if (at < kQuotedStart) return Add(property, Quoted(shown), Quoted(model));
    // Eight equal units are kept as context: a first difference at unit 100 is quoted from unit
    // 92. When one text is the start of the other, the mismatch is at the shorter one's end, so
    // its quote holds just those eight.
    const qsizetype from = at - 8;
    Add(property, "from unit " + std::to_string(from) + " " + Quoted(shown.mid(from)),
        Quoted(model.mid(from)));
  }
  void Flag(const char* property, bool shown, bool model) override {
    if (shown != model) Add(property, shown ? "true" : "false", model ? "true" : "false");
  }
  void Number(const char* property, long long shown, long long model) override {
    if (shown != model) Add(property, std::to_string(shown), std::to_string(model));
  }
  void Lines(const char* property, const CaptionLabel& label, const QString& caption) override {
    if (!ReadDrawnLines(label).Problem.empty()) Text(property, label.text(), caption);
  }

 private:
  void Add(const char* property, const std::string& shown, const std::string& model) {
    out_.push_back(control_ + "." + property + ": shows " + shown + ", model holds " + model);
  }

  // A reference to the caller's list, which must outlive this object.
  std::vector<std::string>& out_;
  std::string control_;
};

// Matches inside longer words as well, so "info" counts as much as "-INF".
bool ReadsNotANumber(const QString& text) {
  return text.contains(QLatin1String("nan"), Qt::CaseInsensitive) ||
         text.contains(QLatin1String("inf"), Qt::CaseInsensitive);
}

}  // namespace

// Control characters are written as \xNN, so that a quoted text stays on
// its line and shows what it holds.
std::string Quoted(const QString& text) {
  QString shown;
  qsizetype end = std::min(text.size(), kQuotedStart);
  // A cut between the two halves of a surrogate pair would leave a broken character, so the quote
  // then takes 41 units.
  if (end < text.size() && text[end].isLowSurrogate()) ++end;  // whole characters
  for (const QChar c : QStringView(text).left(end)) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
      // Two hex digits padded with zero: a tab becomes \x09.
      shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    } else {
      shown += c;
    }
  }
  std::string out = '"' + shown.toStdString() + '"';
  if (end < text.size()) out += "... (" + std::to_string(text.size()) + " UTF-16 units)";
  return out;
}

std::vector<std::string> ModelShownProblems(const FormWindow& window) {
  std::vector<std::string> problems;
  for (const Bindings::Kind& control : window.Controls().Kinds()) {
    Differences differences(problems, AsBinding(control).Name());
    CheckShown(control, differences);
  }
  return problems;
}

std::string FocusProblem(const QWidget& window) {
  // The focus belongs to the whole application, so it may lie in another window, which is tested
  // before visibility and enabled state.
  const QWidget* focused = QApplication::focusWidget();
  if (!focused) return {};
  const std::string name = focused->objectName().toStdString();
  if (focused->window() != &window) return name + " has the focus outside the window";
  if (!focused->isVisible()) return name + " has the focus but is hidden";
  if (!focused->isEnabled()) return name + " has the focus but is disabled";
  return {};
}

std::vector<std::string> NotANumberShown(const FormWindow& window) {
  std::vector<std::string> found;
  if (ReadsNotANumber(window.windowTitle()))
    found.push_back("the title " + Quoted(window.windowTitle()));
  for (const Bindings::Kind& control : window.Controls().Kinds()) {
    for (const QString& text : TextsOnScreen(control)) {
      if (ReadsNotANumber(text)) {
        found.push_back(AsBinding(control).Name() + " reads " + Quoted(text));
        // One line per control is enough, even when both the drawn and the read text of a label
        // match.
        break;
      }
    }
  }
  return found;
}

}  // namespace quizcore::window::checks
