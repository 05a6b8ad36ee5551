#pragma once
// The toolkit-neutral model of a window's controls: only what handlers read or
// write. Positions, fonts and fixed captions live in each program's control
// table; the window layer shows these values and writes back what the pupil
// types, ticks or chooses.
#include <cstddef>
#include <string>

namespace quizcore {

struct Label {
  std::u32string Caption{};
  bool Visible = true;
};

struct TextBox {
  // The longest text a box takes, as the longest answer of the suite (a
  // drilled strand at its longest) needs. A longer paste is cut here, as
  // standard line edits do, so that typing and every press after it stay quick.
  static constexpr std::size_t MaxLength = 10000;

  std::u32string Text{};
  bool Enabled = true;
  bool Visible = true;
  // A handler asks for the keyboard focus here; the window layer moves it
  // after the handler returns and clears the request.
  bool FocusRequested = false;
  void SetFocus() { FocusRequested = true; }
};

struct CommandButton {
  bool Enabled = true;
};

struct CheckBox {
  int Value = 0;  // 1 while ticked
};

struct OptionButton {
  bool Value = false;  // exactly one option of a container is true
};

// A disabled frame blocks input to its controls; they keep their own Enabled.
struct Frame {
  bool Enabled = true;
};

struct Timer {
  int Interval = 0;  // milliseconds
  bool Enabled = false;
};

}  // namespace quizcore
