/*
 * Feeds seeded random keys, clicks, pastes and clock ticks to a program's window and stops at the
 * first fault. RunMonkey makes one Monkey for one run; its loop opens a fresh window every so many
 * events, and sends each event through the same sequence: restart the handler clock, draw and
 * deliver the input, drain the event queue, judge the times, then check what the window shows. The
 * string describing each event goes into the report, which the loop also reads: a Fault that is no
 * longer empty ends the run. The long clocks advance only by drawn ticks, so the course of a run
 * hangs on the seed and not on the machine's speed.
 */
#include "monkey.h"

#include <QApplication>
#include <QClipboard>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "audits.h"
#include "bindings.h"
#include "handler_time.h"
#include "pupil_input.h"
#include "random.h"
#include "random_text.h"
#include "window_checks.h"
#include "window_probe.h"

namespace quizcore::window::checks {
namespace {

// ---- What the monkey presses.

struct Key {
  Qt::Key code;
  Qt::KeyboardModifiers modifiers;
  // Sent with the key press as Latin-1; empty for a key that carries no text, such as an arrow.
  const char* text;
  // Used only to describe the event in the report.
  const char* name;
};

const std::vector<Key>& SpecialKeys() {
  static const std::vector<Key> keys = {
      {Qt::Key_Return, Qt::NoModifier, "\r", "Enter"},
      {Qt::Key_Enter, Qt::KeypadModifier, "\r", "keypad Enter"},
      {Qt::Key_Tab, Qt::NoModifier, "\t", "Tab"},
      {Qt::Key_Backtab, Qt::ShiftModifier, "", "Shift+Tab"},
      {Qt::Key_Backspace, Qt::NoModifier, "\b", "Backspace"},
      {Qt::Key_Escape, Qt::NoModifier, "\x1b", "Escape"},
      {Qt::Key_Space, Qt::NoModifier, " ", "Space"},
      {Qt::Key_Left, Qt::NoModifier, "", "Left"},
      {Qt::Key_Right, Qt::NoModifier, "", "Right"},
      {Qt::Key_Up, Qt::NoModifier, "", "Up"},
      {Qt::Key_Down, Qt::NoModifier, "", "Down"},
      {Qt::Key_Home, Qt::NoModifier, "", "Home"},
      {Qt::Key_End, Qt::NoModifier, "", "End"},
      {Qt::Key_Delete, Qt::NoModifier, "\x7f", "Delete"},
      {Qt::Key_A, Qt::ControlModifier, "\x01", "Ctrl+A"},
      {Qt::Key_Z, Qt::ControlModifier, "\x1a", "Ctrl+Z"},
      {Qt::Key_X, Qt::ControlModifier, "\x18", "Ctrl+X"},
      {Qt::Key_C, Qt::ControlModifier, "\x03", "Ctrl+C"},
  };
  return keys;
}

// Typed characters by kind; the Latin letters without n, as in RandomText.
constexpr std::u16string_view kLatin = u"abcdefghijklmopqrstuvwxyzABCDEFGHIJKLMOPQRSTUVWXYZ";
constexpr std::u16string_view kDigits = u"0123456789";
constexpr std::u16string_view kSigns = u"+-*/=,.^()!?;:'\"%";

// The 64 letters from U+0410 to U+044F are consecutive, so a draw of 0 gives U+0410 and 63 gives
// U+044F. The remaining two letters lie outside that run and need draws of their own, 64 and 65.
QChar CyrillicLetter(std::mt19937& random) {
  // А..я, with Ё and ё
  const int at = std::uniform_int_distribution<int>(0, 65)(random);
  if (at == 64) return QChar(0x0401);
  if (at == 65) return QChar(0x0451);
  return QChar(0x0410 + at);
}

// `from` must not be empty: size() - 1 would wrap round and the index would run past the end.
QChar Of(std::mt19937& random, std::u16string_view from) {
  return QChar(from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)]);
}

// ---- One run.

// Eats the real ticks of the clocks it watches: the monkey keeps the time, so
// that a clock advances only when the monkey ticks it, and a run never
// depends on how fast the machine is, however long one event takes there.
class HeldClocks : public QObject {
 protected:
  // Returning true keeps the event from the timer, which then emits no timeout but stays active,
  // so isActive() still tells whether the program has its clock running.
  bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }
};

