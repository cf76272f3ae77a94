// The embedded fonts: every family and size is built and covers the glyphs the program shows.
#include <gtest/gtest.h>

#include "gui/shell/fonts.hpp"
#include "tests/gui/harness.hpp"
#include "text/utf8.hpp"

namespace {

// The embedded font data must be large and begin with the TrueType sfnt version bytes, which rules
// out empty or truncated data.
TEST(Fonts, EmbeddedFilesAreTrueType) {
  for (auto bytes : {gui::shell::dejavu_sans(), gui::shell::dejavu_sans_mono()}) {
    ASSERT_GT(bytes.size(), 100000u);
    EXPECT_EQ(bytes[0], 0x00);
    EXPECT_EQ(bytes[1], 0x01);  // sfnt version 1.0
  }
}

TEST(Fonts, EveryFontHasEveryGlyphOfTheInterface) {
  test_gui::Headless headless;
  // The set of characters the interface draws, including marks, symbols, the replacement character
  // and accented letters.
  const std::u32string glyphs =
      text::decode("●✕—“”›▸▾·⟳\uFFFDaçãõéêíóúâÁÇÃÕÉÊÍÓÚÂàÀüÜñ«»ºª°");
  std::vector<ImFont*> fonts;
  for (float size : gui::shell::PROPORTIONAL_SIZES) fonts.push_back(gui::shell::font(gui::shell::Family::proportional, size));
  for (float size : gui::shell::MONOSPACE_SIZES) fonts.push_back(gui::shell::font(gui::shell::Family::monospace, size));
  // The atlas holds exactly as many fonts as the listed sizes of both families, so there is no
  // font that these lookups cannot reach.
  ASSERT_EQ(ImGui::GetIO().Fonts->Fonts.Size, static_cast<int>(fonts.size()));
  for (ImFont* f : fonts) {
    ASSERT_NE(f, nullptr);
    for (char32_t c : glyphs) {
      // FindGlyphNoFallback returns null for a missing glyph, whereas FindGlyph would hide the gap
      // by returning the fallback glyph.
      EXPECT_NE(f->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr)
          << "size " << f->FontSize << " U+" << std::hex << static_cast<unsigned>(c);
    }
  }
}

TEST(Fonts, LookupBySizeAndFamily) {
  test_gui::Headless headless;
  using gui::shell::Family;
  // The first font in the atlas is ImGui's default, so it has to be the proportional font at the
  // default size.
  EXPECT_EQ(ImGui::GetIO().Fonts->Fonts[0], gui::shell::font(Family::proportional, gui::shell::DEFAULT_SIZE));
  for (float size : {11.0f, 12.0f, 13.0f, 14.0f, 20.0f}) {
    EXPECT_FLOAT_EQ(gui::shell::font(Family::proportional, size)->FontSize, size);
  }
  for (float size : {12.0f, 14.0f}) EXPECT_FLOAT_EQ(gui::shell::font(Family::monospace, size)->FontSize, size);
  EXPECT_NE(gui::shell::font(Family::monospace, 14.0f), gui::shell::font(Family::proportional, 14.0f));
  // Monospace: "i" and "m" advance alike.
  ImFont* mono = gui::shell::font(Family::monospace, 14.0f);
  EXPECT_FLOAT_EQ(mono->FindGlyph('i')->AdvanceX, mono->FindGlyph('m')->AdvanceX);
  // A size that was not built returns the nearest built size: asking for 16 gives 14.
  EXPECT_FLOAT_EQ(gui::shell::font(Family::proportional, 16.0f)->FontSize, 14.0f);  // the nearest built size
}

}  // namespace
