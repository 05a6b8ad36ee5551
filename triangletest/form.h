#pragma once
// The right-triangle test: three fixed problems, graded at "Проверить" when
// their check boxes are ticked, each locked once graded.
#include <array>

#include "answer_key.h"
#include "controls.h"

namespace triangletest {

class Form1 {
 public:
  Form1();

  std::array<quizcore::TextBox, kAnswerCount> Text1;  // the answers, indexed like the key
  quizcore::CheckBox Check1;                          // "Задача №1": grade problem 1
  quizcore::CheckBox Check2;                          // "Задача №2"
  quizcore::CheckBox Check3;                          // "Задача №3"
  quizcore::Frame Frame1;                             // problem 1, disabled once graded
  quizcore::Frame Frame2;                             // problem 2, disabled once graded
  quizcore::Frame Frame3;            // problem 3: stays enabled, its boxes are locked one by one
  quizcore::Label Label18;           // the message for problem 1
  quizcore::Label Label19;           // the message for problem 2
  quizcore::Label Label20;           // "Задача №3 решена на"
  quizcore::Label Label22;           // the percentage for problem 3
  quizcore::Label Label21;           // "%"
  quizcore::CommandButton Command1;  // "Проверить"

  void Command1_Click();

 private:
  using Key = std::array<KeyEntry, kAnswerCount>;
  void GradeProblem1(const Key& key);
  void GradeProblem2(const Key& key);
  void GradeProblem3(const Key& key);
  bool Right(const Key& key, std::size_t box) const;
};

}  // namespace triangletest
