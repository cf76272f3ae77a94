// The UTF-8 text-editing widget, driven headless in a window of its own: keys and typed text in
// arrival order, characters beyond U+FFFF kept intact, selection, undo and redo, the clipboard,
// and focus and cursor placement by mouse.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "gui/widgets/text_edit.hpp"
#include "gui/widgets/text_nav.hpp"
#include "tests/gui/harness.hpp"
#include "tests/gui/screen.hpp"

namespace {

using gui::shell::FrameInput;
using gui::shell::KeyPress;
using gui::widgets::Selection;
using test_gui::press;

// One window holding only the widget, with a plain layout.
struct Host : gui::shell::Application {
  std::string text;
  gui::widgets::TextEditState state;
  gui::widgets::TextEditResult last;
  int layouts = 0;
  bool modal = false;  // a modal window over the widget

  void update(gui::shell::Context& ctx) override {
    ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
    ImGui::SetNextWindowSize(ImVec2(800.0f, 600.0f));
    ImGui::Begin("host", nullptr, ImGuiWindowFlags_NoDecoration);
    ImFont* font = gui::shell::font(gui::shell::Family::monospace, 14.0f);
    last = gui::widgets::text_edit("##text", text, state, ctx.input, [&](std::string_view t) {
      ++layouts;
      return std::make_shared<const gui::widgets::TextLayout>(gui::widgets::lay_out(t, {}, font, 14.0f));
    });
    ImGui::End();
    if (modal) {
      ImGui::OpenPopup("modal");
      if (ImGui::BeginPopupModal("modal")) ImGui::EndPopup();
    }
  }
};

KeyPress plain(SDL_Keycode key, std::uint16_t mods = KMOD_NONE, std::size_t text_before = 0) {
  KeyPress p = press(key, mods);
  p.text_before = text_before;
  return p;
}

struct TextEdit : ::testing::Test {
  test_gui::Headless headless;
  Host host;

