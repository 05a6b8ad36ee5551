#include "caption_fit.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "fonts.h"
#include "qt_text.h"
#include "stored_widths.h"

namespace quizcore::window {
namespace {

constexpr QChar kBlank = u' ';

// A caption's start stands for the whole against the stored font's widths:
// more of it never shows in a label.
constexpr std::size_t kMeasured = 4096;

// The factors tried between the widest that cuts and the narrowest that fits
// end this close together.
constexpr double kFactorStep = 0.0025;

// No line `width` pixels wide shows more characters than this; a longer
// word is cut there, so a caption of any length costs the same to show.
qsizetype MostOnALine(double width) { return static_cast<qsizetype>(4 * width) + 8; }

qsizetype AfterBlanks(QStringView text, qsizetype at) {
  while (at < text.size() && text[at] == kBlank) ++at;
  return at;
}

qsizetype WordEnd(QStringView text, qsizetype at) {
  const qsizetype blank = text.indexOf(kBlank, at);
  return blank < 0 ? text.size() : blank;
}

struct Broken {
  QStringList Lines;
  qsizetype End = 0;   // where the lines stop in the text
  bool Narrow = true;  // no line wider than the box but one of a lone word
};

// Where the text's last word ends: only blanks follow.
qsizetype LastWordEnd(QStringView text) {
  qsizetype end = text.size();
  while (end > 0 && text[end - 1] == kBlank) --end;
  return end;
}

// Each line takes the words that fit beside each other, and its first word
// whatever its width; a line ends after the blanks it breaks at.
Broken BreakAtBlanks(QStringView text, const QFontMetricsF& metrics, double width,
                     qsizetype mostLines) {
  Broken broken;
  const qsizetype most = MostOnALine(width);
  const qsizetype lastWordEnd = LastWordEnd(text);
  while (broken.End < text.size() && broken.Lines.size() < mostLines) {
    const qsizetype start = broken.End;
    qsizetype next = AfterBlanks(text, start);
    // Most captions fit their line whole: measured once, not word by word.
    if (lastWordEnd > next && lastWordEnd - start <= most &&
        metrics.horizontalAdvance(text.mid(start, lastWordEnd - start).toString()) <= width) {
      broken.Lines.push_back(text.mid(start, std::min(text.size() - start, most)).toString());
      broken.End = text.size();
      break;
    }
    bool placed = false;
    while (next < text.size()) {
      const qsizetype wordEnd = WordEnd(text, next);
      const bool fits =
          wordEnd - start <= most &&
          metrics.horizontalAdvance(text.mid(start, wordEnd - start).toString()) <= width;
      if (!fits && placed) break;
      placed = true;
      next = AfterBlanks(text, wordEnd);
      if (!fits) {
        broken.Narrow = false;
        break;
      }
    }
    broken.Lines.push_back(text.mid(start, std::min(next - start, most)).toString());
    broken.End = next;
  }
  return broken;
}

// Lines that start within the box: the last of them may be cut by its bottom.
qsizetype LinesStartingIn(double height, const QFontMetricsF& metrics) {
  const double spacing = std::max(1.0, metrics.lineSpacing());
  return std::max<qsizetype>(1, static_cast<qsizetype>(std::ceil(height / spacing)));
}

bool OnlyBlanksFrom(const std::u32string& caption, std::size_t at) {
  return std::all_of(caption.begin() + static_cast<std::ptrdiff_t>(std::min(at, caption.size())),
                     caption.end(), [](char32_t c) { return c == U' '; });
}

FittedCaption Fit(const std::u32string& caption, const QFont& font, QSize box,
                  QPaintDevice* device) {
  const QFontMetricsF metrics(font, device);
  const qsizetype mostLines = LinesStartingIn(box.height(), metrics);
  const std::size_t considered =
      static_cast<std::size_t>(2 * mostLines * MostOnALine(box.width()) + 1);
  const QString text = ToQString(caption.substr(0, considered));
  const Broken broken = BreakAtBlanks(text, metrics, box.width(), mostLines);
  FittedCaption fitted{
      .Font = font, .Shown = broken.Lines.join(QChar::LineSeparator), .Lines = broken.Lines.size()};
  const bool allShown = broken.End == text.size() && OnlyBlanksFrom(caption, considered);
  const double height =
      metrics
          .boundingRect(QRectF(0, 0, box.width(), box.height()),
                        Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs, fitted.Shown)
          .height();
  fitted.Whole = allShown && broken.Narrow && height <= box.height();
  return fitted;
}

// A font whose line is taller than the box is made smaller until it fits.
QFont FitLineHeight(QFont font, int boxHeight, QPaintDevice* device) {
  for (int tries = 0; tries < 8; ++tries) {
    const double height = QFontMetricsF(font, device).height();
    if (height <= boxHeight || boxHeight <= 0) break;
    font.setPointSizeF(font.pointSizeF() * boxHeight / height * (tries == 0 ? 1.0 : 0.99));
  }
  return font;
}

// How much narrower the stored font drew the caption's start; 1 where it
// was as wide or wider, or its widths are not known.
double StoredFactor(const std::u32string& caption, const Font& stored, const QFont& font,
                    QPaintDevice* device) {
  const std::u32string_view measured = std::u32string_view(caption).substr(0, kMeasured);
  const std::optional<double> storedWidth = StoredWidth(stored, measured);
  if (!storedWidth) return 1;
  const double width =
      QFontMetricsF(font, device).horizontalAdvance(ToQString(std::u32string(measured)));
  return width > *storedWidth ? *storedWidth / width : 1;
}

// The least factor a caption is condensed to by setting its letters closer
// alone; they keep their shape, and the font its drawing, which is costly
// to prepare afresh for each width of its letters.
constexpr double kCloserOnly = 0.95;

// The font with its widths condensed to `factor` (at most 1): letters set
// closer, and made narrower where that is not enough, the whole percents of
// a stretch set closer again where they are too coarse.
QFont Condensed(const QFont& font, double factor) {
  if (factor >= 1) return font;
  QFont condensed = font;
  if (factor >= kCloserOnly) {
    condensed.setLetterSpacing(QFont::PercentageSpacing, factor * 100);
    return condensed;
  }
  const int stretch = std::clamp(static_cast<int>(std::ceil(factor * 100 - 1e-9)), 1, 100);
  condensed.setStretch(stretch);
  const double spacing = factor * 100 / stretch * 100;
  if (spacing < 100 - 1e-9) condensed.setLetterSpacing(QFont::PercentageSpacing, spacing);
  return condensed;
}

QFont Stretched(const QFont& font, int stretch) {
  if (stretch >= 100) return font;
  QFont stretched = font;
  stretched.setStretch(stretch);
  return stretched;
}

// A caption whose blanks place its words, over columns or off the left edge,
// keeps them where the stored font put them.
bool PlacedByBlanks(const std::u32string& caption) {
  const std::size_t word = caption.find_first_not_of(U' ');
  if (word == std::u32string::npos) return false;
  if (word > 0) return true;
  const std::size_t twoBlanks = caption.find(U"  ");
  return twoBlanks != std::u32string::npos &&
         caption.find_first_not_of(U' ', twoBlanks) != std::u32string::npos;
}

// Condensed to the stored font's widths, and further where that makes the
// caption fit its box; where nothing does, as wide as the stored font drew
// it, cut by the box.
FittedCaption FitToStoredWidths(const std::u32string& caption, const Font& stored,
                                const QFont& font, QSize box, QPaintDevice* device) {
  const double widest = StoredFactor(caption, stored, font, device);
  FittedCaption fitted = Fit(caption, Condensed(font, widest), box, device);
  if (fitted.Whole || widest <= kNarrowest) return fitted;
  FittedCaption best = Fit(caption, Condensed(font, kNarrowest), box, device);
  if (!best.Whole) return fitted;
  double cuts = widest;
  double fits = kNarrowest;
  while (cuts - fits > kFactorStep) {
    const double middle = (cuts + fits) / 2;
    FittedCaption tried = Fit(caption, Condensed(font, middle), box, device);
    if (tried.Whole) {
      fits = middle;
      best = std::move(tried);
    } else {
      cuts = middle;
    }
  }
  return best;
}

// The caption in the least condensed whole-percent stretch that shows it
// whole in no more lines than the stored font broke it into; empty where even
// the narrowest does not.
std::optional<FittedCaption> FitInStoredLines(const std::u32string& caption, const Font& stored,
                                              const QFont& font, QSize box, QPaintDevice* device) {
  const qsizetype mostLines = LinesStartingIn(box.height(), QFontMetricsF(font, device));
  const std::optional<qsizetype> storedLines = StoredLines(
      stored, std::u32string_view(caption).substr(0, kMeasured), box.width(), mostLines);
  const auto inShape = [&](const FittedCaption& fitted) {
    return fitted.Whole && (!storedLines || fitted.Lines <= *storedLines);
  };
  FittedCaption own = Fit(caption, font, box, device);
  if (inShape(own)) return own;
  const int narrowest = static_cast<int>(QFont::UltraCondensed);
  FittedCaption best = Fit(caption, Stretched(font, narrowest), box, device);
  if (!inShape(best)) return std::nullopt;
  int fits = narrowest;
  int cuts = 100;
  while (cuts - fits > 1) {
    const int middle = (cuts + fits) / 2;
    FittedCaption tried = Fit(caption, Stretched(font, middle), box, device);
    if (inShape(tried)) {
      fits = middle;
      best = std::move(tried);
    } else {
      cuts = middle;
    }
  }
  return best;
}

}  // namespace

FittedCaption FitCaption(const std::u32string& caption, const Font& stored, QSize box,
                         QPaintDevice* device) {
  const QFont font = FitLineHeight(ToQFont(stored), box.height(), device);
  if (!PlacedByBlanks(caption)) {
    if (std::optional<FittedCaption> kept = FitInStoredLines(caption, stored, font, box, device)) {
      return *std::move(kept);
    }
  }
  return FitToStoredWidths(caption, stored, font, box, device);
}

}  // namespace quizcore::window
