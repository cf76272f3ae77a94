// The toolkit's built-in fonts: DejaVu Sans and DejaVu Sans Mono, embedded in the program at build
// time and added to the font atlas at every size the program draws with. No font file is read at
// run time.
#pragma once

#include <imgui.h>

#include <span>

namespace gui::shell {

enum class Family { proportional, monospace };

inline constexpr float DEFAULT_SIZE = 14.0f;
inline constexpr float HEADING_SIZE = 20.0f;

// The sizes built for each family; the first proportional one added is the atlas default.
inline constexpr float PROPORTIONAL_SIZES[] = {DEFAULT_SIZE, 11.0f, 12.0f, 13.0f, HEADING_SIZE};
inline constexpr float MONOSPACE_SIZES[] = {14.0f, 12.0f};

// The embedded font files.
std::span<const unsigned char> dejavu_sans();
std::span<const unsigned char> dejavu_sans_mono();

// The characters the program shows: Latin-1 and Latin Extended-A (Portuguese text), punctuation,
// the symbols of its interface and U+FFFD.
const ImWchar* glyph_ranges();

// Adds every family and size to the atlas of the current context and makes the proportional font
// at the default size the default font. The atlas is built by the renderer (or by the caller).
void install_fonts(ImFontAtlas& atlas);

// The font of that family and size; the nearest built size when that one was not built.
ImFont* font(Family family, float size);

}  // namespace gui::shell