// The order matters: ChooseKind casts the index of a drawn weight straight to this type, so a kind
// added or moved here needs its weight at the same place in both lists there.
enum class Kind { Key, ClickControl, ClickPoint, Paste, Clear, Tick };

// Good for a single Run, since the report and both generators carry on from where they stand.
class Monkey {
 public:
  // The program's draws have a generator of their own, so that a handler drawing more or fewer
  // numbers does not shift the monkey's choices. The pool is asked for a quarter more than the
  // longest paste, so that even a paste of full length can start at different places.
  Monkey(const MonkeyWindowFactory& open, const MonkeyOptions& options)
      : open_(open), options_(options), random_(options.Seed), draws_(options.Seed ^ 0x9e3779b9u) {
    report_.Seed = options.Seed;
    std::mt19937 poolRandom(options.Seed + 1);
    pool_ = RandomText(poolRandom, options.LongestPaste + options.LongestPaste / 4);
  }

  MonkeyReport Run() {
    // The program's draws come from the seed too, so that a run replays.
    quizcore::SetUniformSource(
        [this] { return quizcore::UniformOfBits(static_cast<std::uint32_t>(draws_())); });
    // Sent is 0 at first, so a window opens before the first event; with 2000 events a window, the
    // next ones open before events 2001 and 4001. EventsPerWindow must not be 0, as it divides.
    while (report_.Sent < options_.Events && report_.Fault.empty()) {
      if (report_.Sent % options_.EventsPerWindow == 0 && !OpenWindow()) break;
      Send();
    }
    // The source set above captures this Monkey, so it must be taken back before the Monkey is
    // gone.
    quizcore::SetUniformSource({});
    handlers_.reset();
    shown_.reset();
    return report_;
  }

 private:
  bool OpenWindow() {
    // The handler clock refers to the window, so it goes first. The old window is then destroyed
    // before the factory makes the next one, so the two never exist side by side.
    handlers_.reset();
    shown_.reset();
    shown_ = open_();
    ++report_.Windows;
    for (const auto& [name, timer] : LongTimers()) timer->installEventFilter(&heldClocks_);
    FormWindow& window = shown_->Window();
    // Made before the window is shown, so that the handlers that run while it opens are timed and
    // judged too.
    handlers_ = std::make_unique<HandlerClock>(window, options_.HandlerLimit);
    if (!ShowActive(window)) {
      report_.Fault = "the window did not open";
      return false;
    }
    // Each window gets its tempo: a pupil who answers at leisure while the
    // clock runs on, or one who sees the time run out.
    fastClock_ = std::bernoulli_distribution(0.5)(random_);
    const std::string opened = "window " + std::to_string(report_.Windows) + " opened, " +
                               (fastClock_ ? "fast" : "slow") + " clock";
    Remember(opened);
    JudgeHandlers(opened);
    if (report_.Fault.empty()) Check("opening");
    return report_.Fault.empty();
  }

  // Valid only once OpenWindow has put a window in place.
  FormWindow& Window() { return shown_->Window(); }

  std::vector<std::pair<std::string, QTimer*>> LongTimers() {
    std::vector<std::pair<std::string, QTimer*>> timers;
    // A timer with an Interval of 1 or less is left out, so it gets no event filter and no ticks
    // from the monkey. The list is built afresh at each call from the models as they stand.
    for (const TimerBinding* timer : Window().Controls().AllOf<TimerRow>()) {
      if (timer->Model().Interval > 1) timers.emplace_back(timer->Name(), &timer->Timer());
    }
    return timers;
  }