  // Focused, with the cursor at byte `cursor`.
  void start(const std::string& text, std::size_t cursor) {
    host.text = text;
    headless.frame(host);
    host.state.focused = true;
    host.state.selection = Selection{cursor, cursor};
  }
  void frame(FrameInput input = {}) { headless.frame(host, std::move(input)); }
  void keys(std::initializer_list<KeyPress> presses, std::string typed = "") {
    FrameInput input;
    input.presses = presses;
    input.text = std::move(typed);
    frame(std::move(input));
  }
  void type(std::string typed) { keys({}, std::move(typed)); }
  std::size_t cursor() const { return host.state.selection.cursor; }
};

TEST_F(TextEdit, KeysAndTextInArrivalOrder) {
  const std::string smile = "\xF0\x9F\x98\x80";  // U+1F600
  const struct {
    std::string text;
    std::size_t cursor;
    std::vector<KeyPress> presses;
    std::string typed;
    std::string expected;
    std::size_t expected_cursor;
  } cases[] = {
      {"", 0, {}, "olá", "olá", 4},
      {"a" + smile + "b", 5, {}, "x", "a" + smile + "xb", 6},
      {"a" + smile + "b", 5, {plain(SDLK_BACKSPACE)}, "", "ab", 1},
      {"a" + smile + "b", 1, {plain(SDLK_DELETE)}, "", "ab", 1},
      {"a" + smile + "b", 1, {plain(SDLK_RIGHT), plain(SDLK_RIGHT)}, "", "a" + smile + "b", 6},
      {"aé", 3, {plain(SDLK_LEFT)}, "", "aé", 1},
      // Typed "ab", Backspace after the "a": the "a" goes, the "b" stays.
      {"", 0, {plain(SDLK_BACKSPACE, KMOD_NONE, 1)}, "ab", "b", 1},
      {"x", 1, {plain(SDLK_RETURN), plain(SDLK_KP_ENTER)}, "", "x\n\n", 3},
      {"x", 1, {plain(SDLK_TAB)}, "", "x", 1},
      {"x", 1, {}, "\t\x7f" "y", "xy", 2},  // control characters are never typed
      {"foo bar", 7, {plain(SDLK_BACKSPACE, KMOD_LCTRL)}, "", "foo ", 4},
      {"foo bar", 0, {plain(SDLK_DELETE, KMOD_LCTRL)}, "", " bar", 0},
      {"foo bar", 0, {plain(SDLK_RIGHT, KMOD_LCTRL), plain(SDLK_RIGHT, KMOD_LCTRL)}, "", "foo bar", 7},
      {"foo bar", 7, {plain(SDLK_LEFT, KMOD_LCTRL)}, "", "foo bar", 4},
      {"ab\ncd", 4, {plain(SDLK_HOME)}, "", "ab\ncd", 3},
      {"ab\ncd", 0, {plain(SDLK_END)}, "", "ab\ncd", 2},
      {"ab\ncd", 4, {plain(SDLK_HOME, KMOD_LCTRL)}, "", "ab\ncd", 0},
      {"ab\ncd", 1, {plain(SDLK_END, KMOD_LCTRL)}, "", "ab\ncd", 5},
      // Shift+Right selects one character; typing replaces the selection.
      {"abc", 0, {plain(SDLK_RIGHT, KMOD_LSHIFT)}, "X", "Xbc", 1},
      {"abc", 0, {plain(SDLK_a, KMOD_LCTRL), plain(SDLK_BACKSPACE)}, "", "", 0},
      // A CR LF pair is one character: the caret stops before it and never between its bytes,
      // and Enter in such a line breaks it the same way.
      {"line1\r\nline2\r\n", 0, {plain(SDLK_END)}, "X", "line1X\r\nline2\r\n", 6},
      {"ab\r\ncd", 4, {plain(SDLK_BACKSPACE)}, "", "abcd", 2},
      {"ab\r\ncd", 2, {plain(SDLK_DELETE)}, "", "abcd", 2},
      {"ab\r\ncd", 2, {plain(SDLK_RIGHT)}, "", "ab\r\ncd", 4},
      {"ab\r\ncd", 4, {plain(SDLK_LEFT)}, "", "ab\r\ncd", 2},
      {"ab\r\ncd", 0, {plain(SDLK_END, KMOD_LSHIFT)}, "X", "X\r\ncd", 1},
      {"ab\r\ncd\r\n", 0, {plain(SDLK_DOWN), plain(SDLK_END)}, "", "ab\r\ncd\r\n", 6},
      {"a\r\nxyz", 7, {plain(SDLK_UP)}, "", "a\r\nxyz", 1},
      {"ab\r\ncd", 1, {plain(SDLK_RETURN)}, "", "a\r\nb\r\ncd", 3},
      {"ab\r\ncd", 5, {plain(SDLK_RETURN)}, "", "ab\r\nc\r\nd", 7},  // a last line without an end
      {"ab\ncd\r\n", 1, {plain(SDLK_RETURN)}, "", "a\nb\ncd\r\n", 2},
      {"a\rb", 1, {plain(SDLK_RIGHT)}, "", "a\rb", 2},  // a carriage return alone is a character
      // Nothing goes before a byte-order mark at the start.
      {"\xEF\xBB\xBF" "ab", 5, {plain(SDLK_HOME)}, "X", "\xEF\xBB\xBF" "Xab", 4},
      {"\xEF\xBB\xBF" "ab", 5, {plain(SDLK_HOME, KMOD_LCTRL)}, "X", "\xEF\xBB\xBF" "Xab", 4},
      {"\xEF\xBB\xBF" "ab", 4, {plain(SDLK_LEFT), plain(SDLK_LEFT)}, "", "\xEF\xBB\xBF" "ab", 3},
      {"\xEF\xBB\xBF" "ab", 3, {plain(SDLK_BACKSPACE)}, "", "\xEF\xBB\xBF" "ab", 3},
      {"\xEF\xBB\xBF" "ab", 5, {plain(SDLK_BACKSPACE, KMOD_LCTRL)}, "", "\xEF\xBB\xBF", 3},
      {"\xEF\xBB\xBF" "ab", 5, {plain(SDLK_UP)}, "", "\xEF\xBB\xBF" "ab", 3},
      {"\xEF\xBB\xBF" "ab", 5, {plain(SDLK_a, KMOD_LCTRL), plain(SDLK_BACKSPACE)}, "", "\xEF\xBB\xBF", 3},
  };
  for (const auto& c : cases) {
    start(c.text, c.cursor);
    FrameInput input;
    input.presses = c.presses;
    input.text = c.typed;
    frame(std::move(input));
    EXPECT_EQ(host.text, c.expected) << c.text << " / " << c.typed;
    EXPECT_EQ(cursor(), c.expected_cursor) << c.text << " / " << c.typed;
    EXPECT_EQ(host.last.changed, c.expected != c.text);
  }
}

TEST_F(TextEdit, UpAndDownKeepTheColumnTheyStartedFrom) {
  start("abcdef\nab\nabcdef", 5);
  const struct {
    SDL_Keycode key;
    std::size_t cursor;
  } steps[] = {{SDLK_DOWN, 9}, {SDLK_DOWN, 15}, {SDLK_DOWN, 16}, {SDLK_UP, 9}, {SDLK_UP, 5}, {SDLK_UP, 0}};
  // Going past the last line ends at the text's end; the column kept is then that of the end.
  for (const auto& s : steps) {
    keys({plain(s.key)});
    EXPECT_EQ(cursor(), s.cursor) << s.key;
  }
  start("abcdef\nab\nabcdef", 5);
  keys({plain(SDLK_PAGEDOWN)});  // a page is more than the text: the last line, same column
  EXPECT_EQ(cursor(), 15u);
}

TEST_F(TextEdit, UndoAndRedoWordByWord) {
  start("", 0);
  for (const char* c : {"f", "o", "o", " ", "b", "a", "r"}) type(c);
  keys({plain(SDLK_z, KMOD_LCTRL)});
  EXPECT_EQ(host.text, "foo ");
  EXPECT_EQ(cursor(), 4u);
  keys({plain(SDLK_z, KMOD_LCTRL)});
  EXPECT_EQ(host.text, "");
  keys({plain(SDLK_z, KMOD_LCTRL)});  // nothing more to undo
  EXPECT_EQ(host.text, "");
  keys({plain(SDLK_y, KMOD_LCTRL)});
  EXPECT_EQ(host.text, "foo ");
  keys({plain(SDLK_z, KMOD_LCTRL | KMOD_LSHIFT)});
  EXPECT_EQ(host.text, "foo bar");

  // A run of Backspaces is one step; moving the cursor starts a new one.
  keys({plain(SDLK_BACKSPACE)});
  keys({plain(SDLK_BACKSPACE)});
  keys({plain(SDLK_LEFT)});
  keys({plain(SDLK_BACKSPACE)});
  EXPECT_EQ(host.text, "foob");
  keys({plain(SDLK_z, KMOD_LCTRL)});
  EXPECT_EQ(host.text, "foo b");
  keys({plain(SDLK_z, KMOD_LCTRL)});
  EXPECT_EQ(host.text, "foo bar");
  EXPECT_EQ(cursor(), 7u);
}

TEST_F(TextEdit, AnotherTextStartsAFreshHistory) {
  start("", 0);
  type("abc");
  std::string other = "other";
  host.text = other;  // as when another tab is shown
  frame();
  keys({plain(SDLK_z, KMOD_LCTRL)});
  EXPECT_EQ(host.text, "other");
  EXPECT_LE(cursor(), host.text.size());
}

TEST_F(TextEdit, ClipboardKeepsCharactersBeyondTheBasicPlane) {
  const std::string text = "x\xF0\x9F\x98\x80y";
  start(text, 0);
  keys({plain(SDLK_a, KMOD_LCTRL), plain(SDLK_c, KMOD_LCTRL), plain(SDLK_END, KMOD_LCTRL), plain(SDLK_v, KMOD_LCTRL)});
  EXPECT_EQ(host.text, text + text);
  keys({plain(SDLK_a, KMOD_LCTRL), plain(SDLK_x, KMOD_LCTRL)});
  EXPECT_EQ(host.text, "");
  keys({plain(SDLK_v, KMOD_LCTRL), plain(SDLK_v, KMOD_LCTRL)});  // what was cut, twice
  EXPECT_EQ(host.text, text + text + text + text);
  ImGui::SetClipboardText("a\xFF" "b");  // not UTF-8: pasted with the replacement character
  keys({plain(SDLK_a, KMOD_LCTRL), plain(SDLK_v, KMOD_LCTRL)});
  EXPECT_EQ(host.text, "a\xEF\xBF\xBD" "b");
}

TEST_F(TextEdit, TheKeyboardFollowsClicks) {
  host.text = "hello\nworld";
  frame();
  type("x");  // nobody clicked in yet
  EXPECT_EQ(host.text, "hello\nworld");
  EXPECT_FALSE(host.last.cursor.has_value());

  // A click on the second line, between "wo" and "rld".
  const gui::widgets::TextLayout& layout = *host.last.layout;
  const ImVec2 origin = host.last.text_origin;
  const float advance = gui::widgets::char_advance(layout.font, layout.font_size, 'w');
  ImGuiIO& io = ImGui::GetIO();
  io.MousePos = ImVec2(origin.x + advance * 2.1f, origin.y + layout.row_height * 1.5f);
  io.MouseDown[0] = true;
  frame();
  io.MouseDown[0] = false;
  frame();
  ASSERT_TRUE(host.last.cursor.has_value());
  EXPECT_EQ(host.last.cursor->cursor, 8u);
  type("X");
  EXPECT_EQ(host.text, "hello\nwoXrld");

  // Dragging selects from the press to where the pointer is.
  io.MousePos = ImVec2(origin.x, origin.y + 2.0f);
  io.MouseDown[0] = true;
  frame();
  io.MousePos = ImVec2(origin.x + advance * 3.0f, origin.y + 2.0f);
  frame();
  io.MouseDown[0] = false;
  frame();
  EXPECT_EQ(host.state.selection, (Selection{3, 0}));

  // A click below the widget (30 rows high) takes the keyboard away; so does Escape.
  ASSERT_LT(host.last.rect.Max.y, 590.0f);
  io.MousePos = ImVec2(400.0f, 590.0f);
  io.MouseDown[0] = true;
  frame();
  io.MouseDown[0] = false;
  frame();
  EXPECT_FALSE(host.state.focused);
  EXPECT_FALSE(host.last.cursor.has_value());
  host.state.focused = true;
  keys({plain(SDLK_ESCAPE)}, "z");
  EXPECT_FALSE(host.state.focused);
  EXPECT_EQ(host.text, "hello\nwoXrld");
}

// A click right of a CR LF line stops before the CR; one left of the text after a byte-order mark.
TEST_F(TextEdit, ClicksKeepOffLineEndsAndTheByteOrderMark) {
  host.text = "\xEF\xBB\xBF" "ab\r\ncd\r\n";
  frame();
  const float row = host.last.layout->row_height;
  const ImVec2 origin = host.last.text_origin;
  const struct {
    ImVec2 at;  // in rows and pixels from the text's corner
    std::size_t cursor;
  } cases[] = {{ImVec2(300.0f, 0.5f), 5}, {ImVec2(-1.0f, 0.5f), 3}, {ImVec2(300.0f, 1.5f), 9}};
  ImGuiIO& io = ImGui::GetIO();
  for (const auto& c : cases) {
    io.MousePos = ImVec2(origin.x + c.at.x, origin.y + row * c.at.y);
    io.MouseDown[0] = true;
    frame();
    io.MouseDown[0] = false;
    frame();
    EXPECT_EQ(cursor(), c.cursor) << c.at.x << "," << c.at.y;
  }
  EXPECT_FALSE(test_gui::shown("\xEF\xBB\xBF"));  // the mark draws no glyph
}

TEST_F(TextEdit, AModalWindowHoldsTheKeysBack) {
  start("ab", 2);
  host.modal = true;
  frame();
  type("c");
  EXPECT_EQ(host.text, "ab");
  EXPECT_TRUE(host.state.focused);
  host.modal = false;
  ImGui::ClosePopupToLevel(0, false);
  frame();
  type("c");
  EXPECT_EQ(host.text, "abc");
}

TEST_F(TextEdit, DoubleClickSelectsAWord) {
  host.text = "one two_2 three";
  frame();
  const gui::widgets::TextLayout& layout = *host.last.layout;
  const float advance = gui::widgets::char_advance(layout.font, layout.font_size, 'w');
  ImGuiIO& io = ImGui::GetIO();
  io.MousePos = ImVec2(host.last.text_origin.x + advance * 5.2f, host.last.text_origin.y + 2.0f);
  for (int i = 0; i < 2; ++i) {
    io.MouseDown[0] = true;
    frame();
    io.MouseDown[0] = false;
    frame();
  }
  EXPECT_EQ(host.state.selection, (Selection{9, 4}));
}

TEST_F(TextEdit, LaysOutAgainOnlyAfterAnEdit) {
  start("abc", 3);
  const int before = host.layouts;
  frame();
  EXPECT_EQ(host.layouts, before + 1);
  type("d");
  EXPECT_EQ(host.layouts, before + 3);
  EXPECT_EQ(host.last.layout->text_bytes, 4u);
}

TEST_F(TextEdit, LayoutRowsRunsAndPlaces) {
  using namespace gui::widgets;
  ImFont* font = gui::shell::font(gui::shell::Family::monospace, 14.0f);
  const std::string text = "ab\n\xF0\x9F\x98\x80\n";
  const TextLayout layout = lay_out(text, {TextRun{1, 2, IM_COL32(1, 2, 3, 255), true, false}}, font, 14.0f);
  ASSERT_EQ(layout.line_count(), 3u);  // the empty line after the last line feed counts
  EXPECT_EQ(layout.line_begin(1), 3u);
  EXPECT_EQ(layout.line_end(1), 7u);
  EXPECT_EQ(layout.line_begin(2), text.size());
  const float a = char_advance(font, 14.0f, 'a');
  EXPECT_FLOAT_EQ(layout.line_width(0), 2 * a);
  EXPECT_FLOAT_EQ(layout.line_width(1), a);  // one cell, drawn as U+FFFD
  EXPECT_FLOAT_EQ(layout.size().y, 3 * 14.0f);
  ASSERT_EQ(layout.coloured.size(), 3u);
  ASSERT_EQ(layout.coloured[0].size(), 1u);
  EXPECT_TRUE(layout.coloured[0][0].italic);
  EXPECT_TRUE(layout.coloured[1].empty());
  // Places: the nearest boundary, clamped to the rows.
  EXPECT_EQ(layout.byte_at(text, ImVec2(a * 0.4f, -5.0f)), 0u);
  EXPECT_EQ(layout.byte_at(text, ImVec2(a * 0.6f, 3.0f)), 1u);
  EXPECT_EQ(layout.byte_at(text, ImVec2(500.0f, 20.0f)), 7u);
  EXPECT_EQ(layout.byte_at(text, ImVec2(0.0f, 500.0f)), text.size());
  const ImRect at = layout.cursor_rect_at_byte(text, 2);
  EXPECT_FLOAT_EQ(at.Min.x, 2 * a);
  EXPECT_FLOAT_EQ(at.Min.y, 0.0f);
  EXPECT_FLOAT_EQ(layout.cursor_rect_at_byte(text, 7).Min.y, 14.0f);
}

TEST_F(TextEdit, EveryColumnHasOneXOnEveryRow) {
  using namespace gui::widgets;
  ImFont* font = gui::shell::font(gui::shell::Family::monospace, 14.0f);
  const float cell = cell_advance(font, 14.0f);
  EXPECT_EQ(cell, std::round(cell));  // whole pixels, so glyphs never snap unevenly
  const std::string text = "aaaaa aaaa\nWi.,\xC3\xA7\xE2\x86\x92|\n\tx\r\n";
  const TextLayout layout = lay_out(text, font, 14.0f);
  for (std::size_t k = 0; k <= 10; ++k) EXPECT_FLOAT_EQ(layout.x_of(text, 0, k), k * cell) << k;
  // Narrow, wide and multi-byte characters all take one cell.
  const std::size_t second = layout.line_begin(1);
  const std::size_t ends[] = {0, 1, 2, 3, 4, 6, 9, 10};
  for (std::size_t k = 0; k < std::size(ends); ++k) {
    EXPECT_FLOAT_EQ(layout.x_of(text, 1, second + ends[k]), k * cell) << k;
    EXPECT_EQ(layout.byte_at_x(text, 1, (k + 0.3f) * cell), second + ends[k]) << k;
  }
  // A tab takes the toolkit's four spaces; a carriage return takes nothing.
  EXPECT_FLOAT_EQ(layout.line_width(2), (TAB_CELLS + 1) * cell);

  // Drawn from a place between pixels, the glyphs of "aaaaa aaaa" still stand one cell apart.
  ImDrawList draw(ImGui::GetDrawListSharedData());
  draw._ResetForNewFrame();
  draw.PushClipRectFullScreen();
  draw.PushTextureID(ImGui::GetIO().Fonts->TexID);
  layout.paint(&draw, text, ImVec2(10.3f, 0.0f), ImRect(0.0f, 0.0f, 1000.0f, layout.row_height));
  std::vector<float> lefts;
  for (int v = 0; v < draw.VtxBuffer.Size; v += 4) lefts.push_back(draw.VtxBuffer[v].pos.x);
  ASSERT_GE(lefts.size(), 9u);
  const float glyph = lefts[0] - 10.0f;  // the glyph's own offset in its cell
  const std::size_t columns[] = {0, 1, 2, 3, 4, 6, 7, 8, 9};
  for (std::size_t k = 0; k < std::size(columns); ++k) EXPECT_FLOAT_EQ(lefts[k], 10.0f + glyph + columns[k] * cell) << k;
}

TEST_F(TextEdit, AnUpdatedLayoutEqualsAFreshOne) {
  using namespace gui::widgets;
  ImFont* font = gui::shell::font(gui::shell::Family::monospace, 14.0f);
  const struct {
    std::string before, after;
  } cases[] = {
      {"", "x"}, {"abc\ndef", "abc\nd\nef"}, {"a\nbbbbbbbb\nc", "a\nc"}, {"long line\n\n", "\n"},
      {"\xC3\xA7\tz\n", "\xC3\xA7\t\xC3\xA7z\n"}, {"one\ntwo\nthree", "one\ntwo\nthree\nfour"},
  };
  for (const auto& c : cases) {
    TextLayout layout = lay_out(c.before, font, 14.0f);
    layout.update(c.before, c.after, highlight::shared_bytes(c.before, c.after));
    const TextLayout fresh = lay_out(c.after, font, 14.0f);
    EXPECT_EQ(layout.index.starts, fresh.index.starts) << c.after;
    EXPECT_EQ(layout.cells, fresh.cells) << c.after;
    EXPECT_EQ(layout.widest, fresh.widest) << c.after;
    EXPECT_EQ(layout.text_bytes, c.after.size());
  }
}

TEST(TextNav, WordsLinesAndCharacters) {
  using namespace gui::widgets;
  const std::string t = "ação, b_1\n\xF0\x9F\x98\x80x";
  EXPECT_EQ(next_word(t, 0), 6u);  // "ação" is one word
  EXPECT_EQ(prev_word(t, 6), 0u);
  EXPECT_EQ(next_word(t, 6), 11u);
  EXPECT_EQ(word_at(t, 2).begin, 0u);
  EXPECT_EQ(word_at(t, 2).end, 6u);
  EXPECT_EQ(word_at(t, 6).begin, 0u);  // just after a word
  EXPECT_EQ(line_start(t, 14), 12u);
  EXPECT_EQ(line_end(t, 0), 11u);
  EXPECT_EQ(prev_char(t, 16), 12u);
  EXPECT_EQ(next_char(t, 12), 16u);
  EXPECT_EQ(floor_boundary(t, 14), 12u);
  EXPECT_EQ(char_index(t, 16), 11u);
}

}  // namespace
