// Captions read as one message in the order a pupil reads them off the window.
#include "message_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace quizcore::window {
namespace {

// Every part is 100 wide, so neighbours such as "60" at 136 and "%" at 176 overlap; order within a
// line has to come from the left edges.
MessagePart At(const char* caption, int left, int top, int height = 17, const char* frame = "") {
  return {QString::fromUtf8(caption), QString::fromUtf8(frame), QRect(left, top, 100, height)};
}

TEST(MessageText, ReadsLinesFromTheTopEachFromTheLeft) {
  struct Case {
    const char* what;
    std::vector<MessagePart> parts;
    const char* read;
  };
  // Parts on one line are joined by a blank, lines by a full stop and a blank, unless the line
  // already ends in a full stop. The taller "а" spans 6 to 31 and "б" 10 to 27, so they share a
  // line despite different tops; tops 16 and 40 at height 17 do not overlap and give two lines.
  const std::vector<Case> cases = {
      {"one caption", {At("Верно", 8, 200)}, "Верно"},
      {"one line, given from the right",
       {At("%", 176, 408), At("60", 136, 408), At("Ваш результат :", 32, 408)},
       "Ваш результат : 60 %"},
      {"a taller caption on the same line", {At("б", 60, 10), At("а", 8, 6, 25)}, "а б"},
      {"lines, given from the bottom",
       {At("Задача №2 решена", 16, 40), At("Задача №1 решена", 16, 16)},
       "Задача №1 решена. Задача №2 решена"},
      {"a line that ends a sentence itself",
       {At("Введите число минут, например 5.", 8, 10), At("Верно", 8, 40)},
       "Введите число минут, например 5. Верно"},
      {"blanks around a caption", {At(" 3 X 7=", 8, 10)}, "3 X 7="},
      {"frames' titles once each",
       {At("ГЦ", 16, 40, 17, "Комплиментарная ДНК"), At("ЦГ", 16, 16, 17, "Комплиментарная ДНК"),
        At("D=6,8", 16, 200, 17, "Измерения")},
       "Комплиментарная ДНК: ЦГ. ГЦ. Измерения: D=6,8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MessageText(c.parts).toStdString(), c.read);
  }
}

}  // namespace
}  // namespace quizcore::window