  void Send() {
    const int number = ++report_.Sent;
    handlers_->Restart();
    // Read before the input, which may itself move the focus.
    const std::string focus = FocusedName().toStdString();
    std::string event;
    eventClock_ = Stopwatch();
    switch (ChooseKind()) {
      case Kind::Key:
        event = PressAKey();
        break;
      case Kind::ClickControl:
        event = ClickAControl();
        break;
      case Kind::ClickPoint:
        event = ClickAPoint();
        break;
      case Kind::Paste:
        event = PasteAText();
        break;
      case Kind::Clear:
        event = ClearTheBox();
        break;
      case Kind::Tick:
        event = TickTheClocks();
        break;
    }
    // Still inside the timed span, so that layout, painting and whatever else the input has queued
    // count towards the event.
    QApplication::processEvents();
    const Took took = eventClock_.Stop();
    event = "#" + std::to_string(number) + " " + event +
            (focus.empty() ? "" : " [focus " + focus + "]");
    // Remembered before anything is judged, so that the event at fault is the last one in the
    // report.
    Remember(event);
    if (took.Wall > report_.SlowestEvent.Time.Wall) report_.SlowestEvent = {took, event};
    JudgeHandlers(event);
    // Judged only when no handler has overrun, since that fault names the cause more closely.
    if (report_.Fault.empty() && OverLimit(took, options_.EventLimit)) {
      report_.Fault = "the event took " + Describe(took);
    }
    if (report_.Fault.empty()) Check(event);
  }

  // Every handler run since the clock was restarted, each by itself.
  void JudgeHandlers(const std::string& event) {
    const HandlerClock& handlers = *handlers_;
    // Added up once for each event; without the Restart in Send, earlier runs would be counted
    // again.
    report_.Handlers += handlers.Runs();
    if (handlers.Slowest().Time.Cpu > report_.SlowestHandler.Time.Cpu) {
      report_.SlowestHandler = {handlers.Slowest().Time, event};
    }
    if (const auto& overrun = handlers.Overrun()) {
      report_.Fault = Describe(*overrun, handlers.Runs());
    }
  }

  // The weights are relative and need not add up to 100. The fast list does, so a tick comes in 21
  // of 100 events; the slow one adds up to 93, so a tick comes in 2 of 93, about one event in 47.
  Kind ChooseKind() {
    // key, control, point, paste, clear, tick
    std::discrete_distribution<int> kind =
        fastClock_ ? std::discrete_distribution<int>({45, 20, 6, 5, 3, 21})
                   : std::discrete_distribution<int>({50, 25, 8, 5, 3, 2});
    return static_cast<Kind>(kind(random_));
  }

