// The terminal object against a recording fake terminal: what each frame writes, and what a screen
// that applies those writes ends up showing.
#include "tui/terminal.hpp"

#include <gtest/gtest.h>

#include <random>

#include "tests/tui/screen_emulator.hpp"
#include "tui/paragraph.hpp"

namespace tui {
namespace {

struct FakeTerminal {
  std::vector<std::string> writes;
  term::Size size{10, 3};
  bool colors = true;

  Terminal open() {
    term::Output out(
        [this](std::string_view s) -> std::expected<void, text::IoError> {
          writes.emplace_back(s);
          return {};
        },
        colors);
    return Terminal(std::move(out), [this]() -> std::expected<term::Size, text::IoError> { return size; });
  }
  std::string last() const { return writes.empty() ? std::string() : writes.back(); }
};

const Color BG = Color::rgb(43, 48, 59);

void draw_text(Frame& f, std::uint16_t x, std::uint16_t y, std::string_view text, Style s = {}) {
  f.grid.put_str(x, y, text, s, f.area.right());
}

TEST(Terminal, FirstFrameWritesEveryCell) {
  FakeTerminal fake;
  Terminal t = fake.open();
  ASSERT_TRUE(t.draw([](Frame& f) { draw_text(f, 0, 0, "hello"); }));
  ASSERT_EQ(fake.writes.size(), 1u);
  testing::ScreenEmulator screen(10, 3);
  screen.feed(fake.last());
  EXPECT_EQ(screen.screen().cells().size(), t.last_frame().cells().size());
  EXPECT_TRUE(std::equal(screen.screen().cells().begin(), screen.screen().cells().end(),
                         t.last_frame().cells().begin()));
  EXPECT_FALSE(screen.cursor_visible());
}

TEST(Terminal, IdenticalSecondFrameWritesNothing) {
  FakeTerminal fake;
  Terminal t = fake.open();
  const auto draw = [](Frame& f) {
    f.grid.paint(f.area, Style::with_bg(BG));
    draw_text(f, 1, 1, "same 日本");
    f.set_cursor(Position{3, 2});
  };
  ASSERT_TRUE(t.draw(draw));
  const std::size_t writes = fake.writes.size();
  ASSERT_TRUE(t.draw(draw));
  EXPECT_EQ(fake.writes.size(), writes);
}

TEST(Terminal, OneChangedCellWritesOneCell) {
  FakeTerminal fake;
  Terminal t = fake.open();
  ASSERT_TRUE(t.draw([](Frame& f) { draw_text(f, 0, 1, "abcdef"); }));
  ASSERT_TRUE(t.draw([](Frame& f) { draw_text(f, 0, 1, "abXdef"); }));
  EXPECT_EQ(fake.last(), "\x1b[2;3HX");
  // A change of colour only: the cell is written again in its new style.
  ASSERT_TRUE(t.draw([](Frame& f) {
    draw_text(f, 0, 1, "abXdef");
    f.grid.at(5, 1).fg = Color::white();
  }));
  EXPECT_EQ(fake.last(), "\x1b[2;6H\x1b[97mf");
}

TEST(Terminal, RunsOfChangedCellsNeedOneMove) {
  FakeTerminal fake;
  Terminal t = fake.open();
  ASSERT_TRUE(t.draw([](Frame&) {}));
  ASSERT_TRUE(t.draw([](Frame& f) { draw_text(f, 2, 0, "abc"); }));
  EXPECT_EQ(fake.last(), "\x1b[1;3Habc");
}

TEST(Terminal, CursorIsShownWhereTheFrameSaysOrHidden) {
  FakeTerminal fake;
  Terminal t = fake.open();
  ASSERT_TRUE(t.draw([](Frame&) {}));
  EXPECT_NE(fake.last().find("\x1b[?25l"), std::string::npos);
  ASSERT_TRUE(t.draw([](Frame& f) { f.set_cursor(Position{4, 2}); }));
  EXPECT_EQ(fake.last(), "\x1b[3;5H\x1b[?25h");
  ASSERT_TRUE(t.draw([](Frame& f) { f.set_cursor(Position{5, 2}); }));
  EXPECT_EQ(fake.last(), "\x1b[3;6H");
  ASSERT_TRUE(t.draw([](Frame&) {}));
  EXPECT_EQ(fake.last(), "\x1b[?25l");
  // A position outside the screen counts as none.
  const std::size_t writes = fake.writes.size();
  ASSERT_TRUE(t.draw([](Frame& f) { f.set_cursor(Position{10, 0}); }));
  EXPECT_EQ(fake.writes.size(), writes);
}

TEST(Terminal, ReleasingShowsTheCursorItHid) {
  FakeTerminal fake;
  {
    Terminal t = fake.open();
    ASSERT_TRUE(t.draw([](Frame&) {}));
  }
  EXPECT_EQ(fake.last(), "\x1b[?25h");
  FakeTerminal shown;
  {
    Terminal t = shown.open();
    ASSERT_TRUE(t.draw([](Frame& f) { f.set_cursor(Position{0, 0}); }));
  }
  EXPECT_EQ(shown.last().find("\x1b[?25h"), shown.last().size() - 6);  // only the frame's own
}

TEST(Terminal, ClearMakesTheNextFrameWhole) {
  FakeTerminal fake;
  Terminal t = fake.open();
  const auto draw = [](Frame& f) { draw_text(f, 0, 0, "x"); };
  ASSERT_TRUE(t.draw(draw));
  ASSERT_TRUE(t.clear());
  EXPECT_EQ(fake.last(), "\x1b[0m\x1b[2J\x1b[H");
  ASSERT_TRUE(t.draw(draw));
  testing::ScreenEmulator screen(10, 3);
  screen.feed(fake.last());
  EXPECT_TRUE(std::equal(screen.screen().cells().begin(), screen.screen().cells().end(),
                         t.last_frame().cells().begin()));
  // Every cell was sent, blanks included.
  EXPECT_GE(fake.last().size(), 30u);
}

TEST(Terminal, ResizeSizesTheFrameAndDrawsItWhole) {
  FakeTerminal fake;
  Terminal t = fake.open();
  ASSERT_TRUE(t.draw([](Frame&) {}));
  fake.size = {4, 2};
  Rect seen;
  ASSERT_TRUE(t.draw([&](Frame& f) { seen = f.area; }));
  EXPECT_EQ(seen, (Rect{0, 0, 4, 2}));
  testing::ScreenEmulator screen(4, 2);
  screen.feed(fake.last());
  EXPECT_EQ(fake.last().substr(0, 6), "\x1b[1;1H");
  EXPECT_TRUE(std::equal(screen.screen().cells().begin(), screen.screen().cells().end(),
                         t.last_frame().cells().begin()));
}

TEST(Terminal, NoColorWritesNoColourSequences) {
  FakeTerminal fake;
  fake.colors = false;
  Terminal t = fake.open();
  ASSERT_TRUE(t.draw([](Frame& f) {
    f.grid.paint(f.area, Style::colors(BG, Color::white()));
    draw_text(f, 0, 0, "bold", Style::with_fg(Color::rgb(1, 2, 3)).bold());
  }));
  const std::string out = fake.last();
  EXPECT_EQ(out.find("38;2"), std::string::npos);
  EXPECT_EQ(out.find("48;2"), std::string::npos);
  EXPECT_EQ(out.find("107"), std::string::npos);
  EXPECT_NE(out.find("\x1b[1m"), std::string::npos);
}

TEST(Terminal, SizeFailureIsReturned) {
  FakeTerminal fake;
  term::Output out([](std::string_view) -> std::expected<void, text::IoError> { return {}; }, true);
  Terminal t(std::move(out), []() -> std::expected<term::Size, text::IoError> {
    return std::unexpected(text::IoError::from_errno(ENOTTY));
  });
  bool drawn = false;
  auto r = t.draw([&](Frame&) { drawn = true; });
  ASSERT_FALSE(r);
  EXPECT_FALSE(drawn);
}

// Random frames of text with wide, zero-width and narrow characters in random styles: after every
// frame the emulated screen must show exactly the grid, whatever the diff left out.
TEST(Terminal, ScreenFollowsRandomFrames) {
  FakeTerminal fake;
  fake.size = {12, 4};
  Terminal t = fake.open();
  testing::ScreenEmulator screen(12, 4);
  std::mt19937 rng(7);
  const char* pieces[] = {"a", "b", "日", "本", "e\xCC\x81", " ", "\xE2\x94\x80", "x"};
  const Color colors[] = {Color::reset(), Color::white(), Color::rgb(1, 2, 3), BG};
  std::uniform_int_distribution<int> piece(0, 7), color(0, 3), col(0, 13), row(0, 3), count(0, 6),
      mods(0, 7);
  for (int frame = 0; frame < 300; ++frame) {
    const int n = count(rng);
    ASSERT_TRUE(t.draw([&](Frame& f) {
      for (int i = 0; i < n; ++i) {
        std::string s;
        for (int k = 0; k < 4; ++k) s += pieces[piece(rng)];
        Style st = Style::colors(colors[color(rng)], colors[color(rng)]);
        st.modifiers = static_cast<Modifier>(mods(rng));
        f.grid.put_str(static_cast<std::uint16_t>(col(rng)), static_cast<std::uint16_t>(row(rng)), s, st,
                       f.area.right());
      }
      if (frame % 3 == 0) f.set_cursor(Position{static_cast<std::uint16_t>(col(rng) % 12), 1});
    }));
    for (const std::string& w : fake.writes) screen.feed(w);
    fake.writes.clear();
    const auto& want = t.last_frame();
    for (std::uint16_t y = 0; y < 4; ++y) {
      for (std::uint16_t x = 0; x < 12; ++x) {
        ASSERT_EQ(screen.screen().at(x, y), want.at(x, y)) << "frame " << frame << " cell " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace tui
