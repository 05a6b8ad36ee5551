// The monkey and the checks it makes after every event, on small windows of
// their own: each check finds the fault it is for, the monkey reports a slow
// handler, a window that does not show its model and a failed number with the
// seed and the events that led there, keeps the clocks itself and replays a
// run exactly from its seed.
#include "monkey.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "form_window.h"
#include "form_window_test.h"
#include "random_text.h"
#include "window_checks.h"
#include "window_probe.h"

namespace quizcore::window {
namespace {

using checks::FocusProblem;
using checks::ModelShownProblems;
using checks::MonkeyOptions;
using checks::MonkeyReport;
using checks::NotANumberShown;
using checks::ProgramWindow;
using checks::RunMonkey;

// A form with a control of every kind that has a model, and the handlers the
// tests give it.
struct Controls {
  quizcore::Label Caption{U"Счёт"};
  quizcore::TextBox Answer;
  quizcore::CommandButton Go;
  quizcore::CheckBox Tick;
  quizcore::OptionButton First{.Value = true};
  quizcore::OptionButton Second;
  quizcore::Frame Box;
  quizcore::Timer Clock{.Interval = 1000, .Enabled = true};
  quizcore::Timer Soon{.Interval = 1, .Enabled = true};
  std::function<void()> OnGo = [] {};
  std::function<void()> OnClock = [] {};
  std::function<void()> OnSoon = [] {};
};

// clang-format off
Table WindowTable(Controls& f) {
  return Table{
      .Window = {.Caption = U"Проба", .ClientWidth = 6000, .ClientHeight = 3000},
      .Controls = {
          LabelRow{.Name = "Label1", .At = {.Left = 120, .Top = 120, .Width = 1800, .Height = 255},
                   .TabIndex = 0, .Model = &f.Caption},
          TextBoxRow{.Name = "Text1", .At = {.Left = 120, .Top = 480, .Width = 1800, .Height = 285},
                     .TabIndex = 1, .Model = &f.Answer, .NamedBy = "Label1"},
          CommandButtonRow{.Name = "Command1", .At = {.Left = 2040, .Top = 480, .Width = 1800, .Height = 1500},
                           .Caption = U"Начать", .TabIndex = 2, .Model = &f.Go,
                           .OnClick = [&f] { f.OnGo(); }},
          CheckBoxRow{.Name = "Check1", .At = {.Left = 120, .Top = 960, .Width = 1800, .Height = 285},
                      .Caption = U"Флажок", .TabIndex = 3, .Model = &f.Tick},
          FrameRow{.Name = "Frame1", .At = {.Left = 120, .Top = 1320, .Width = 1800, .Height = 1200},
                   .Caption = U"Выбор", .TabIndex = 4, .Model = &f.Box},
          OptionButtonRow{.Name = "Option1", .Container = "Frame1",
                          .At = {.Left = 120, .Top = 240, .Width = 1500, .Height = 255},
                          .Caption = U"Первый", .TabIndex = 5, .Model = &f.First},
          OptionButtonRow{.Name = "Option2", .Container = "Frame1",
                          .At = {.Left = 120, .Top = 600, .Width = 1500, .Height = 255},
                          .Caption = U"Второй", .TabIndex = 6, .Model = &f.Second},
          TimerRow{.Name = "Timer1", .Model = &f.Clock, .OnTimer = [&f] { f.OnClock(); }},
          TimerRow{.Name = "Timer2", .Model = &f.Soon,
                   .OnTimer = [&f] {
                     f.OnSoon();
                     f.Soon.Enabled = false;
                   }},
      }};
}
// clang-format on

// The window of the form above, prepared by a test once it is built.
std::unique_ptr<ProgramWindow<Controls>> ControlsWindow(
    const std::function<void(Controls&, FormWindow&)>& prepare = {}) {
  auto shown = std::make_unique<ProgramWindow<Controls>>();
  shown->Build();
  if (prepare) prepare(shown->form_, *shown->window_);
  return shown;
}

class WindowChecks : public checks::FormWindowTest<Controls> {
 protected:
  // Changes a widget with its signals blocked, so that the model does not
  // hear of it.
  template <typename W>
  static void Behind(W* widget, const std::function<void(W&)>& change) {
    const QSignalBlocker blocked(widget);
    change(*widget);
  }
};

TEST_F(WindowChecks, FindEveryPropertyThatDiffersFromItsModel) {
  ASSERT_EQ(ModelShownProblems(*window_), std::vector<std::string>{});
  // Each change is made behind the model's back and undone after.
  struct Case {
    const char* change;
    std::function<void()> make;
    std::function<void()> undo;
    std::string found;  // the start of the one problem reported
  };
  const std::vector<Case> cases = {
      {"caption", [&] { Get<QLabel>("Label1")->setText("Сёт"); },
       [&] { Get<QLabel>("Label1")->setText("Счёт"); },
       "Label1.Caption (drawn lines): shows \"Сёт\""},
      {"caption broken inside a word",
       [&] { Get<QLabel>("Label1")->setText(QStringLiteral("Сч\u2028ёт")); },
       [&] { Get<QLabel>("Label1")->setText("Счёт"); },
       "Label1.Caption (drawn lines): shows \"Сч\u2028ёт\""},
      {"text",
       [&] { Behind<QLineEdit>(Get<QLineEdit>("Text1"), [](QLineEdit& e) { e.setText("7"); }); },
       [&] { Behind<QLineEdit>(Get<QLineEdit>("Text1"), [](QLineEdit& e) { e.setText(""); }); },
       "Text1.Text: shows \"7\", model holds \"\""},
      {"long text, quoted from where it differs",
       [&] {
         form_.Answer.Text = std::u32string(50, U'a') + U"b";
         Get<QAbstractButton>("Command1")->click();
         Behind<QLineEdit>(Get<QLineEdit>("Text1"),
                           [](QLineEdit& e) { e.setText(QString(50, u'a') + "c"); });
       },
       [&] {
         Behind<QLineEdit>(Get<QLineEdit>("Text1"),
                           [](QLineEdit& e) { e.setText(QString(50, u'a') + "b"); });
       },
       "Text1.Text: shows from unit 42 \"aaaaaaaac\", model holds \"aaaaaaaab\""},
      {"box visible", [&] { Get("Text1")->hide(); }, [&] { Get("Text1")->show(); },
       "Text1.Visible: shows false"},
      {"button enabled", [&] { Get("Command1")->setEnabled(false); },
       [&] { Get("Command1")->setEnabled(true); }, "Command1.Enabled: shows false"},
      {"check value",
       [&] {
         Behind<QCheckBox>(Get<QCheckBox>("Check1"), [](QCheckBox& b) { b.setChecked(true); });
       },
       [&] {
         Behind<QCheckBox>(Get<QCheckBox>("Check1"), [](QCheckBox& b) { b.setChecked(false); });
       },
       "Check1.Value: shows 1, model holds 0"},
      {"option value", [&] { form_.First.Value = false; }, [&] { form_.First.Value = true; },
       "Option1.Value: shows true, model holds false"},
      {"frame enabled", [&] { form_.Box.Enabled = false; }, [&] { form_.Box.Enabled = true; },
       "Frame1.Enabled: shows true, model holds false"},
      {"timer", [&] { window_->Timer("Timer1")->stop(); },
       [&] { window_->Timer("Timer1")->start(1000); }, "Timer1.Enabled: shows false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    c.make();
    const std::vector<std::string> problems = ModelShownProblems(*window_);
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems.front().substr(0, c.found.size()), c.found) << problems.front();
    c.undo();
    EXPECT_EQ(ModelShownProblems(*window_), std::vector<std::string>{});
  }
}

// A label that a handler shows hidden, a box emptied: the window shows the
// model again after the next handler, and the check agrees.
TEST_F(WindowChecks, AgreeOnceTheWindowShowsTheModel) {
  form_.OnGo = [&] {
    form_.Caption = {U"Готово", false};
    form_.Answer.Text = U"\U0001F600 и ещё";
    form_.Tick.Value = 1;
  };
  Get<QAbstractButton>("Command1")->click();
  EXPECT_EQ(ModelShownProblems(*window_), std::vector<std::string>{});
  EXPECT_TRUE(Get("Label1")->isHidden());
}

// A label that follows a box shows a part of its caption, or nothing; any
// other text is a fault.
TEST(WindowCheck, TakesWhatAFollowingLabelShowsForAPartOfItsCaption) {
  quizcore::Label strand{U"ЦАТГЦАТГ"};
  quizcore::TextBox answer;
  // clang-format off
  const Table table{
      .Window = {.Caption = U"Проба", .ClientWidth = 3000, .ClientHeight = 1500},
      .Controls = {
          TextBoxRow{.Name = "Text1", .At = {.Left = 120, .Top = 480, .Width = 2000, .Height = 285},
                     .TabIndex = 0, .Model = &answer, .AccessibleName = U"Ответ"},
          LabelRow{.Name = "Label1", .At = {.Left = 120, .Top = 120, .Width = 2000, .Height = 255},
                   .TabIndex = 1, .Model = &strand, .ScrollsWith = "Text1"},
      }};
  // clang-format on
  FormWindow window(table);
  ASSERT_TRUE(checks::ShowActive(window));
  auto* label = qobject_cast<QLabel*>(window.Widget("Label1"));
  for (const QString& part : {QStringLiteral("ЦАТГЦАТГ"), QStringLiteral("ТГЦ"), QString()}) {
    label->setText(part);
    EXPECT_EQ(ModelShownProblems(window), std::vector<std::string>{}) << part.toStdString();
  }
  label->setText("ГГ");
  const std::vector<std::string> problems = ModelShownProblems(window);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems.front(),
            "Label1.Caption (drawn part): shows \"ГГ\", model holds \"ЦАТГЦАТГ\"");
}

// A window whose own focus chain claims to move the focus but does not, so
// that disabling or hiding the focused box leaves the focus on it.
class StuckFocus : public QWidget {
 public:
  StuckFocus() : box(this) {}
  QLineEdit box;

