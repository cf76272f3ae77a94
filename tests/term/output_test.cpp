// Output sequences against a recording writer, with colours and under NO_COLOR.
#include "term/output.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace term {
namespace {

// Stores the text of each writer call, so a test can check what was sent and how many calls were
// made; the lambda captures this, so the Recorder must outlive the Output that holds it.
struct Recorder {
  std::vector<std::string> writes;
  Writer writer() {
    return [this](std::string_view s) -> std::expected<void, text::IoError> {
      writes.emplace_back(s);
      return {};
    };
  }
};

constexpr auto BOLD = Modifier::bold;
const Color RED = Color::rgb(200, 10, 0);
const Color BLUE = Color::rgb(1, 2, 255);

TEST(Output, StyleSequences) {
  struct Step {
    const char* name;
    Color fg, bg;
    Modifier mods;
    const char* expected;
  };
  // Each step follows the one before, so each shows only what changed.
  const Step steps[] = {
      {"first style starts from a reset", RED, BLUE, BOLD,
       "\x1b[0m\x1b[1;38;2;200;10;0;48;2;1;2;255m"},
      {"same style writes nothing", RED, BLUE, BOLD, ""},
      {"default colours", Color::reset(), Color::reset(), BOLD, "\x1b[39;49m"},
      {"named white", Color::white(), Color::white(), BOLD, "\x1b[97;107m"},
      {"bold off, italic and underline on", Color::white(), Color::white(),
       Modifier::italic | Modifier::underlined, "\x1b[22;3;4m"},
      {"only the background", Color::white(), RED, Modifier::italic | Modifier::underlined,
       "\x1b[48;2;200;10;0m"},
      {"attributes off", Color::white(), RED, Modifier::none, "\x1b[23;24m"},
  };
  Recorder rec;
  // The second argument turns colours on; NoColorKeepsAttributesOnly passes false.
  Output out(rec.writer(), true);
  for (const Step& s : steps) {
    out.set_style(s.fg, s.bg, s.mods);
    // pending holds what set_style queued; flushing after each step makes the next step start from
    // what was written.
    EXPECT_EQ(out.pending(), s.expected) << s.name;
    ASSERT_TRUE(out.flush());
  }
}

// Without colours only attribute changes are queued: going from bold and underline to italic
// writes 22 (bold off), 3 (italic on) and 24 (underline off), and no colour code such as 38; ever
// appears.
TEST(Output, NoColorKeepsAttributesOnly) {
  Recorder rec;
  Output out(rec.writer(), false);
  out.set_style(RED, BLUE, BOLD);
  out.set_style(Color::white(), Color::reset(), BOLD | Modifier::underlined);
  out.set_style(BLUE, RED, Modifier::italic);
  EXPECT_EQ(out.pending(), "\x1b[0m\x1b[1m\x1b[4m\x1b[22;3;24m");
  EXPECT_EQ(std::string(out.pending()).find("38;"), std::string::npos);
}

// A state that colour shows is drawn reversed where there is no colour, and adds nothing where
// there is.
TEST(Output, MarkedIsReverseVideoOnlyWithoutColors) {
  // The same steps run once with colours and once without, each on its own Recorder and Output.
  for (const bool colors : {true, false}) {
    Recorder rec;
    Output out(rec.writer(), colors);
    out.set_style(RED, BLUE, Modifier::none);
    ASSERT_TRUE(out.flush());
    out.set_style(RED, BLUE, Modifier::marked | BOLD);
    EXPECT_EQ(out.pending(), colors ? "\x1b[1m" : "\x1b[1;7m");
    ASSERT_TRUE(out.flush());
    out.set_style(RED, BLUE, Modifier::none);
    EXPECT_EQ(out.pending(), colors ? "\x1b[22m" : "\x1b[22;27m");
  }
}

TEST(Output, ColorsFollowNoColor) {
  // colors_enabled takes the value of NO_COLOR: unset (null) or empty keeps colours, and any other
  // text, even "0", turns them off.
  EXPECT_TRUE(colors_enabled(nullptr));
  EXPECT_TRUE(colors_enabled(""));
  EXPECT_FALSE(colors_enabled("1"));
  EXPECT_FALSE(colors_enabled("0"));
}

// move_to takes a zero-based column and row and writes them one-based as row;column, so (9, 4)
// becomes 5;10. After "a" at column 0 the cursor already stands at column 1, so move_to(1, 0)
// writes nothing.
TEST(Output, MovesAreWrittenOnlyWhenNeeded) {
  Recorder rec;
  Output out(rec.writer(), true);
  out.move_to(0, 0);
  EXPECT_EQ(out.pending(), "\x1b[1;1H");
  ASSERT_TRUE(out.flush());
  out.move_to(0, 0);
  out.put("a", 1);
  out.move_to(1, 0);  // already there
  out.put("b", 1);
  out.move_to(9, 4);
  EXPECT_EQ(out.pending(), "ab\x1b[5;10H");
  ASSERT_TRUE(out.flush());
  out.put("\xE6\x97\xA5", 2);  // after a wide character the place is not trusted
  out.move_to(11, 4);
  // After the two-cell character the cursor would be at column 11, yet the move is still written
  // in full as 5;12.
  EXPECT_EQ(out.pending(), "\xE6\x97\xA5\x1b[5;12H");
}

TEST(Output, ScreenAndCursorSequences) {
  Recorder rec;
  Output out(rec.writer(), true);
  out.enter_alternate_screen();
  out.hide_cursor();
  out.clear_screen();
  out.show_cursor();
  out.leave_alternate_screen();
  EXPECT_EQ(out.pending(),
            "\x1b[?1049h\x1b[?25l\x1b[0m\x1b[2J\x1b[H\x1b[?25h\x1b[0m\x1b[?1049l");
}

// An empty flush makes no writer call; a move, a style and text together go out in exactly one
// call, leaving pending empty.
TEST(Output, FlushIsOneWriteAndEmptyFlushNone) {
  Recorder rec;
  Output out(rec.writer(), true);
  ASSERT_TRUE(out.flush());
  EXPECT_TRUE(rec.writes.empty());
  out.move_to(3, 3);
  out.set_style(RED, BLUE, BOLD);
  out.put("x", 1);
  ASSERT_TRUE(out.flush());
  ASSERT_EQ(rec.writes.size(), 1u);
  EXPECT_TRUE(out.pending().empty());
}

// The writer fails on its first call only. After the failure the output must assume nothing: the
// same style starts again from a reset and the move to (2, 2) is written in full as 3;3.
TEST(Output, WriteFailureIsReturnedAndStateForgotten) {
  int calls = 0;
  Output out(
      [&](std::string_view) -> std::expected<void, text::IoError> {
        if (++calls == 1) return std::unexpected(text::IoError::from_errno(EIO));
        return {};
      },
      true);
  out.set_style(RED, BLUE, BOLD);
  out.move_to(2, 2);
  auto r = out.flush();
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), text::IoError::from_errno(EIO));
  // Nothing is assumed about the screen after the failure.
  out.set_style(RED, BLUE, BOLD);
  out.move_to(2, 2);
  EXPECT_EQ(out.pending(), "\x1b[0m\x1b[1;38;2;200;10;0;48;2;1;2;255m\x1b[3;3H");
}

}  // namespace
}  // namespace term
