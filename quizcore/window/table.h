#pragma once
// A window described as data: the form's properties and one row per control,
// each bound to its model control and to the handlers its events call. The
// rows use the stored units (twips, points); the window layer maps them.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "controls.h"

namespace quizcore::window {

enum class Kind {
  Label,
  TextBox,
  CommandButton,
  CheckBox,
  OptionButton,
  Frame,
  Line,
  Image,
  Timer
};

enum class BorderStyle {
  FixedSingle = 1,  // no resizing, no maximise or minimise
  Sizable = 2,
};

struct Form {
  std::u32string Caption{};
  int ClientWidth = 0;  // twips
  int ClientHeight = 0;
  BorderStyle Border = BorderStyle::Sizable;
  bool MaxButton = true;
  bool MinButton = true;
};

// A stored font; the window layer maps it to an installed font of close metrics.
struct Font {
  std::string Name{};
  double Points = 8;
  int Weight = 400;
  int Charset = 204;
};

// Colours are the toolkit's defaults unless a row names a system colour.
enum class SystemColor { Default, WindowText, HighlightText };

// What a one-line label shows of a caption wider than its box.
enum class Overflow {
  ClipEnd,  // the beginning, cut at the right edge
  ShowEnd,  // the newest characters at the end, after an ellipsis
};

using Binding =
    std::variant<std::monostate, quizcore::Label*, quizcore::TextBox*, quizcore::CommandButton*,
                 quizcore::CheckBox*, quizcore::OptionButton*, quizcore::Frame*, quizcore::Timer*>;

struct Control {
  Kind Type = Kind::Label;
  std::string Name{};       // "Command1"
  int Index = -1;           // the member's index in a control array, -1 for none
  std::string Container{};  // "" for the form, else the name of a frame
  int Left = 0;             // twips, relative to the container's client area
  int Top = 0;
  int Width = 0;
  int Height = 0;
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // lines only
  std::u32string Caption{};            // a fixed caption; state captions live in the model
  int TabIndex = -1;
  std::optional<Font> TextFont{};  // the form's default font when unset
  Binding Model{};                 // the model control the widget shows and edits
  std::function<void()> OnClick{};
  std::function<void(int keyAscii)> OnKeyPress{};
  std::function<void()> OnTimer{};
  bool Default = false;  // Enter clicks it unless another button has the focus
  SystemColor ForeColor = SystemColor::Default;
  SystemColor BackColor = SystemColor::Default;
  Overflow Shown = Overflow::ClipEnd;
  std::string Picture{};  // images: a bitmap shipped with the program
};

struct Table {
  Form Window{};
  std::vector<Control> Controls{};
};

}  // namespace quizcore::window
