// The keys characters are typed on, and both ways of typing (into a widget,
// through the window) press them with the same Shift.
#include "typed_key.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>
#include <ostream>
#include <vector>

#include "pupil_input.h"
#include "window_probe.h"

namespace quizcore::window {
namespace {

TEST(TypedKey, ShiftIsHeldForCapitalsAndUpperSymbols) {
  struct Case {
    char16_t character;
    int key;
    bool shifted;
  };
  // Both cases of a letter share one key, named by the capital: u'ж' gives the code of u'Ж'
  // without Shift, and u'Ж' gives the same code with it. A Cyrillic key's code is the capital's
  // own character number. 中 has no case, so it counts as unshifted.
  const std::vector<Case> cases = {
      {u'A', Qt::Key_A, true},
      {u'Z', Qt::Key_Z, true},
      {u'a', Qt::Key_A, false},
      {u'z', Qt::Key_Z, false},
      {u'Ж', u'Ж', true},
      {u'Ё', u'Ё', true},
      {u'ж', u'Ж', false},
      {u'ё', u'Ё', false},
      {u'%', Qt::Key_Percent, true},
      {u'(', Qt::Key_ParenLeft, true},
      {u'+', Qt::Key_Plus, true},
      {u'?', Qt::Key_Question, true},
      {u'5', Qt::Key_5, false},
      {u'=', Qt::Key_Equal, false},
      {u'-', Qt::Key_Minus, false},
      {u',', Qt::Key_Comma, false},
      {u'.', Qt::Key_Period, false},
      {u' ', Qt::Key_Space, false},
      {u'中', u'中', false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString(QChar(c.character)).toStdString());
    const checks::TypedKey typed = checks::KeyTyping(QChar(c.character));
    EXPECT_EQ(typed.Key, c.key);
    EXPECT_EQ(typed.Modifiers, c.shifted ? Qt::ShiftModifier : Qt::NoModifier);
  }
}

// The presses of keys that type a character a box receives; Shift's own
// press, which carries no text, is left out.
class HeardKeys : public QLineEdit {
 public:
  struct Heard {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    QString Text;
    bool operator==(const Heard&) const = default;
    friend void PrintTo(const Heard& heard, std::ostream* out) {
      *out << heard.Text.toStdString() << " on key " << heard.Key << " with modifiers "
           << heard.Modifiers.toInt();
    }
  };
  std::vector<Heard> Keys;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // The key is recorded first and then passed on, because the base class is what puts the
    // character into the box, and the test checks the text too.
    if (!event->text().isEmpty()) Keys.push_back({event->key(), event->modifiers(), event->text()});
    QLineEdit::keyPressEvent(event);
  }
};

TEST(TypedKey, TypingIntoAWidgetAndThroughTheWindowPressTheSameKeys) {
  const QString text = QStringLiteral("Ж%a(");
  // For "Ж%a(" this expects Shift on the first, second and fourth key and no modifier on the
  // third.
  std::vector<HeardKeys::Heard> expected;
  for (const QChar character : text) {
    const checks::TypedKey typed = checks::KeyTyping(character);
    expected.push_back({typed.Key, typed.Modifiers, QString(character)});
  }

  QWidget window;
  // Adding the box to the layout makes it a child of the window, which deletes it.
  auto* box = new HeardKeys;
  (new QVBoxLayout(&window))->addWidget(box);
  ASSERT_TRUE(checks::ShowActive(window));
  // Typing through the window names no box, so the focus decides which widget hears the keys.
  box->setFocus();

  checks::TypeText(*box, text);
  EXPECT_EQ(box->Keys, expected);
  // Clearing the record but not the text lets the second round be compared alone, while the box
  // ends up holding the text twice.
  box->Keys.clear();
  for (const QChar character : text) checks::TypeCharacter(window, character);
  EXPECT_EQ(box->Keys, expected);
  EXPECT_EQ(box->text(), text + text);
}

}  // namespace
}  // namespace quizcore::window
