// The strand builder's window on the offscreen platform: its frames and
// captions, the focus and Tab order as a screen reader hears it, keys typed
// on the nucleotide buttons, and a strand built and derived with real events.
#include "window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "form.h"
#include "form_window.h"
#include "form_window_test.h"
#include "window_probe.h"

namespace dna_builder {
namespace {

using namespace quizcore::window::checks;

// The base fixture supplies window_, already open, and form_, the model behind it, so a test can
// type into one and read or set the other.
class DnaWindow : public FormWindowTest<Form1> {};

// Where each control stands, in its frame, the layout audit checks against
// the table at every scale.
TEST_F(DnaWindow, FixedWindowOfThreeTitledFramesWithEveryControlShown) {
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("ДНК"));
  // Equal minimum and maximum sizes leave no room to resize, which is how a fixed border shows
  // from outside.
  EXPECT_EQ(window_->minimumSize(), window_->maximumSize());
  // The mask joins both hints, so either button alone fails the check.
  EXPECT_FALSE(window_->windowFlags() &
               (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
  // An index of -1 means the control is not part of an array. The closing true, false pair expects
  // Отмена shown but disabled, as the strand is still empty.
  ExpectShown(*window_, {
                            {"Frame1", -1, "Комплиментарная ДНК"},
                            {"Frame2", -1, "Комплиментарные РНК"},
                            {"Frame3", -1, "Измерения"},
                            {"Command3", -1, "Отмена", true, false},
                        });
  for (const char* label :
       {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8"}) {
    EXPECT_TRUE(Get(label)->isVisible()) << label;
    EXPECT_EQ(Shown(label), "") << label;
  }
}

// The four nucleotides, then "Пуск"; "Отмена" only once there is a letter to
// take back.
const std::vector<QString> kStops = {"Цитозин", "Аденин", "Тимин", "Гуанин", "Пуск"};

TEST_F(DnaWindow, FocusStartsOnЦитозинAndTabSkipsTheDisabledОтмена) {
  EXPECT_EQ(FocusedName(), "Command1(0)");
  EXPECT_EQ(TabCycle(*window_), kStops);
  EXPECT_EQ(TabCycle(*window_, false), ReversedCycle(kStops));
  // One letter is enough to enable Отмена. Its tab index, 8, follows the 7 of Пуск, so it joins
  // the end of the cycle.
  Type("Ц");
  std::vector<QString> withОтмена = kStops;
  withОтмена.push_back("Отмена");
  EXPECT_EQ(TabCycle(*window_), withОтмена);
}

TEST_F(DnaWindow, LettersTypedOnANucleotideButtonBuildTheStrand) {
  Type("Ц");  // no click needed: Цитозин has the focus
  EXPECT_EQ(Shown("Label1"), "Ц");
  Type("АТГ");
  // Lower-case letters, Latin letters and a digit are all refused, so the strand still reads ЦАТГ.
  Type("цатгDa7");
  EXPECT_EQ(Shown("Label1"), "ЦАТГ");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  EXPECT_EQ(Shown("Label1"), "ЦАТ");

  // Index 2 is Тимин, yet the Г typed there adds Г: the key decides the letter, not the button
  // that has the focus.
  Get("Command1", 2)->setFocus();  // any nucleotide button hears the keys
  Type("Г");
  EXPECT_EQ(Shown("Label1"), "ЦАТГ");
}

TEST_F(DnaWindow, AfterПускTheKeysAddNothingUntilANucleotideButtonHasTheFocus) {
  Type("ЦА");
  Click("Command2");
  // The click leaves the focus on Пуск, whose row has no OnKeyPress, so the Т and the Backspace
  // below change nothing.
  EXPECT_EQ(FocusedName(), "Command2");
  Type("Т");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  EXPECT_EQ(Shown("Label1"), "ЦА");
  // Two Tabs from Пуск reach Отмена, enabled because the strand has letters, and then wrap round
  // to Цитозин, which hears keys again.
  EXPECT_EQ(TabChain(*window_, 2), (std::vector<QString>{"Command3", "Command1(0)"}));
  Type("Т");
  EXPECT_EQ(Shown("Label1"), "ЦАТ");
}

TEST_F(DnaWindow, BackspaceDownToEmptyDisablesОтменаAndMovesTheFocusOn) {
  Type("Ц");
  // Отмена must hold the focus before the click, or its disabling would have no focus to move.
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
  // Each label follows from ЦАТГ. Pairing Ц with Г and А with Т gives ГТАЦ; putting У for Т turns
  // that into ГУАЦ, and the strand itself into ЦАУГ. Four letters at 3.4 each make 13.6, and at
  // 300 each make 1200.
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
  // Setting the caption directly spares 100000 key events. The three typed letters are then added
  // to it, making 100003.
  form_.Label1.Caption = std::u32string(100000, U'Г');
  Type("ЦАТ");
  Click("Command2");
  const QString strand = Shown("Label1");
  EXPECT_TRUE(strand.startsWith(QStringLiteral("\u2026")));
  // The Г before ЦАТ is the last of the preset letters, so this also shows that typing extended
  // the strand and did not replace it.
  EXPECT_TRUE(strand.endsWith(QStringLiteral("ГЦАТ")));
  EXPECT_TRUE(Shown("Label6").endsWith(QStringLiteral("ЦАУ")));
  // Only the drawn text is cut. The accessible name keeps one UTF-16 unit for each of the 100003
  // letters.
  EXPECT_EQ(AccessibleName(*Get("Label3")).size(), 100003);
  // 100003 letters at 3.4 each give 340010.2, written out in full and not with an exponent.
  EXPECT_EQ(Shown("Label7"), "D= 340010.2 Анкстрем");
}

}  // namespace
}  // namespace dna_builder
