// The editor area in whole frames: the welcome screen, the line numbers beside the text, the
// coloured layout cached per tab, the cursor position stored for the status bar, and edits that
// keep every character of the document.
#include <gtest/gtest.h>

#include <fstream>

#include "gui/main/editor.hpp"
#include "gui/main/editor_layout.hpp"
#include "gui/main/panels.hpp"
#include "gui/main/pravell_app.hpp"
#include "highlight/highlighter.hpp"
#include "tests/gui/harness.hpp"
#include "tests/gui/screen.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using gui::PravellApp;
using test_gui::press;

struct Editor : ::testing::Test {
  test_gui::Headless headless;
  test_support::TempDir dir;
  PravellApp app;

  fs::path file(const std::string& name, const std::string& content) { return dir.write(name, content); }
  void open(const std::string& name, const std::string& content) { app.open_path(file(name, content)); }
  void frame(gui::shell::FrameInput input = {}) { headless.frame(app, std::move(input)); }
  void type(std::string typed) {
    gui::shell::FrameInput input;
    input.text = std::move(typed);
    frame(std::move(input));
  }
  // A click at the start of the text, which gives the widget the keyboard; first the panels settle
  // (the bars take their height from their content a frame late).
  void click_text_start() {
    frame();
    frame();
    ImGuiWindow* scroll = scroll_area();
    ASSERT_NE(scroll, nullptr);
    const float left = scroll->Pos.x + gui::GUTTER_WIDTH + ImGui::GetStyle().ItemSpacing.x;
    test_gui::click(headless, app, ImVec2(left + 1.0f, scroll->Pos.y + 6.0f));
  }
  static ImGuiWindow* scroll_area() {
    ImGuiWindow* editor = ImGui::FindWindowByName(gui::EDITOR_ID);
    for (ImGuiWindow* child : editor->DC.ChildWindows) {
      if (child->Active) return child;
    }
    return nullptr;
  }
  // The line numbers drawn, top to bottom.
  static std::vector<std::string> numbers(int up_to) {
    std::vector<std::pair<float, std::string>> found;
    for (int n = 1; n <= up_to; ++n) {
      for (const auto& t : test_gui::find_texts_in(gui::EDITOR_ID, std::to_string(n))) {
        if (t.colour == gui::DIM.packed() && t.size == gui::NUMBER_FONT_SIZE) found.emplace_back(t.min.y, std::to_string(n));
      }
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    for (const auto& f : found) {
      if (out.empty() || out.back() != f.second) out.push_back(f.second);
    }
    return out;
  }
};

TEST_F(Editor, WelcomeScreenWithoutTabs) {
  app.status = "Pasta aberta: .";
  app.caret_line = 7;
  frame();
  const char* lines[] = {"pravell", "Editor de código desktop inspirado no Orvick", "Ctrl+P   abrir arquivo pelo nome",
                         "Ctrl+B   mostrar/ocultar explorador", "Ctrl+S   salvar", "Pasta aberta: ."};
  float y = -1.0f;
  for (const char* line : lines) {
    const auto t = test_gui::find_text_in(gui::EDITOR_ID, line);
    ASSERT_TRUE(t.has_value()) << line;
    EXPECT_GT(t->min.y, y) << line;
    y = t->min.y;
  }
  const auto heading = test_gui::find_text_in(gui::EDITOR_ID, "pravell");
  EXPECT_EQ(heading->colour, gui::FOLDER_FG.packed());
  EXPECT_EQ(heading->size, gui::shell::HEADING_SIZE);
  EXPECT_GE(heading->min.y - ImGui::FindWindowByName(gui::EDITOR_ID)->Pos.y, 24.0f);
  EXPECT_EQ(test_gui::find_text_in(gui::EDITOR_ID, "Pasta aberta: .")->colour, gui::DIM.packed());
  EXPECT_EQ(test_gui::find_text_in(gui::EDITOR_ID, "Ctrl+S   salvar")->colour, gui::FILE_FG.packed());
  EXPECT_EQ(app.caret_line, 7u);  // kept while no tab is open
}

TEST_F(Editor, EveryLineIsNumbered) {
  const struct {
    std::string text;
    std::vector<std::string> numbers;
  } cases[] = {
      {"a\nb\nc", {"1", "2", "3"}},
      {"a\nb\nc\n", {"1", "2", "3", "4"}},
      {"", {"1"}},
  };
  for (const auto& c : cases) {
    app.tabs.clear();
    open("f.txt", c.text);
    frame();
    EXPECT_EQ(numbers(5), c.numbers) << c.text;
  }
  // Right-aligned at one place, whatever the number of digits.
  app.tabs.clear();
  std::string many;
  for (int i = 0; i < 12; ++i) many += "x\n";
  open("g.txt", many);
  frame();
  const auto nine = test_gui::find_texts_in(gui::EDITOR_ID, "9");
  const auto ten = test_gui::find_texts_in(gui::EDITOR_ID, "10");
  ASSERT_FALSE(nine.empty());
  ASSERT_FALSE(ten.empty());
  EXPECT_NEAR(nine.back().max.x, ten.back().max.x, 1.5f);
  EXPECT_LT(ten.back().min.x, nine.back().min.x);
  ImGuiWindow* scroll = scroll_area();
  EXPECT_NEAR(ten.back().max.x, scroll->Pos.x + gui::NUMBER_RIGHT, 2.0f);
  EXPECT_TRUE(test_gui::filled_at(ImVec2(scroll->Pos.x + 2.0f, scroll->Pos.y + scroll->Size.y - 20.0f),
                                  gui::GUTTER_BG.packed()));
}

TEST_F(Editor, NumbersFollowTheScrolledText) {
  std::string text;
  for (int i = 0; i < 2000; ++i) text += "line\n";
  open("long.txt", text);
  frame();
  // Only the rows on screen. (Digits of consecutive numbers follow each other in the draw list,
  // so a number absent here is one that no neighbours can spell.)
  EXPECT_TRUE(test_gui::shown("1"));
  EXPECT_TRUE(test_gui::shown("40"));
  EXPECT_FALSE(test_gui::shown("100"));
  EXPECT_FALSE(test_gui::shown("2001"));

  ImGuiWindow* scroll = scroll_area();
  ImGui::SetScrollY(scroll, 1000.0f * 14.0f);
  frame();
  frame();
  const auto row = test_gui::find_text_in(gui::EDITOR_ID, "1001");
  ASSERT_TRUE(row.has_value());
  EXPECT_NEAR(row->min.y, scroll->Pos.y, 20.0f);
  EXPECT_FALSE(test_gui::shown("900"));
  EXPECT_FALSE(test_gui::shown("1500"));
  EXPECT_TRUE(test_gui::filled_at(ImVec2(scroll->Pos.x + 2.0f, scroll->Pos.y + scroll->Size.y - 20.0f),
                                  gui::GUTTER_BG.packed()));
}

TEST(LineColumn, CountsCharactersNotBytes) {
  const struct {
    std::string text;
    std::size_t byte;
    gui::LineColumn expected;
  } cases[] = {
      {"ab\ncd", 0, {1, 1}}, {"ab\ncd", 5, {2, 3}},   {"ab\ncd", 3, {2, 1}}, {"ab\ncd", 99, {2, 3}},
      {"éa", 2, {1, 2}},     {"x\néa\n", 6, {3, 1}}, {"\t\tx", 2, {1, 3}},  {"", 4, {1, 1}},
      // Neither a byte-order mark nor the carriage return of a CR LF is a column.
      {"\xEF\xBB\xBF" "ab", 3, {1, 1}}, {"\xEF\xBB\xBF" "ab", 5, {1, 3}}, {"\xEF\xBB\xBF", 0, {1, 1}},
      {"ab\r\ncd", 2, {1, 3}}, {"ab\r\ncd", 6, {2, 3}},
  };
  for (const auto& c : cases) EXPECT_EQ(gui::line_and_column(c.text, c.byte), c.expected) << c.text << c.byte;
}

TEST_F(Editor, StoresTheCursorOnlyWithTheKeyboard) {
  open("a.txt", "ab\ncd");
  app.caret_line = app.caret_col = 9;
  frame();
  EXPECT_EQ(app.caret_line, 1u);  // no focus: the start
  EXPECT_EQ(app.caret_col, 1u);
  click_text_start();
  frame(test_gui::keys({press(SDLK_END, KMOD_LCTRL)}));
  EXPECT_EQ(app.caret_line, 2u);
  EXPECT_EQ(app.caret_col, 3u);
  // With a selection the moving end counts.
  frame(test_gui::keys({press(SDLK_UP, KMOD_LSHIFT)}));
  EXPECT_EQ(app.caret_line, 1u);
  EXPECT_EQ(app.caret_col, 3u);
  frame(test_gui::keys({press(SDLK_TAB, KMOD_NONE)}));
  EXPECT_EQ(app.tabs[0].text, "ab\ncd");  // Tab types nothing
}

TEST_F(Editor, QuickOpenTakesTheKeyboard) {
  open("a.txt", "ab");
  frame();
  click_text_start();
  app.quick_open_state = gui::QuickOpenState{"", 0, true};
  type("x");
  EXPECT_EQ(app.tabs[0].text, "ab");
  EXPECT_EQ(app.caret_col, 1u);
}

TEST_F(Editor, HighlightsOnlyAfterAChange) {
  open("main.rs", "fn main() {}\n");
  open("notes.txt", "fn main() {}\n");
  app.active = 0;
  frame();
  gui::Tab& rust = app.tabs[0];
  ASSERT_TRUE(rust.layout_cache);
  EXPECT_EQ(rust.layout_text, rust.text);
  const auto first = rust.layout_cache;
  frame();
  EXPECT_EQ(rust.layout_cache, first);  // the same text: the same layout
  EXPECT_FALSE(app.tabs[1].layout_cache);  // never shown, never highlighted

  const highlight::Rgb fg = highlight::highlighter().foreground;
  const auto coloured = [&](const gui::Tab& tab) {
    for (const auto& line : tab.layout_cache->layout.coloured) {
      for (const auto& run : line) {
        if (run.colour != IM_COL32(fg.r, fg.g, fg.b, 255)) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(coloured(rust));
  app.active = 1;
  frame();
  ASSERT_TRUE(app.tabs[1].layout_cache);
  EXPECT_FALSE(coloured(app.tabs[1]));  // plain text has one colour

  click_text_start();
  type("x");
  EXPECT_EQ(app.tabs[1].text, "xfn main() {}\n");
  EXPECT_EQ(app.tabs[1].layout_text, app.tabs[1].text);
  EXPECT_EQ(app.tabs[1].layout_cache->layout.text_bytes, app.tabs[1].text.size());
}

TEST_F(Editor, TheFrameOfAnEditShowsTheNewColours) {
  std::string text = "x;\n";
  for (int i = 0; i < 100; ++i) text += "y;\n";  // taller than the view
  open("main.c", text);
  frame();
  click_text_start();
  type("int ");  // "int" is a type: coloured in the very frame that typed it
  const gui::widgets::TextLayout& layout = app.tabs[0].layout_cache->layout;
  ASSERT_EQ(layout.coloured_first, 0u);
  ASSERT_FALSE(layout.coloured.empty());
  ASSERT_FALSE(layout.coloured[0].empty());
  const highlight::Rgb fg = highlight::highlighter().foreground;
  EXPECT_NE(layout.coloured[0][0].colour, IM_COL32(fg.r, fg.g, fg.b, 255));
  EXPECT_EQ(layout.coloured[0][0].end, 3u);
}

TEST_F(Editor, LinesTheParseHasNotReachedStayPlainUntilTheirColoursArrive) {
  std::string text = "/*\n";  // all of it one comment
  for (int i = 0; i < 50000; ++i) text += "x;\n";
  open("long.c", text);
  frame();
  click_text_start();
  frame(test_gui::keys({press(SDLK_END)}));  // Ctrl+End, right after opening
  const highlight::Rgb fg = highlight::highlighter().foreground;
  const ImU32 comment = IM_COL32(0x65, 0x73, 0x7E, 255);
  // Every line in view is plain (its colours unknown yet) or a comment, never anything else.
  const auto shown = [&] {
    const gui::widgets::TextLayout& layout = app.tabs[0].layout_cache->layout;
    std::size_t coloured = 0;
    for (const auto& line : layout.coloured) {
      for (const auto& run : line) EXPECT_EQ(run.colour, comment);
      coloured += line.empty() ? 0 : 1;
    }
    return coloured;
  };
  int frames = 0;
  while (headless.frame(app).wants_frame) {
    shown();
    ++frames;
  }
  EXPECT_GT(frames, 0);  // the parse took more than the frame of the jump
  frame();
  EXPECT_GT(shown(), 30u);
  EXPECT_NE(comment, IM_COL32(fg.r, fg.g, fg.b, 255));
}

TEST_F(Editor, AnEmptyDocumentIsLaidOutOnceTyped) {
  open("empty.py", "");
  frame();
  EXPECT_FALSE(app.tabs[0].layout_cache);
  click_text_start();
  type("import os");
  ASSERT_TRUE(app.tabs[0].layout_cache);
  EXPECT_EQ(app.tabs[0].layout_text, "import os");
}

TEST_F(Editor, ClampsTheActiveIndex) {
  open("a.txt", "a");
  open("b.txt", "b");
  app.active = 5;
  frame();
  EXPECT_EQ(app.active, 1u);
  EXPECT_TRUE(app.tabs[1].layout_cache);
}

TEST_F(Editor, EditsKeepCharactersBeyondTheBasicPlane) {
  const std::string smile = "\xF0\x9F\x98\x80";
  open("e.txt", smile + "\n" + smile);
  frame();
  click_text_start();
  frame(test_gui::keys({press(SDLK_END, KMOD_NONE)}));
  type("!");
  EXPECT_EQ(app.tabs[0].text, smile + "!\n" + smile);
  EXPECT_EQ(app.caret_col, 3u);
  frame(test_gui::keys({press(SDLK_s)}));  // Ctrl+S writes the bytes as edited
  EXPECT_EQ(test_support::read_bytes(app.tabs[0].path), smile + "!\n" + smile);
}

// Each tab keeps its own history, cursor and selection: an undo after coming back undoes that
// tab's edits, never another's, and the cursor is where it was left.
TEST_F(Editor, EachTabKeepsItsHistoryCursorAndSelection) {
  open("a.txt", "");
  open("b.txt", "");
  app.active = 0;
  frame();
  click_text_start();
  type("alpha");
  frame(test_gui::keys({press(SDLK_LEFT, KMOD_NONE), press(SDLK_LEFT, KMOD_NONE)}));
  app.active = 1;
  frame();
  frame(test_gui::keys({press(SDLK_z)}));  // nothing of b's to undo
  EXPECT_EQ(app.tabs[1].text, "");
  EXPECT_EQ(app.tabs[0].text, "alpha");
  type("beta");
  frame(test_gui::keys({press(SDLK_HOME, KMOD_LSHIFT)}));

  app.active = 0;
  frame();
  frame();
  EXPECT_EQ(app.caret_col, 4u);  // between "alp" and "ha", as left
  frame(test_gui::keys({press(SDLK_z)}));
  EXPECT_EQ(app.tabs[0].text, "");
  EXPECT_EQ(app.tabs[1].text, "beta");

  app.active = 1;
  frame();
  type("x");  // replaces b's selection, which came back with it
  EXPECT_EQ(app.tabs[1].text, "x");
  frame(test_gui::keys({press(SDLK_z)}));
  frame(test_gui::keys({press(SDLK_z)}));
  EXPECT_EQ(app.tabs[1].text, "");
  EXPECT_EQ(app.tabs[0].text, "");
}

TEST(EditorLayout, RunsOfALineFollowItsSpans) {
  highlight::engine::Style red{{255, 0, 0, 255}, {}, 0};
  highlight::engine::Style slanted{{0, 255, 0, 255}, {}, highlight::engine::FONT_ITALIC | highlight::engine::FONT_UNDERLINE};
  const auto runs = gui::runs_of_line(8, {{slanted, "thr"}, {red, "ee\n"}});
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].begin, 8u);
  EXPECT_EQ(runs[0].end, 11u);
  EXPECT_TRUE(runs[0].italic);
  EXPECT_TRUE(runs[0].underline);
  EXPECT_EQ(runs[1].begin, 11u);
  EXPECT_EQ(runs[1].end, 14u);
  EXPECT_EQ(runs[1].colour, IM_COL32(255, 0, 0, 255));
  EXPECT_FALSE(runs[1].italic);
  EXPECT_TRUE(gui::runs_of_line(3, {}).empty());  // a line the engine failed on stays plain
}

}  // namespace