  // Select all and Backspace, as a pupil empties a box to start again.
  std::string ClearTheBox() {
    PressKey(Window(), Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    PressKey(Window(), Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    return "keys Ctrl+A, Backspace";
  }

  std::string PressAKey() {
    // Cyrillic, Latin, digits, signs, special keys. The last group has 35 of 100, shared evenly by
    // its 18 keys, so each of them comes in about 2 of 100 key events.
    std::discrete_distribution<int> group({20, 15, 20, 10, 35});
    switch (group(random_)) {
      case 0:
        return TypeOf(CyrillicLetter(random_));
      case 1:
        return TypeOf(Of(random_, kLatin));
      case 2:
        return TypeOf(Of(random_, kDigits));
      case 3:
        return TypeOf(Of(random_, kSigns));
      default: {
        const auto& keys = SpecialKeys();
        const Key& key =
            keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(random_)];
        PressKey(Window(), key.code, key.modifiers, QString::fromLatin1(key.text));
        return std::string("key ") + key.name;
      }
    }
  }

  std::string TypeOf(QChar character) {
    TypeCharacter(Window(), character);
    return "key " + Quoted(QString(character));
  }

  // Any control the pupil can see, at a random point of its box; the click
  // lands on whatever lies on top there.
  std::string ClickAControl() {
    std::vector<QWidget*> seen;
    for (const Binding* control : Window().Controls().All()) {
      QWidget* widget = control->Widget();
      // A control without a widget, or one not visible now, cannot be clicked.
      if (widget && widget->isVisible()) seen.push_back(widget);
    }
    if (seen.empty()) return ClickAPoint();
    QWidget* control =
        seen[std::uniform_int_distribution<std::size_t>(0, seen.size() - 1)(random_)];
    // Cut to the part inside the window: a control 50 wide at x = 280 in a window 300 wide leaves
    // 280 to 299. When nothing is left, PointIn would have no valid range to draw from, hence the
    // fallback below.
    const QRect inWindow =
        QRect(control->mapTo(&Window(), QPoint(0, 0)), control->size()) & Window().rect();
    if (inWindow.isEmpty()) return ClickAPoint();
    const QPoint point = PointIn(inWindow);
    ClickAt(Window(), point);
    return "click " + control->objectName().toStdString() + " at " + PointText(point);
  }

  std::string ClickAPoint() {
    const QPoint point = PointIn(Window().rect());
    // Looked up before the click, because a handler may hide or move what lies there.
    const QWidget* under = Window().childAt(point);
    ClickAt(Window(), point);
    return "click at " + PointText(point) +
           (under ? " on " + under->objectName().toStdString() : std::string(" on the form"));
  }

  QPoint PointIn(const QRect& rect) {
    // QRect's right() and bottom() are the last pixels inside, so both ends may be drawn: left 10
    // and width 5 give 10 to 14. The braces fix the order, x before y, which a replay relies on.
    return {std::uniform_int_distribution<int>(rect.left(), rect.right())(random_),
            std::uniform_int_distribution<int>(rect.top(), rect.bottom())(random_)};
  }

  static std::string PointText(QPoint point) {
    return "(" + std::to_string(point.x()) + "," + std::to_string(point.y()) + ")";
  }

  // Lengths spread evenly over their orders of magnitude, from a few
  // characters to the longest, which comes now and then in full.
  std::string PasteAText() {
    // Must be at least 1, as its logarithm is taken below.
    const auto longest = static_cast<qsizetype>(options_.LongestPaste);
    qsizetype length = longest;
    if (!std::bernoulli_distribution(0.1)(random_)) {
      const double magnitude = std::uniform_real_distribution<double>(
          0, std::log(static_cast<double>(longest)))(random_);
      // With a longest of 1048576 the magnitude runs from 0 to about 13.86; a draw of 6.93 gives
      // about 1000 units, so half of these draws stay below that. A draw of 0 gives 1.
      length = static_cast<qsizetype>(std::exp(magnitude));
    }
    qsizetype from = std::uniform_int_distribution<qsizetype>(0, pool_.size() - length)(random_);
    // Whole characters only: a pasted text never holds half of a pair.
    if (from > 0 && pool_[from].isLowSurrogate()) ++from;
    // Moving the start on by one may have pushed the end past the pool, when the piece reached
    // right up to it.
    length = std::min(length, pool_.size() - from);
    // A piece of one unit that is the first half of a pair shrinks to nothing here, so the pasted
    // text can be empty.
    if (length > 0 && pool_[from + length - 1].isHighSurrogate()) --length;
    const QString text = pool_.mid(from, length);
    // Copied elsewhere before the paste: the event is the paste alone.
    QApplication::clipboard()->setText(text);
    // Replaces the start set in Send, which would count the cutting and copying of the text as
    // well.
    eventClock_ = Stopwatch();
    PressKey(Window(), Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    return "paste of " + std::to_string(text.size()) + " UTF-16 units from " +
           std::to_string(from) + " of the pool: " + Quoted(text);
  }

  std::string TickTheClocks() {
    const int most = fastClock_ ? 60 : 3;
    // One draw serves all the long clocks, each of which gets up to that many ticks.
    const int ticks = std::uniform_int_distribution<int>(1, most)(random_);
    std::string ticked;
    for (const auto& [name, timer] : LongTimers()) {
      if (!timer->isActive()) continue;
      int done = 0;
      // Asked again before each tick, since a handler may stop its own timer. With 5 ticks drawn
      // and a stop on the third, Ticks grows by 3, RunOuts by 1, and the event reads "3 ticks of"
      // the timer "(it stopped)".
      while (done < ticks && timer->isActive()) {
        Window().Tick(name);
        ++done;
        ++report_.Ticks;
        if (!timer->isActive()) ++report_.RunOuts;
      }
      ticked += (ticked.empty() ? "" : ", ") + std::to_string(done) + " ticks of " + name +
                (timer->isActive() ? "" : " (it stopped)");
    }
    return ticked.empty() ? "idle (no clock runs)" : ticked;
  }

  void Check(const std::string& after) {
    std::string fault;
    // Each later check runs only when those before it found nothing, so a fault names one kind of
    // problem, though it may list several cases of it.
    const std::vector<std::string> differences = ModelShownProblems(Window());
    if (!differences.empty()) {
      fault = "the window does not show its model:";
      for (const std::string& d : differences) fault += "\n    " + d;
    } else if (const std::string focus = FocusProblem(Window()); !focus.empty()) {
      fault = focus;
    } else if (const auto failed = NotANumberShown(Window()); !failed.empty()) {
      fault = "a failed number shows: " + failed.front();
    } else if (const auto misfits = FitProblems(Window()); !misfits.empty()) {
      fault = "a caption does not fit its box:";
      for (const std::string& m : misfits) fault += "\n    " + m;
    }
    if (!fault.empty()) report_.Fault = fault + "\n  after " + after;
  }

  void Remember(std::string event) {
    report_.LastEvents.push_back(std::move(event));
    while (report_.LastEvents.size() > options_.Remembered) report_.LastEvents.pop_front();
  }

  // Only a reference, so the factory must outlive the run.
  const MonkeyWindowFactory& open_;
  MonkeyOptions options_;
  // Each draw moves this generator on, so adding, dropping or reordering one changes every later
  // event of a seed. The standard fixes the generator's numbers but not those of the
  // distributions, so a seed may give another run with another standard library.
  std::mt19937 random_;
  std::mt19937 draws_;
  QString pool_;
  HeldClocks heldClocks_;  // the long clocks; Interval 1 timers fire as for the pupil
  // Members are destroyed in reverse order, so this place, after the event filter and before the
  // handler clock, matters: the clock goes first, then the window, then the filter on its timers.
  std::unique_ptr<HeldWindow> shown_;
  std::unique_ptr<HandlerClock> handlers_;  // of the window shown, gone before it
  bool fastClock_ = false;
  Stopwatch eventClock_;  // started as the event's input is delivered
  MonkeyReport report_;
};

// A variable set to nothing counts as not set. Text that does not begin with a number reads as 0,
// and 0 events means that no window is opened at all.
std::optional<unsigned long> FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return std::strtoul(value, nullptr, 10);
}

}  // namespace