 protected:
  bool focusNextPrevChild(bool) override { return true; }
};

TEST(FocusCheck, FindsTheFocusOnAControlThatCannotHaveIt) {
  struct Case {
    const char* state;
    std::function<void(StuckFocus&)> make;
    std::string found;
  };
  const std::vector<Case> cases = {
      {"sound", [](StuckFocus&) {}, ""},
      {"disabled", [](StuckFocus& w) { w.box.setEnabled(false); },
       "Box has the focus but is disabled"},
      {"hidden", [](StuckFocus& w) { w.box.hide(); }, "Box has the focus but is hidden"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    StuckFocus window;
    window.box.setObjectName("Box");
    ASSERT_TRUE(checks::ShowActive(window));
    window.box.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &window.box);
    c.make(window);
    EXPECT_EQ(FocusProblem(window), c.found);
  }
}

TEST_F(WindowChecks, FindNotANumberWhereverItShowsInAnyCase) {
  EXPECT_EQ(NotANumberShown(*window_), std::vector<std::string>{});
  struct Case {
    std::u32string caption;
    std::u32string text;
    std::vector<std::string> found;
  };
  const std::vector<Case> cases = {
      {U"nan", U"", {"Label1 reads \"nan\""}},
      {U"Счёт", U"-inf", {"Text1 reads \"-inf\""}},
      {U"Время: NaN", U" INF", {"Label1 reads \"Время: NaN\"", "Text1 reads \" INF\""}},
      {U"Ответ 5", U"0,5", {}},
  };
  for (const Case& c : cases) {
    form_.Caption.Caption = c.caption;
    form_.Answer.Text = c.text;
    Get<QAbstractButton>("Command1")->click();  // the window shows the model after a handler
    EXPECT_EQ(NotANumberShown(*window_), c.found);
  }
}

// ---- The monkey itself.

MonkeyOptions Short(int events) {
  MonkeyOptions options;
  options.Seed = 7;
  options.Events = events;
  options.EventsPerWindow = 100;
  options.LongestPaste = 20000;
  return options;
}

MonkeyReport RunOn(const std::function<void(Controls&, FormWindow&)>& prepare, int events) {
  return RunMonkey([prepare] { return ControlsWindow(prepare); }, Short(events));
}

using checks::BusyFor;

TEST(Monkey, ReportsAFaultWithItsSeedAndTheEventsBeforeIt) {
  struct Case {
    const char* fault;
    std::function<void(Controls&, FormWindow&)> prepare;
    std::string found;  // the start of the fault reported
  };
  const std::vector<Case> cases = {
      {"a slow handler",
       [](Controls& f, FormWindow&) {
         f.OnGo = [] { BusyFor(checks::kHandlerLimitForThisBuild * 3 / 2); };
       },
       "a handler took"},
      {"a window that does not show its model",
       [](Controls& f, FormWindow& w) {
         f.OnGo = [&w] { qobject_cast<QLabel*>(w.Widget("Label1"))->setText("behind"); };
       },
       "the window does not show its model:\n    Label1.Caption (drawn lines): shows \"behind\""},
      {"a caption that does not fit its box",
       [](Controls& f, FormWindow&) {
         f.OnGo = [&f] {
           f.Caption.Caption.clear();
           for (int i = 0; i < 20; ++i) f.Caption.Caption += U"слово ";
         };
       },
       "a caption does not fit its box:\n    Label1: shows "},
      {"a failed number",
       [](Controls& f, FormWindow&) { f.OnGo = [&f] { f.Caption.Caption = U"-nan"; }; },
       "a failed number shows: Label1 reads \"-nan\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    const MonkeyReport report = RunOn(c.prepare, 400);
    ASSERT_EQ(report.Fault.substr(0, c.found.size()), c.found) << report.Fault;
    EXPECT_LT(report.Sent, 400);
    // The fault came at the last event sent, which clicked "Начать" one way or another.
    ASSERT_FALSE(report.LastEvents.empty());
    EXPECT_EQ(report.LastEvents.back().rfind("#" + std::to_string(report.Sent) + " ", 0), 0u)
        << report.LastEvents.back();
    const std::string described = checks::Describe(report, "sample");
    EXPECT_NE(described.find("replay: QUIZ_MONKEY_SEED=7 QUIZ_MONKEY_EVENTS=" +
                             std::to_string(report.Sent) + " sample_monkey"),
              std::string::npos)
        << described;
  }
}

// Two clocks that the monkey ticks in the same event: the first tick of the
// first is preempted and longer on the clock than the handlers' limit, the
// next tick of the second runs on the processor for longer than it. The
// second is the slow one however much longer the first took.
struct TwoClocks {
  quizcore::Label Caption{U"Часы"};
  quizcore::Timer First{.Interval = 1000, .Enabled = true};
  quizcore::Timer Second{.Interval = 1000, .Enabled = true};
  bool FirstTicked = false;  // since the second last ticked
};

Table WindowTable(TwoClocks& f) {
  const std::chrono::milliseconds limit = checks::kHandlerLimitForThisBuild;
  return Table{.Window = {.Caption = U"Проба", .ClientWidth = 3000, .ClientHeight = 1000},
               .Controls = {
                   LabelRow{.Name = "Label1",
                            .At = {.Left = 120, .Top = 120, .Width = 1800, .Height = 255},
                            .TabIndex = 0,
                            .Model = &f.Caption},
                   TimerRow{.Name = "Timer1",
                            .Model = &f.First,
                            .OnTimer =
                                [&f, limit] {
                                  if (!f.FirstTicked) checks::PreemptedFor(limit * 3 / 2);
                                  f.FirstTicked = true;
                                }},
                   TimerRow{.Name = "Timer2",
                            .Model = &f.Second,
                            .OnTimer =
                                [&f, limit] {
                                  if (f.FirstTicked) BusyFor(limit * 6 / 5);
                                  f.FirstTicked = false;
                                }},
               }};
}

TEST(Monkey, FindsASlowHandlerBesideALongerPreemptedOne) {
  MonkeyOptions options = Short(60);
  options.Seed = 3;
  const MonkeyReport report = RunMonkey(checks::WindowsOf<TwoClocks>(), options);
  ASSERT_GT(report.Ticks, 0);
  ASSERT_EQ(report.Fault.rfind("a handler took ", 0), 0u) << checks::Describe(report, "sample");
  // The handler named is the one that ran on the processor, not the preempted one.
  const std::size_t running = report.Fault.find("(running ");
  ASSERT_NE(running, std::string::npos) << report.Fault;
  const double ran = std::stod(report.Fault.substr(running + 9));
  EXPECT_GT(ran, static_cast<double>(options.HandlerLimit.count())) << report.Fault;
  EXPECT_NE(report.LastEvents.back().find("ticks of Timer2"), std::string::npos)
      << report.LastEvents.back();
}

// Long clocks tick only when the monkey ticks them, so every tick is one it
// counted; a clock that stops itself is counted as run out. Interval 1 timers
// fire in the event loop as soon as a window opens.
TEST(Monkey, KeepsTheClocksAndCountsTheirRunOuts) {
  int ticked = 0;
  int soons = 0;
  const MonkeyReport report = RunOn(
      [&](Controls& f, FormWindow&) {
        f.OnClock = [&f, &ticked] {
          if (++ticked % 25 == 0) f.Clock.Enabled = false;
        };
        f.OnGo = [&f] { f.Clock.Enabled = true; };
        f.OnSoon = [&soons] { ++soons; };
      },
      2000);
  ASSERT_EQ(report.Fault, "");
  EXPECT_EQ(report.Sent, 2000);
  EXPECT_EQ(report.Windows, 20);
  EXPECT_GT(report.Ticks, 0);
  EXPECT_EQ(report.Ticks, ticked);
  EXPECT_EQ(report.RunOuts, ticked / 25);
  EXPECT_GT(report.RunOuts, 0);
  EXPECT_GE(soons, report.Windows);  // at least once in every window
}

TEST(Monkey, ReplaysARunExactlyFromItsSeed) {
  const auto run = [] { return RunMonkey([] { return ControlsWindow(); }, Short(300)); };
  const MonkeyReport first = run();
  const MonkeyReport second = run();
  ASSERT_EQ(first.Fault, "");
  EXPECT_EQ(first.LastEvents, second.LastEvents);
  EXPECT_EQ(first.Handlers, second.Handlers);
  MonkeyOptions other = Short(300);
  other.Seed = 8;
  const MonkeyReport third = RunMonkey([] { return ControlsWindow(); }, other);
  EXPECT_NE(first.LastEvents, third.LastEvents);
}

TEST(RandomText, MixesEveryKindOfCharacterAndNeverSpellsAFailedNumber) {
  std::mt19937 random(3);
  const QString text = checks::RandomText(random, 200000);
  EXPECT_EQ(text.toStdU32String().size(), 200000u);
  struct Kind {
    const char* name;
    std::function<bool(char32_t)> is;
  };
  const std::vector<Kind> kinds = {
      {"NUL", [](char32_t c) { return c == 0; }},
      {"other control", [](char32_t c) { return c > 0 && c < 0x20; }},
      {"Cyrillic", [](char32_t c) { return c >= 0x410 && c <= 0x44F; }},
      {"Latin", [](char32_t c) { return (c | 0x20) >= U'a' && (c | 0x20) <= U'z'; }},
      {"digit", [](char32_t c) { return c >= U'0' && c <= U'9'; }},
      {"combining mark", [](char32_t c) { return c >= 0x300 && c <= 0x36F; }},
      {"Hebrew", [](char32_t c) { return c >= 0x5D0 && c <= 0x5EA; }},
      {"Arabic", [](char32_t c) { return c >= 0x621 && c <= 0x64A; }},
      {"right-to-left override", [](char32_t c) { return c == 0x202E; }},
      {"emoji", [](char32_t c) { return c >= 0x1F600 && c <= 0x1F64F; }},
      {"beyond the BMP", [](char32_t c) { return c > 0xFFFF; }},
  };
  const std::u32string characters = text.toStdU32String();
  for (const Kind& kind : kinds) {
    EXPECT_TRUE(std::any_of(characters.begin(), characters.end(), kind.is)) << kind.name;
  }
  EXPECT_FALSE(text.contains(QLatin1Char('n'), Qt::CaseInsensitive));
}

}  // namespace
}  // namespace quizcore::window
