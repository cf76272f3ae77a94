#include <gtest/gtest.h>

#include "tests/support/temp_dir.hpp"
#include "tests/tui/screen_emulator.hpp"
#include "text/file_io.hpp"
#include "tui/terminal.hpp"
#include "ui/draw.hpp"

namespace {

TEST(Ui, MatchPositions) {
  using P = std::vector<std::pair<std::size_t, std::size_t>>;
  struct Row {
    const char* line;
    const char* needle;
    P expected;
  };
  const Row rows[] = {
      {"xAbab", "ab", {{1, 3}, {3, 5}}},
      {"aaa", "aa", {{0, 2}}},
      {"\tx", "x", {{1, 2}}},
      {"abc", "", {}},
      {"ab", "abc", {}},
      {"ÉBANO", "ébano", {{0, 5}}},
      {"ΟΔΟΣ", "οδος", {}},  // the line is lowered character by character: Σ stays σ
      {"\u0130x", "ix", {{0, 2}}},
  };
  for (const auto& r : rows) EXPECT_EQ(ui::match_positions(r.line, r.needle), r.expected) << r.line;
}

TEST(Ui, GutterWidth) {
  const std::pair<std::size_t, std::uint16_t> rows[] = {{9, 3}, {10, 4}, {99, 4}, {100, 5}, {100000, 8}};
  for (const auto& [lines, width] : rows) EXPECT_EQ(ui::gutter_width(lines, 80), width) << lines;
  EXPECT_EQ(ui::gutter_width(100, 3), 3);
}

TEST(Ui, SidebarWidth) {
  const std::pair<std::uint16_t, std::uint16_t> rows[] = {{80, 28}, {50, 25}, {40, 20}, {200, 28}, {1, 0}};
  for (const auto& [w, expected] : rows) EXPECT_EQ(ui::sidebar_width(w, true), expected) << w;
  EXPECT_EQ(ui::sidebar_width(80, false), 0);
}

TEST(Ui, StatusLineComposition) {
  struct Row {
    const char* left;
    const char* right;
    std::size_t width;
    const char* cut;
    std::size_t padding;
  };
  const Row rows[] = {
      {"a.txt", "Ln 1", 20, "a.txt", 11},
      {"abcdefghij", "Ln 1", 10, "abcd", 2},    // cut leaves two spaces before the right part
      {"abc", "Ln 1, Col 1", 5, "", 0},          // even the right part does not fit
      {"çãé", "R", 6, "çãé", 2},                 // characters, not bytes
  };
  for (const auto& r : rows) {
    const auto s = ui::compose_status(r.left, r.right, r.width);
    EXPECT_EQ(s.left, r.cut) << r.left;
    EXPECT_EQ(s.padding.size(), r.padding) << r.left;
    EXPECT_EQ(s.right, r.right);
  }
}

// The editor view moved by one row, on a 120 by 40 terminal in 24-bit colour: what is sent stays
// under 1 KB, and the screen it leaves is the frame, cell for cell.
TEST(Ui, OneRowScrollSendsTheNewRowOnly) {
  test_support::TempDir dir;
  std::string source;
  for (int i = 0; i < 300; ++i) {
    source += i % 4 == 0 ? "static int step_" + std::to_string(i) + "(int a, int b) {\n"
                         : "    total += a * " + std::to_string(i) + " + b; /* running sum */\n";
  }
  const auto path = dir.path / "big.c";
  ASSERT_TRUE(text::write_file(path, source));
  app::App a = app::App::create(path.string());
  std::string sent;
  tui::Terminal t(term::Output([&](std::string_view s) -> std::expected<void, text::IoError> {
                    sent = s;
                    return {};
                  }, true),
                  []() -> std::expected<term::Size, text::IoError> { return term::Size{120, 40}; });
  tui::testing::ScreenEmulator screen(120, 40);
  const auto press = [&](term::KeyCode k) {
    a.handle_key(term::KeyEvent::key(k, term::KeyModifiers::none));
    sent.clear();
    ASSERT_TRUE(t.draw([&](tui::Frame& f) { ui::draw(f, a); }));
    screen.feed(sent);
  };
  ASSERT_TRUE(t.draw([&](tui::Frame& f) { ui::draw(f, a); }));
  screen.feed(sent);
  for (int i = 0; i < 37; ++i) press(term::KeyCode::Down);  // to the view's last row
  for (const term::KeyCode k : {term::KeyCode::Down, term::KeyCode::Down}) {
    press(k);
    EXPECT_LT(sent.size(), 1024u);
    EXPECT_TRUE(screen.shows(t.last_frame()));
  }
  for (int i = 0; i < 37; ++i) press(term::KeyCode::Up);  // to the view's first row
  press(term::KeyCode::Up);
  EXPECT_LT(sent.size(), 1024u);
  EXPECT_TRUE(screen.shows(t.last_frame()));
}

}  // namespace
