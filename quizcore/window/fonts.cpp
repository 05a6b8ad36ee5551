#include "fonts.h"

#include <array>
#include <string_view>

namespace quizcore::window {
namespace {

struct Substitute {
  std::string_view stored;
  const char* installed;
};

// Liberation Sans has Arial's metrics, the nearest to MS Sans Serif among
// Debian's fonts; P052 is URW's Palatino.
constexpr std::array kSubstitutes{
    Substitute{"MS Sans Serif", "Liberation Sans"},
    Substitute{"Palatino Linotype", "P052"},
};

QString InstalledFamily(const std::string& stored) {
  for (const auto& substitute : kSubstitutes) {
    if (substitute.stored == stored) return QString::fromLatin1(substitute.installed);
  }
  return QString::fromStdString(stored);
}

}  // namespace

Font DefaultFont() { return Font{.Name = "MS Sans Serif", .Points = 8}; }

QFont ToQFont(const Font& font) {
  QFont result(InstalledFamily(font.Name));
  result.setPointSizeF(font.Points);
  result.setWeight(static_cast<QFont::Weight>(font.Weight));
  result.setStyleHint(QFont::SansSerif);
  return result;
}

}  // namespace quizcore::window
