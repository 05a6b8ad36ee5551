// The strand builder's window on the offscreen platform: its controls as laid
// out, the focus and Tab order, keys typed on the nucleotide buttons, and a
// strand built and derived with real events.
#include "window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "form.h"
#include "form_window.h"
#include "form_window_test.h"
#include "window_probe.h"

namespace dna_builder {
namespace {

using namespace quizcore::window::testing;

class DnaWindow : public FormWindowTest<Form1> {};

TEST_F(DnaWindow, ControlsStandAsLaidOut) {
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("ДНК"));
  EXPECT_EQ(window_->size(), QSize(524, 303));
  EXPECT_EQ(window_->minimumSize(), window_->maximumSize());
  EXPECT_FALSE(window_->windowFlags() &
               (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
  // clang-format off
  ExpectControls(*window_, {
      {"Frame3", -1, 120, 3000, 7575, 975, "Измерения"},
      {"Label8", -1, 120, 600, 7335, 255, ""},
      {"Label7", -1, 120, 240, 7335, 255, ""},
      {"Frame2", -1, 120, 1200, 7575, 1695, "Комплиментарные РНК"},
      {"Label6", -1, 120, 1320, 7335, 255, ""},
      {"Label5", -1, 120, 1080, 7335, 255, ""},
      {"Label4", -1, 120, 480, 7335, 255, ""},
      {"Label2", -1, 120, 240, 7335, 255, ""},
      {"Command3", -1, 2040, 4080, 855, 375, "Отмена", true, false},
      {"Command2", -1, 4920, 4080, 855, 375, "Пуск"},
      {"Command1", 3, 1080, 4080, 855, 375, "Гуанин"},
      {"Command1", 2, 120, 4080, 855, 375, "Тимин"},
      {"Command1", 1, 3960, 4080, 855, 375, "Аденин"},
      {"Command1", 0, 3000, 4080, 855, 375, "Цитозин"},
      {"Frame1", -1, 120, 120, 7575, 975, "Комплиментарная ДНК"},
      {"Label3", -1, 120, 600, 7335, 255, ""},
      {"Label1", -1, 120, 240, 7335, 255, ""},
  });
  // clang-format on
  const std::vector<std::pair<std::string, std::string>> containers = {
      {"Label1", "Frame1"}, {"Label3", "Frame1"}, {"Label2", "Frame2"}, {"Label4", "Frame2"},
      {"Label5", "Frame2"}, {"Label6", "Frame2"}, {"Label7", "Frame3"}, {"Label8", "Frame3"}};
  for (const auto& [label, frame] : containers)
    EXPECT_EQ(Get(label)->parentWidget(), Get(frame)) << label;
}

TEST_F(DnaWindow, FocusStartsOnЦитозинAndTabSkipsTheDisabledОтмена) {
  EXPECT_EQ(FocusedName(), "Command1(0)");
  EXPECT_EQ(TabChain(*window_, 5),
            (std::vector<QString>{"Command1(1)", "Command1(2)", "Command1(3)", "Command2",
                                  "Command1(0)"}));
  Type("Ц");
  EXPECT_TRUE(Get("Command3")->isEnabled());
  EXPECT_EQ(TabChain(*window_, 6),
            (std::vector<QString>{"Command1(1)", "Command1(2)", "Command1(3)", "Command2",
                                  "Command3", "Command1(0)"}));
}

TEST_F(DnaWindow, LettersTypedOnANucleotideButtonBuildTheStrand) {
  Type("Ц");  // no click needed: Цитозин has the focus
  EXPECT_EQ(Shown("Label1"), "Ц");
  Type("АТГ");
  Type("цатгDa7");
  EXPECT_EQ(Shown("Label1"), "ЦАТГ");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  EXPECT_EQ(Shown("Label1"), "ЦАТ");

  Get("Command1", 2)->setFocus();  // any nucleotide button hears the keys
  Type("Г");
  EXPECT_EQ(Shown("Label1"), "ЦАТГ");
}

TEST_F(DnaWindow, AfterПускTheKeysAddNothingUntilANucleotideButtonHasTheFocus) {
  Type("ЦА");
  Click("Command2");
  EXPECT_EQ(FocusedName(), "Command2");
  Type("Т");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  EXPECT_EQ(Shown("Label1"), "ЦА");
  EXPECT_EQ(TabChain(*window_, 2), (std::vector<QString>{"Command3", "Command1(0)"}));
  Type("Т");
  EXPECT_EQ(Shown("Label1"), "ЦАТ");
}

TEST_F(DnaWindow, BackspaceDownToEmptyDisablesОтменаAndMovesTheFocusOn) {
  Type("Ц");
  Get("Command3")->setFocus();
  Click("Command3");
  EXPECT_EQ(Shown("Label1"), "");
  EXPECT_FALSE(Get("Command3")->isEnabled());
  EXPECT_NE(FocusedName(), "Command3");
}

TEST_F(DnaWindow, ClickingTheButtonsAndПускShowsEveryStrand) {
  for (int index : {0, 1, 2, 3}) Click("Command1", index);
  EXPECT_EQ(FocusedName(), "Command1(3)");
  Click("Command2");
  const std::vector<std::pair<std::string, QString>> shown = {{"Label1", "ЦАТГ"},
                                                              {"Label2", "ЦАТГ"},
                                                              {"Label3", "ГТАЦ"},
                                                              {"Label4", "ГУАЦ"},
                                                              {"Label5", "ГТАЦ"},
                                                              {"Label6", "ЦАУГ"},
                                                              {"Label7", "D= 13.6 Анкстрем"},
                                                              {"Label8", "M= 1200 А. Е. У."}};
  for (const auto& [label, text] : shown) {
    EXPECT_EQ(Shown(label), text) << label;
    EXPECT_EQ(AccessibleName(*Get(label)), text) << label;
  }
}

TEST_F(DnaWindow, EnterOnAFocusedNucleotideButtonClicksIt) {
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(Shown("Label1"), "Ц");
}

TEST_F(DnaWindow, ALongStrandShowsItsNewestLettersAndReadsWhole) {
  form_.Label1.Caption = std::u32string(100000, U'Г');
  Type("ЦАТ");
  Click("Command2");
  const QString strand = Shown("Label1");
  EXPECT_TRUE(strand.startsWith(QStringLiteral("\u2026")));
  EXPECT_TRUE(strand.endsWith(QStringLiteral("ГЦАТ")));
  EXPECT_TRUE(Shown("Label6").endsWith(QStringLiteral("ЦАУ")));
  EXPECT_EQ(AccessibleName(*Get("Label3")).size(), 100003);
  EXPECT_EQ(Shown("Label7"), "D= 340010.2 Анкстрем");
}

}  // namespace
}  // namespace dna_builder
