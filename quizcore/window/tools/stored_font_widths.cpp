// Writes the advance widths of a bitmap font's strikes as C++ data, so that
// the window layer knows how wide the stored font drew a caption without the
// font being installed where the programs run.
// Usage: stored_font_widths OUTPUT FONT_FILE FAMILY POINTS=PIXELS...
//   each POINTS=PIXELS names the strike of that pixel height as the font's
//   size in points at 96 dots per inch.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Strike {
  std::string points;
  int pixels = 0;
};

// Pairs each character the font maps with its advance, in the order FreeType walks the character
// map. The result is empty when the strike cannot be selected or no glyph loads, and main takes
// that as a missing strike.
std::vector<std::pair<unsigned long, long>> Advances(FT_Face face, int strike) {
  std::vector<std::pair<unsigned long, long>> advances;
  if (FT_Select_Size(face, strike) != 0) return advances;
  FT_UInt glyph = 0;
  // FreeType ends the walk by setting the glyph index to 0, so the index is tested and not the
  // character code.
  for (FT_ULong c = FT_Get_First_Char(face, &glyph); glyph != 0;
       c = FT_Get_Next_Char(face, c, &glyph)) {
    if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT) != 0) continue;
    // FreeType gives the advance in 64ths of a pixel: 512 becomes 8.
    advances.emplace_back(c, face->glyph->advance.x / 64);
  }
  return advances;
}

// Gives the index that FT_Select_Size expects, or -1 when no strike has exactly this height; the
// nearest one is not taken.
int StrikeOfHeight(FT_Face face, int pixels) {
  for (int i = 0; i < face->num_fixed_sizes; ++i) {
    if (face->available_sizes[i].height == pixels) return i;
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::cerr << "usage: stored_font_widths OUTPUT FONT_FILE FAMILY POINTS=PIXELS...\n";
    return 2;
  }
  const std::string output = argv[1];
  const std::string fontFile = argv[2];
  const std::string family = argv[3];
  std::vector<Strike> strikes;
  for (int i = 4; i < argc; ++i) {
    const std::string pair = argv[i];
    const auto equals = pair.find('=');
    if (equals == std::string::npos) {
      std::cerr << "stored_font_widths: " << pair << " is not POINTS=PIXELS\n";
      return 2;
    }
    // "12=16" gives points "12" and pixels 16. The points stay text because they are only copied
    // into the generated table.
    strikes.push_back({pair.substr(0, equals), std::atoi(pair.c_str() + equals + 1)});
  }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, fontFile.c_str(), 0, &face) != 0) {
    std::cerr << "stored_font_widths: cannot read " << fontFile << "\n";
    return 1;
  }
  std::ofstream out(output);
  out << "// Made by the build from " << fontFile << ": the advance widths of " << family
      << ".\n#include \"stored_strikes.h\"\n\nnamespace quizcore::window {\nnamespace {\n\n";
  for (const Strike& strike : strikes) {
    const int index = StrikeOfHeight(face, strike.pixels);
    // An index of -1 must not reach FreeType. The call inside decltype is never run; it only names
    // the type of the empty vector.
    const auto advances = index < 0 ? decltype(Advances(face, 0)){} : Advances(face, index);
    if (advances.empty()) {
      std::cerr << "stored_font_widths: " << fontFile << " has no strike " << strike.pixels
                << " pixels high\n";
      return 1;
    }
    out << "constexpr StoredAdvance kPixels" << strike.pixels << "[] = {\n";
    for (const auto& [character, pixels] : advances) {
      // std::hex stays set on the stream, so without std::dec the width would be written in
      // hexadecimal too.
      out << "    {0x" << std::hex << character << std::dec << ", " << pixels << "},\n";
    }
    out << "};\n\n";
  }
  // Written after the arrays, because each entry refers to its kPixels array by name.
  out << "constexpr StoredStrike kStrikes[] = {\n";
  for (const Strike& strike : strikes) {
    out << "    {\"" << family << "\", " << strike.points << ", kPixels" << strike.pixels << "},\n";
  }
  out << "};\n\n}  // namespace\n\nstd::span<const StoredStrike> StoredStrikes() { return "
         "kStrikes; }\n\n"
         "}  // namespace quizcore::window\n";
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return out.good() ? 0 : 1;
}
