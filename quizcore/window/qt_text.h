#pragma once
// The model's texts are UTF-32; Qt's are UTF-16.
#include <QString>
#include <string>

namespace quizcore::window {

QString ToQString(const std::u32string& text);
std::u32string ToText(const QString& text);

}  // namespace quizcore::window
