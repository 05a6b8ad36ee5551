#pragma once
// The strand builder's window model: the strand is built in Label1, and "Пуск"
// derives the other strands and the two measurement lines from it.
#include <array>

#include "controls.h"

namespace dna_builder {

class Form1 {
 public:
  Form1();

  quizcore::Label Label1;                           // the strand being built
  quizcore::Label Label2;                           // the strand at the last "Пуск"
  quizcore::Label Label3;                           // its complementary DNA strand
  quizcore::Label Label4;                           // the RNA built on Label2
  quizcore::Label Label5;                           // a copy of Label3
  quizcore::Label Label6;                           // the RNA built on Label5
  quizcore::Label Label7;                           // "D=..." the length in ångströms
  quizcore::Label Label8;                           // "M=..." the mass in atomic mass units
  std::array<quizcore::CommandButton, 4> Command1;  // Цитозин, Аденин, Тимин, Гуанин
  quizcore::CommandButton Command2;                 // Пуск
  quizcore::CommandButton Command3;  // Отмена: enabled while Label1 is not empty

  void Command1_Click(int Index);
  void Command1_KeyPress(int Index, int KeyAscii);
  void Command2_Click();
  void Command3_Click();

 private:
  void RemoveLastLetter();
};

}  // namespace dna_builder
