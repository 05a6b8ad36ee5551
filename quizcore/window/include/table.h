#pragma once
// A window described as data: the form's properties and one row per control.
// A row's kind is its type, so a row takes only a model control of its own
// kind and the handlers its events call. Rows use the stored units (twips,
// points); the window layer maps them to the screen.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "controls.h"

namespace quizcore::window {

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
// The stored fonts' character set, Cyrillic, needs no field: the installed
// fonts are Unicode fonts with Cyrillic.
struct Font {
  std::string Name{};
  double Points = 8;
  int Weight = 400;
};

// Colours are the toolkit's defaults unless a row names a system colour.
enum class SystemColor { Default, WindowText, HighlightText };

// How a label shows a caption wider than its box.
enum class OverflowPolicy {
  WrapAndCondense,  // in lines broken at blanks, its font condensed to fit the box
  ShowEnd,          // one line: the newest characters at the end, after an ellipsis
};

// A control's box in twips, relative to its container's client area.
struct Twips {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

// Every row starts with the same three fields: its name ("Command1"), its
// index in a control array (-1 for a single control) and its container (""
// for the form, else the name of a frame listed above it).

// A caption has one owner: a fixed one is written in the row, one that a
// handler changes (or a label a handler shows and hides) lives in the model.
struct LabelRow {
  std::string Name{};
  int Index = -1;
  std::string Container{};
  Twips At{};
  std::u32string Caption{};
  int TabIndex = -1;
  std::optional<Font> TextFont{};  // the form's default font when unset
  SystemColor ForeColor = SystemColor::Default;
  OverflowPolicy Overflow = OverflowPolicy::WrapAndCondense;
  quizcore::Label* Model = nullptr;
  // A text box ("Text1") whose text answers the caption letter for letter: the
  // label then shows one line of its caption from the letter above the first
  // one the box shows, and always the letter at the box's cursor; Overflow is
  // not used.
  std::string ScrollsWith{};
  // What a handler writes here is for the pupil to know at once: a verdict, a
  // result, the next task, a refusal. The window says it to a screen reader
  // when it appears or changes, the focus staying where it is; captions that
  // one handler writes together are said together.
  bool Message = false;
};

struct TextBoxRow {
  std::string Name{};
  int Index = -1;
  std::string Container{};
  Twips At{};
  int TabIndex = -1;
  std::optional<Font> TextFont{};
  SystemColor BackColor = SystemColor::Default;
  quizcore::TextBox* Model = nullptr;  // required: the box's text is state
  std::function<void(int keyAscii)> OnKeyPress{};
  // What a screen reader calls the box: the caption of the label that asks
  // for it ("Label3(2)" for a member of an array) while that caption is not
  // empty, else a name of its own.
  std::string NamedBy{};
  std::u32string AccessibleName{};
  // The labels that hold the task the box answers ("Label2"): a screen
  // reader reads their captions, as they are now, after the box's name.
  std::vector<std::string> DescribedBy{};
};

struct CommandButtonRow {
  std::string Name{};
  int Index = -1;
  std::string Container{};
  Twips At{};
  std::u32string Caption{};
  int TabIndex = -1;
  std::optional<Font> TextFont{};
  bool Default = false;  // Enter clicks it unless another button has the focus
  quizcore::CommandButton* Model = nullptr;
  std::function<void()> OnClick{};
  std::function<void(int keyAscii)> OnKeyPress{};
};

struct CheckBoxRow {
  std::string Name{};
  int Index = -1;
  std::string Container{};
  Twips At{};
  std::u32string Caption{};
  int TabIndex = -1;
  std::optional<Font> TextFont{};
  quizcore::CheckBox* Model = nullptr;  // required
};

struct OptionButtonRow {
  std::string Name{};
  int Index = -1;
  std::string Container{};
  Twips At{};
  std::u32string Caption{};
  int TabIndex = -1;
  std::optional<Font> TextFont{};
  quizcore::OptionButton* Model = nullptr;  // required
};

struct FrameRow {
  std::string Name{};
  int Index = -1;
  std::string Container{};
  Twips At{};
  std::u32string Caption{};
  int TabIndex = -1;
  std::optional<Font> TextFont{};
  quizcore::Frame* Model = nullptr;
};

// A straight line from (X1, Y1) to (X2, Y2), in twips of its container.
struct LineRow {
  std::string Name{};
  int Index = -1;
  std::string Container{};
  int X1 = 0;
  int Y1 = 0;
  int X2 = 0;
  int Y2 = 0;
};

// A picture as the program draws it for one screen: Width by Height device
// pixels, row after row from the top left, each 0xAARRGGBB.
struct DrawnPicture {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels{};
};

// A picture shown at its natural size in a single border, drawn by the
// program for the device pixel ratio of the screen it is on, so that it is as
// sharp as the captions at every scale. A picture that carries meaning has a
// name and a description for screen readers; one without a name stays out of
// their way.
struct ImageRow {
  std::string Name{};
  int Index = -1;
  std::string Container{};
  Twips At{};
  // Its natural size in logical pixels times the ratio, in device pixels.
  std::function<DrawnPicture(double devicePixelRatio)> Draw{};  // required
  std::u32string AccessibleName{};
  std::u32string AccessibleDescription{};
};

struct TimerRow {
  std::string Name{};
  int Index = -1;
  std::string Container{};
  quizcore::Timer* Model = nullptr;  // required
  std::function<void()> OnTimer{};
};

using Row = std::variant<LabelRow, TextBoxRow, CommandButtonRow, CheckBoxRow, OptionButtonRow,
                         FrameRow, LineRow, ImageRow, TimerRow>;

struct Table {
  Form Window{};
  std::vector<Row> Controls{};  // in the order the window creates them
};

// The name, index and container that every row has.
struct RowPlace {
  const std::string& Name;
  int Index;
  const std::string& Container;
};
RowPlace PlaceOf(const Row& row);

// "Text1(3)" for member 3 of the array Text1, "Timer1" for a single control.
std::string RowName(const std::string& name, int index);

}  // namespace quizcore::window
