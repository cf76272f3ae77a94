// The terminal object against a recording fake terminal: what each frame writes, and what a screen
// that applies those writes ends up showing.
#include "tui/terminal.hpp"

#include <gtest/gtest.h>

#include <random>

#include "tests/tui/screen_emulator.hpp"
#include "tui/paragraph.hpp"

namespace tui {
namespace {

// Records each string the Terminal writes as its own entry, so a test can count the writes a draw
// made or inspect only the latest. The size callback reads `size` on every query, so changing it
// between draws acts like a resize.
struct FakeTerminal {
  std::vector<std::string> writes;
  term::Size size{10, 3};
  bool colors = true;

  // Both lambdas capture `this`, so the FakeTerminal must outlive the Terminal it returns and must
  // stay where it is while that Terminal is in use.
  Terminal open() {
    term::Output out(
        [this](std::string_view s) -> std::expected<void, text::IoError> {
          writes.emplace_back(s);
          return {};
        },
        colors);
    return Terminal(std::move(out), [this]() -> std::expected<term::Size, text::IoError> { return size; });
  }
  // Returns an empty string when nothing has been written yet, so a check on a silent terminal
  // compares with "" instead of calling back() on an empty vector.
  std::string last() const { return writes.empty() ? std::string() : writes.back(); }
};

// Used as a background, and also as one of the random colours below, so random frames sometimes
// match the view's background.
const Color BG = Color::rgb(43, 48, 59);
// The kinds of colour a cell can have, for random frames.
const Color COLORS[] = {Color::reset(), Color::white(), Color::rgb(1, 2, 3), BG};

// Text is clipped at the right edge of the frame area, so characters past the last column are
// dropped rather than wrapped.
void draw_text(Frame& f, std::uint16_t x, std::uint16_t y, std::string_view text, Style s = {}) {
  f.grid.put_str(x, y, text, s, f.area.right());
}

TEST(Terminal, FirstFrameWritesEveryCell) {
  FakeTerminal fake;
  Terminal t = fake.open();
  ASSERT_TRUE(t.draw([](Frame& f) { draw_text(f, 0, 0, "hello"); }));
  // The whole first frame goes out as a single write.
  ASSERT_EQ(fake.writes.size(), 1u);
  testing::ScreenEmulator screen(10, 3);
  screen.feed(fake.last());
  // The emulator, fed only that write, must hold exactly the cells of the frame the Terminal kept.
  EXPECT_EQ(screen.screen().cells().size(), t.last_frame().cells().size());
  EXPECT_TRUE(std::equal(screen.screen().cells().begin(), screen.screen().cells().end(),
                         t.last_frame().cells().begin()));
  // No cursor was set, so the first frame hides it.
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
  // The second draw writes nothing at all, not even a cursor move, even though the frame has wide
  // characters, a background and a cursor.
  EXPECT_EQ(fake.writes.size(), writes);
}

TEST(Terminal, OneChangedCellWritesOneCell) {
  FakeTerminal fake;
  Terminal t = fake.open();
  ASSERT_TRUE(t.draw([](Frame& f) { draw_text(f, 0, 1, "abcdef"); }));
  ASSERT_TRUE(t.draw([](Frame& f) { draw_text(f, 0, 1, "abXdef"); }));
  // Only x=2 on row 1 differs. Moves are 1-based row;column, so (2,1) becomes "2;3". No style
  // sequence is written because the style is unchanged.
  EXPECT_EQ(fake.last(), "\x1b[2;3HX");
  // A change of colour only: the cell is written again in its new style.
  ASSERT_TRUE(t.draw([](Frame& f) {
    draw_text(f, 0, 1, "abXdef");
    f.grid.at(5, 1).fg = Color::white();
  }));
  // Cell (5,1) becomes "2;6", followed by the white foreground sequence and the character again.
  EXPECT_EQ(fake.last(), "\x1b[2;6H\x1b[97mf");
}

TEST(Terminal, RunsOfChangedCellsNeedOneMove) {
  FakeTerminal fake;
  Terminal t = fake.open();
  // The empty first frame means that, in the next frame, only cells 2 to 4 of row 0 differ. They
  // share one move and are written back to back.
  ASSERT_TRUE(t.draw([](Frame&) {}));
  ASSERT_TRUE(t.draw([](Frame& f) { draw_text(f, 2, 0, "abc"); }));
  EXPECT_EQ(fake.last(), "\x1b[1;3Habc");
}

TEST(Terminal, CursorIsShownWhereTheFrameSaysOrHidden) {
  FakeTerminal fake;
  Terminal t = fake.open();
  ASSERT_TRUE(t.draw([](Frame&) {}));
  // The first frame hides the cursor, because it set none.
  EXPECT_NE(fake.last().find("\x1b[?25l"), std::string::npos);
  ASSERT_TRUE(t.draw([](Frame& f) { f.set_cursor(Position{4, 2}); }));
  // A first shown position needs a move, (4,2) as "3;5", then the show sequence.
  EXPECT_EQ(fake.last(), "\x1b[3;5H\x1b[?25h");
  ASSERT_TRUE(t.draw([](Frame& f) { f.set_cursor(Position{5, 2}); }));
  // An already visible cursor only needs the move.
  EXPECT_EQ(fake.last(), "\x1b[3;6H");
  ASSERT_TRUE(t.draw([](Frame&) {}));
  // A frame with no cursor only hides it.
  EXPECT_EQ(fake.last(), "\x1b[?25l");
  // A position outside the screen counts as none.
  const std::size_t writes = fake.writes.size();
  // x=10 equals the width of 10, so it is off screen. The cursor is already hidden, so nothing is
  // written.
  ASSERT_TRUE(t.draw([](Frame& f) { f.set_cursor(Position{10, 0}); }));
  EXPECT_EQ(fake.writes.size(), writes);
}

TEST(Terminal, ReleasingShowsTheCursorItHid) {
  FakeTerminal fake;
  {
    Terminal t = fake.open();
    ASSERT_TRUE(t.draw([](Frame&) {}));
  }
  // Destroying a Terminal whose last frame hid the cursor ends its output with a show sequence.
  EXPECT_EQ(fake.last(), "\x1b[?25h");
  FakeTerminal shown;
  {
    Terminal t = shown.open();
    ASSERT_TRUE(t.draw([](Frame& f) { f.set_cursor(Position{0, 0}); }));
  }
  // The first show sequence in the last write is that write's final six bytes, so releasing a
  // terminal whose cursor is already shown adds no further show sequence.
  EXPECT_EQ(shown.last().find("\x1b[?25h"), shown.last().size() - 6);  // only the frame's own
}

TEST(Terminal, ClearMakesTheNextFrameWhole) {
  FakeTerminal fake;
  Terminal t = fake.open();
  const auto draw = [](Frame& f) { draw_text(f, 0, 0, "x"); };
  ASSERT_TRUE(t.draw(draw));
  ASSERT_TRUE(t.clear());
  // Clear resets attributes, erases the screen and homes the cursor, in that order.
  EXPECT_EQ(fake.last(), "\x1b[0m\x1b[2J\x1b[H");
  // After a clear the Terminal no longer diffs against the old frame, so the same frame is sent
  // again in full.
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
  // The next draw queries the size again, so its frame area follows the new 4x2.
  fake.size = {4, 2};
  Rect seen;
  ASSERT_TRUE(t.draw([&](Frame& f) { seen = f.area; }));
  EXPECT_EQ(seen, (Rect{0, 0, 4, 2}));
  testing::ScreenEmulator screen(4, 2);
  screen.feed(fake.last());
  // A whole redraw starts with a move to the top-left cell.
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
  // With colours off, neither the truecolour foreground nor the background sequence appears, and
  // neither does the code for the white background.
  EXPECT_EQ(out.find("38;2"), std::string::npos);
  EXPECT_EQ(out.find("48;2"), std::string::npos);
  EXPECT_EQ(out.find("107"), std::string::npos);
  // Bold is a modifier, not a colour, so it is still written.
  EXPECT_NE(out.find("\x1b[1m"), std::string::npos);
}

TEST(Terminal, SizeFailureIsReturned) {
  FakeTerminal fake;
  term::Output out([](std::string_view) -> std::expected<void, text::IoError> { return {}; }, true);
  Terminal t(std::move(out), []() -> std::expected<term::Size, text::IoError> {
    // ENOTTY only supplies an error value for the failing size query.
    return std::unexpected(text::IoError::from_errno(ENOTTY));
  });
  bool drawn = false;
  auto r = t.draw([&](Frame&) { drawn = true; });
  ASSERT_FALSE(r);
  // The size is needed before the frame exists, so the failure comes back and the draw callback
  // never runs.
  EXPECT_FALSE(drawn);
}

// Random frames of text with wide, zero-width and narrow characters in random styles: after every
// frame the emulated screen must show exactly the grid, whatever the diff left out.
TEST(Terminal, ScreenFollowsRandomFrames) {
  FakeTerminal fake;
  fake.size = {12, 4};
  Terminal t = fake.open();
  testing::ScreenEmulator screen(12, 4);
  // The fixed seed makes every run draw the same 300 frames, so a failure message naming a frame
  // can be replayed.
  std::mt19937 rng(7);
  // The pieces mix wide characters, an "e" followed by a combining mark and single-cell
  // characters, so diffs cross wide cells and zero-width marks.
  const char* pieces[] = {"a", "b", "日", "本", "e\xCC\x81", " ", "\xE2\x94\x80", "x"};
  // Columns go up to 13 on a 12-wide screen, so some strings start past the right edge and must be
  // dropped without harm.
  std::uniform_int_distribution<int> piece(0, 7), color(0, 3), col(0, 13), row(0, 3), count(0, 6),
      mods(0, 7);
  for (int frame = 0; frame < 300; ++frame) {
    const int n = count(rng);
    ASSERT_TRUE(t.draw([&](Frame& f) {
      for (int i = 0; i < n; ++i) {
        std::string s;
        for (int k = 0; k < 4; ++k) s += pieces[piece(rng)];
        Style st = Style::colors(COLORS[color(rng)], COLORS[color(rng)]);
        st.modifiers = static_cast<Modifier>(mods(rng));
        f.grid.put_str(static_cast<std::uint16_t>(col(rng)), static_cast<std::uint16_t>(row(rng)), s, st,
                       f.area.right());
      }
      // Only every third frame sets a cursor, on row 1 and within columns 0 to 11, so frames
      // switch between showing it, moving it and hiding it.
      if (frame % 3 == 0) f.set_cursor(Position{static_cast<std::uint16_t>(col(rng) % 12), 1});
    }));
    // Feeding every write in order and then clearing the list means the emulator sees each frame's
    // output exactly once.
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

// A view of numbered, coloured lines between two bars, from line `first` on.
void draw_view(Frame& f, std::size_t first, bool hint_from, std::size_t from) {
  // Each view redraws the whole area from scratch, so any scroll hint is only an optimisation over
  // a full diff.
  f.grid.paint(f.area, Style::with_bg(BG));
  draw_text(f, 0, 0, "bar", Style::with_fg(Color::white()));
  // Row 0 is the top bar and the last row is the bottom bar. Line n fills rows 1 to height-2.
  for (std::uint16_t y = 1; y + 1 < f.area.height; ++y) {
    const std::size_t n = first + y - 1;
    // For n=5 this gives "5", then 8 copies of 'f', then " 日本". Lengths and letters differ per
    // line, so a shifted row never matches its neighbour by chance.
    const std::string text = std::to_string(n) + std::string(n % 7 + 3, static_cast<char>('a' + n % 26)) + " 日本";
    draw_text(f, 0, y, text, Style::with_fg(Color::rgb(static_cast<std::uint8_t>(n), 9, 9)));
  }
  draw_text(f, 0, f.area.height - 1, "Ln " + std::to_string(first));
  if (hint_from) {
    // The region runs from row 1 up to, but not including, the bottom bar. The delta is first
    // minus from, so a positive value means the content moved up.
    f.scroll = Scroll{1, static_cast<std::uint16_t>(f.area.height - 1), static_cast<int>(first) - static_cast<int>(from)};
  }
}

// A view moved by whole rows shifts them in the terminal and writes only the rows that came in
// (and the bar that changed), in fewer bytes than writing the moved rows again.
TEST(Terminal, ScrolledRowsAreShiftedNotWritten) {
  struct Row {
    std::size_t from, to;
    const char* shift;  // the index or reverse index sequence expected
  };
  // With 8 rows the region rows 1 to 6 become "2;7". Moving up a line indexes at the region's
  // bottom row, and moving down reverse-indexes at its top row. A shift of three repeats the index
  // or reverse index three times.
  const Row rows[] = {{5, 6, "\x1b[2;7r\x1b[7;1H\x1b" "D\x1b[r"}, {5, 4, "\x1b[2;7r\x1b[2;1H\x1b" "M\x1b[r"},
                      {5, 8, "\x1b" "D\x1b" "D\x1b" "D\x1b[r"}, {5, 2, "\x1b" "M\x1b" "M\x1b" "M\x1b[r"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.from) + " to " + std::to_string(r.to));
    FakeTerminal hinted, plain;
    hinted.size = plain.size = {20, 8};
    // `b` gets the same frames without hints, which gives the byte count to beat.
    Terminal a = hinted.open(), b = plain.open();
    testing::ScreenEmulator screen(20, 8);
    ASSERT_TRUE(a.draw([&](Frame& f) { draw_view(f, r.from, false, 0); }));
    ASSERT_TRUE(b.draw([&](Frame& f) { draw_view(f, r.from, false, 0); }));
    screen.feed(hinted.last());
    ASSERT_TRUE(a.draw([&](Frame& f) { draw_view(f, r.to, true, r.from); }));
    ASSERT_TRUE(b.draw([&](Frame& f) { draw_view(f, r.to, false, 0); }));
    EXPECT_NE(hinted.last().find(r.shift), std::string::npos);
    const bool one_row = r.from + 1 == r.to || r.to + 1 == r.from;
    // A one-row shift must take less than half the bytes of the plain diff. Larger shifts must
    // just take fewer.
    EXPECT_LT(hinted.last().size() * (one_row ? 2 : 1), plain.last().size());
    screen.feed(hinted.last());
    EXPECT_TRUE(screen.shows(a.last_frame()));
  }
}

// A hint that does not save writing is not taken; the screen is right either way.
TEST(Terminal, UselessScrollHintsAreIgnored) {
  FakeTerminal fake;
  fake.size = {20, 8};
  Terminal t = fake.open();
  ASSERT_TRUE(t.draw([&](Frame& f) { draw_view(f, 0, false, 0); }));
  ASSERT_TRUE(t.draw([&](Frame& f) {
    draw_view(f, 0, false, 0);
    // The hint claims a shift of two, although every row stayed where it was.
    f.scroll = Scroll{1, 7, 2};
  }));
  // Taking that hint would write scrolled rows back, so it is rejected and the unchanged frame
  // still writes nothing.
  EXPECT_EQ(fake.writes.size(), 1u);  // the same frame again: nothing written
}

// Views of a random document moved by random steps, with hints right, wrong or out of range:
// after every frame the emulated screen shows exactly the grid.
TEST(Terminal, ScreenFollowsRandomScrolls) {
  FakeTerminal fake;
  fake.size = {12, 7};
  Terminal t = fake.open();
  testing::ScreenEmulator screen(12, 7);
  std::mt19937 rng(3);
  const char* pieces[] = {"a", "日", "e\xCC\x81", " ", "x", "本"};
  std::vector<std::pair<std::string, Style>> doc;
  for (int i = 0; i < 60; ++i) {
    std::string s;
    for (int k = 0; k < 5; ++k) s += pieces[rng() % 6];
    // 60 lines, each of five random pieces in a random colour pair.
    doc.emplace_back(s, Style::colors(COLORS[rng() % 4], COLORS[rng() % 4]));
  }
  int first = 10;
  for (int frame = 0; frame < 300; ++frame) {
    const int step = static_cast<int>(rng() % 9) - 4;
    // Capping `next` at 50 keeps doc[next + 4] within the 60 lines.
    const int next = std::clamp(first + step, 0, 50);
    ASSERT_TRUE(t.draw([&](Frame& f) {
      // The top bar's colour changes between frames, so row 0 always differs from the frame
      // before.
      f.grid.paint(Rect{0, 0, 12, 1}, Style::with_bg(COLORS[frame % 4]));
      for (std::uint16_t y = 1; y < 6; ++y) {
        const auto& [text, style] = doc[static_cast<std::size_t>(next + y - 1)];
        // The text column moves with frame % 3, so even a correct hint leaves rows that must still
        // be rewritten.
        f.grid.put_str(static_cast<std::uint16_t>(frame % 3), y, text, style, f.area.right());
      }
      const int kind = static_cast<int>(rng() % 4);
      // Kind 0 gives the true movement. Kind 1 gives a random region and delta, which may be
      // empty, reversed, out of range or wrong. Kinds 2 and 3 give no hint.
      if (kind == 0) f.scroll = Scroll{1, 6, next - first};
      if (kind == 1) f.scroll = Scroll{static_cast<std::uint16_t>(rng() % 7), static_cast<std::uint16_t>(rng() % 9),
                                       static_cast<int>(rng() % 11) - 5};
    }));
    first = next;
    for (const std::string& w : fake.writes) screen.feed(w);
    fake.writes.clear();
    ASSERT_TRUE(screen.shows(t.last_frame())) << "frame " << frame;
  }
}

}  // namespace
}  // namespace tui
