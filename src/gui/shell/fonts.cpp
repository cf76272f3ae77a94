// Adding the embedded fonts to the toolkit's atlas and finding them again by family and size.
#include "gui/shell/fonts.hpp"

#include <cmath>

extern "C" {
extern const unsigned char pravell_font_sans[];
extern const unsigned char pravell_font_sans_end[];
extern const unsigned char pravell_font_mono[];
extern const unsigned char pravell_font_mono_end[];
}

namespace gui::shell {

std::span<const unsigned char> dejavu_sans() {
  return {pravell_font_sans, static_cast<std::size_t>(pravell_font_sans_end - pravell_font_sans)};
}

std::span<const unsigned char> dejavu_sans_mono() {
  return {pravell_font_mono, static_cast<std::size_t>(pravell_font_mono_end - pravell_font_mono)};
}

const ImWchar* glyph_ranges() {
  static const ImWchar ranges[] = {
      0x0020, 0x017F,  // Basic Latin, Latin-1, Latin Extended-A
      0x2000, 0x206F,  // General Punctuation: — “ ” › …
      0x2190, 0x21FF,  // Arrows
      0x2500, 0x25FF,  // Box Drawing, Block Elements, Geometric Shapes: ▸ ▾ ●
      0x2700, 0x27BF,  // Dingbats: ✕
      0x27F0, 0x27FF,  // Supplemental Arrows-A: ⟳
      0xFFFD, 0xFFFD,  // the replacement character
      0,
  };
  return ranges;
}

namespace {

ImFontConfig embedded_config(bool merge) {
  ImFontConfig config;
  config.FontDataOwnedByAtlas = false;  // the bytes live in the program image
  config.MergeMode = merge;
  config.OversampleH = 2;
  config.OversampleV = 1;
  return config;
}

// ImGui takes a non-const pointer but, not owning the data, never writes to it.
void* font_data(std::span<const unsigned char> bytes) { return const_cast<unsigned char*>(bytes.data()); }

ImFont* add(ImFontAtlas& atlas, std::span<const unsigned char> bytes, float size, bool merge) {
  ImFontConfig config = embedded_config(merge);
  return atlas.AddFontFromMemoryTTF(font_data(bytes), static_cast<int>(bytes.size()), size, &config,
                                    glyph_ranges());
}

template <std::size_t N>
std::size_t nearest(const float (&sizes)[N], float size) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < N; ++i) {
    if (std::fabs(sizes[i] - size) < std::fabs(sizes[best] - size)) best = i;
  }
  return best;
}

}  // namespace

// The atlas holds the proportional fonts first, then the monospace ones, in the order of the size
// lists (a merged font adds no entry of its own), so a font is found again by its place.
void install_fonts(ImFontAtlas& atlas) {
  atlas.Clear();
  for (float size : PROPORTIONAL_SIZES) add(atlas, dejavu_sans(), size, false);
  // Sans Mono lacks a few symbols (⟳ among them): Sans fills the gaps; merging never replaces a glyph.
  for (float size : MONOSPACE_SIZES) {
    add(atlas, dejavu_sans_mono(), size, false);
    add(atlas, dejavu_sans(), size, true);
  }
}

ImFont* font(Family family, float size) {
  ImVector<ImFont*>& fonts = ImGui::GetIO().Fonts->Fonts;
  const std::size_t index = family == Family::monospace
                                ? std::size(PROPORTIONAL_SIZES) + nearest(MONOSPACE_SIZES, size)
                                : nearest(PROPORTIONAL_SIZES, size);
  if (index >= static_cast<std::size_t>(fonts.Size)) return ImGui::GetFont();
  return fonts[static_cast<int>(index)];
}

}  // namespace gui::shell
