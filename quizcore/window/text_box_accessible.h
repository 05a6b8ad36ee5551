#pragma once
// What a screen reader reads of a text box: its name, its description (the
// task it answers), its text and caret, and the labels it relates to. The
// box reports its text as one run of attributes from its first character to
// its last: Orca ends the line it speaks at the end of the last run, and Qt's
// own reading of a line edit reports empty runs, so the last character went
// unheard when the box took the focus. A box's selection is told only while
// the box has the focus and a screen reader knows it: Qt tells of the
// selection a Tab makes before it tells of the focus, so that Orca read the
// selected text once for each, and of the selection a box loses as the
// focus leaves it.
namespace quizcore::window {

// Makes every text box of a form window read so. Call once the application
// exists, before the window is built; once is enough.
void InstallTextBoxReading();

}  // namespace quizcore::window