MonkeyReport RunMonkey(const MonkeyWindowFactory& open, const MonkeyOptions& options) {
  return Monkey(open, options).Run();
}

int MonkeyEventsForThisBuild() {
#if defined(__SANITIZE_ADDRESS__)
  return 10000;
#else
  return 20000;
#endif
}

MonkeyOptions MonkeyOptionsFromEnvironment(std::uint32_t defaultSeed) {
  MonkeyOptions options;
  options.Seed =
      static_cast<std::uint32_t>(FromEnvironment("QUIZ_MONKEY_SEED").value_or(defaultSeed));
  options.Events =
      static_cast<int>(FromEnvironment("QUIZ_MONKEY_EVENTS")
                           .value_or(static_cast<unsigned long>(MonkeyEventsForThisBuild())));
  return options;
}

std::string Describe(const MonkeyReport& report, const std::string& program) {
  std::ostringstream out;
  out << "monkey of " << program << ": " << report.Sent << " events in " << report.Windows
      << " windows, seed " << report.Seed << "; " << report.Handlers << " handler runs, "
      << report.Ticks << " clock ticks, " << report.RunOuts << " clocks run out\n"
      << "  slowest handler " << Describe(report.SlowestHandler.Time) << " on "
      << report.SlowestHandler.Event << "\n"
      << "  slowest event " << Describe(report.SlowestEvent.Time) << " on "
      << report.SlowestEvent.Event << "\n";
  if (report.Fault.empty()) return out.str();
  // No draw depends on the total number of events, so a run cut to the number sent makes the same
  // choices: a fault on event 137 is met again as the last of 137.
  out << "FAULT: " << report.Fault << "\n"
      << "  replay: QUIZ_MONKEY_SEED=" << report.Seed << " QUIZ_MONKEY_EVENTS=" << report.Sent
      << " " << program << "_monkey\n"
      << "  last events:\n";
  for (const std::string& event : report.LastEvents) {
    out << "    " << event << "\n";
  }
  return out.str();
}

}  // namespace quizcore::window::checks
