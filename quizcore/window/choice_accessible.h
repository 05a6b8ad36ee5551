#pragma once
// What a screen reader reads of an option button or a check box: Qt's own
// reading of such a button (its caption without the '&' of its key, its
// state, toggling it), but a frame around it is not called its label. Orca
// reads an option button's group by its label, after the frame it has just
// entered by the same title: "Проверка panel. Проверка."; the frame alone
// says it once.
namespace quizcore::window {

// Makes every option button and check box of a form window read so. Call
// once the application exists, before the window is built; once is enough.
void InstallChoiceReading();

}  // namespace quizcore::window
