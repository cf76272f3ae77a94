/*
 * Drives App through handle_key with synthetic key events, against files written into a fresh
 * temporary folder for each test. It then checks the resulting status text, focus, tabs, cursor
 * and prompt. The fixture's write creates parent folders and returns the full path, and workspace
 * opens the whole folder. Most checks compare exact status strings, so a changed message breaks
 * them. Each step relies on the state the previous keys left behind.
 */
#include "app/app.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/temp_dir.hpp"
#include "text/file_io.hpp"

namespace {

using app::App;
using app::Focus;
using term::KeyCode;
using term::KeyEvent;
using term::KeyModifiers;

KeyEvent key(KeyCode c, KeyModifiers m = KeyModifiers::none) { return KeyEvent::key(c, m); }
KeyEvent ch(char32_t c, KeyModifiers m = KeyModifiers::none) { return KeyEvent::character(c, m); }
// A control letter arrives as a character event with the control modifier, not as a separate key
// code.
KeyEvent ctrl(char32_t c) { return KeyEvent::character(c, KeyModifiers::control); }

void feed(App& a, std::initializer_list<KeyEvent> keys) {
  for (const auto& k : keys) a.handle_key(k);
}
void type(App& a, std::u32string_view s) {
  for (char32_t c : s) a.handle_key(ch(c));
}

class AppTest : public testing::Test {
 protected:
  test_support::TempDir dir;

  // EXPECT rather than ASSERT, so a failed write is reported and the test still continues with the
  // path.
  text::Path write(const std::string& rel, std::string_view content) {
    const auto p = dir.path / rel;
    std::filesystem::create_directories(p.parent_path());
    EXPECT_TRUE(text::write_file(p, content));
    return p;
  }
  App workspace() { return App::create(dir.path.string()); }
};

TEST_F(AppTest, CreateFromThePathArgument) {
  write("src/a.txt", "x\n");
  const auto folder = App::create(dir.path.string());
  EXPECT_EQ(folder.status, "Pasta aberta: " + dir.path.string());
  EXPECT_TRUE(folder.tree && !folder.tree->entries.empty());
  EXPECT_TRUE(folder.buffers.empty());

  const auto file = App::create((dir.path / "src/a.txt").string());
  ASSERT_EQ(file.buffers.size(), 1u);
  EXPECT_EQ(file.status, "a.txt");  // relative to its own folder
  EXPECT_EQ(file.focus, Focus::Editor);

  // An empty argument, a path that does not exist and a device node all leave no tree, and the
  // status echoes the argument as given.
  for (const std::string& missing : {std::string(), (dir.path / "nope").string(), std::string("/dev/null")}) {
    const auto none = App::create(missing);
    EXPECT_FALSE(none.tree);
    EXPECT_EQ(none.status, "Caminho não encontrado: " + missing);
  }
  // With no argument the current folder is opened, and the status stays empty.
  const auto cwd = App::create(std::nullopt);
  EXPECT_TRUE(cwd.tree);
  EXPECT_EQ(cwd.status, "");
}

TEST_F(AppTest, BareFileNameUsesTheEmptyFolderPart) {
  write("b.txt", "hello\n");
  const auto old = std::filesystem::current_path();
  // The working folder is restored before any assertion, so a failure cannot leave later tests
  // running inside the temporary folder.
  std::filesystem::current_path(dir.path);
  const auto a = App::create("b.txt");
  std::filesystem::current_path(old);
  ASSERT_EQ(a.buffers.size(), 1u);
  EXPECT_TRUE(a.tree && a.tree->entries.empty());
  EXPECT_EQ(a.status, "b.txt");
}

TEST_F(AppTest, QuitNeedsTwoPressesWithUnsavedChanges) {
  const auto p = write("a.txt", "x\n");
  {
    App a = workspace();
    a.handle_key(ctrl(U'q'));
    EXPECT_TRUE(a.should_quit);
  }
  App a = workspace();
  a.open_path(p);
  type(a, U"z");
  a.handle_key(ctrl(U'q'));
  EXPECT_FALSE(a.should_quit);
  EXPECT_EQ(a.status, app::QUIT_WARNING);
  feed(a, {key(KeyCode::Left), ctrl(U'q')});  // any key in between disarms
  EXPECT_FALSE(a.should_quit);
  a.handle_key(ctrl(U'q'));
  EXPECT_TRUE(a.should_quit);
}

// Ctrl with an unbound letter types the letter, Ctrl+Q in capitals does not quit, Alt+x types x,
// and Ctrl+Tab in the editor inserts four spaces, as the expected line shows.
TEST_F(AppTest, ControlLettersOutsideTheTableType) {
  const auto p = write("a.txt", "\n");
  App a = workspace();
  a.open_path(p);
  feed(a, {ctrl(U'c'), ctrl(U'a'), ctrl(U'Q'), ch(U'x', KeyModifiers::alt), key(KeyCode::Tab, KeyModifiers::control)});
  EXPECT_EQ(a.buffers[0].lines[0], "caQx    ");
  EXPECT_FALSE(a.should_quit);
}

TEST_F(AppTest, FocusAndSidebarCommands) {
  struct Row {
    std::vector<KeyEvent> keys;
    Focus focus;
    bool sidebar;
  };
  // Ctrl+E toggles focus between explorer and editor and shows the sidebar. It has no effect while
  // the sidebar is hidden. Ctrl+B toggles the sidebar and leaves focus on the editor. Esc focuses
  // the explorer even when it is hidden, and Tab or Ctrl+Tab returns to the editor.
  const Row rows[] = {
      {{ctrl(U'e')}, Focus::Explorer, true},
      {{ctrl(U'e'), ctrl(U'e')}, Focus::Editor, true},
      {{ctrl(U'b'), ctrl(U'e')}, Focus::Editor, false},
      {{ctrl(U'e'), ctrl(U'b')}, Focus::Editor, false},
      {{ctrl(U'b'), ctrl(U'b')}, Focus::Editor, true},
      {{key(KeyCode::Esc)}, Focus::Explorer, true},
      {{ctrl(U'b'), key(KeyCode::Esc)}, Focus::Explorer, false},
      {{key(KeyCode::Esc), key(KeyCode::Tab)}, Focus::Editor, true},
      {{key(KeyCode::Esc), key(KeyCode::Tab, KeyModifiers::control)}, Focus::Editor, true},
  };
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    // Each row gets a fresh App, so no row depends on another's state.
    App a = workspace();
    for (const auto& k : rows[i].keys) a.handle_key(k);
    EXPECT_EQ(a.focus, rows[i].focus) << "row " << i;
    EXPECT_EQ(a.show_sidebar, rows[i].sidebar) << "row " << i;
  }
}

TEST_F(AppTest, TabSwitchingWraps) {
  App a = workspace();
  for (const char* n : {"1.txt", "2.txt", "3.txt"}) a.open_path(write(n, "x\n"));
  // Opening a file makes its tab active, so the third tab is index 2. Ctrl+N and Ctrl+PageDown
  // wrap from the last tab to the first, and Ctrl+PageUp wraps back.
  EXPECT_EQ(a.active, 2u);
  a.handle_key(ctrl(U'n'));
  EXPECT_EQ(a.active, 0u);
  a.handle_key(key(KeyCode::PageUp, KeyModifiers::control));
  EXPECT_EQ(a.active, 2u);
  a.handle_key(key(KeyCode::PageDown, KeyModifiers::control));
  EXPECT_EQ(a.active, 0u);
}

TEST_F(AppTest, EditorMovementKeys) {
  const auto p = write("a.txt", "    abcdef\nxy\nlast line\n");
  App a = workspace();
  a.open_path(p);
  auto& b = a.buffers[0];
  b.cursor_col = 6;
  // Home alternates between the first non-blank column and column 0. From column 6 it goes 6 → 4 →
  // 0 → 4.
  const std::size_t homes[] = {4, 0, 4};
  for (std::size_t expected : homes) {
    a.handle_key(key(KeyCode::Home));
    EXPECT_EQ(b.cursor_col, expected);
  }
  a.handle_key(key(KeyCode::End));
  EXPECT_EQ(b.cursor_col, 10u);
  a.editor_height = 2;
  a.handle_key(key(KeyCode::PageDown));
  EXPECT_EQ(b.cursor_row, 2u);
  // PageDown stops at the last row instead of moving past it.
  a.handle_key(key(KeyCode::PageDown));
  EXPECT_EQ(b.cursor_row, 2u);
  a.handle_key(key(KeyCode::Home, KeyModifiers::control));
  EXPECT_EQ(std::make_pair(b.cursor_row, b.cursor_col), std::make_pair(std::size_t{0}, std::size_t{0}));
  a.handle_key(key(KeyCode::End, KeyModifiers::control));
  EXPECT_EQ(std::make_pair(b.cursor_row, b.cursor_col), std::make_pair(std::size_t{2}, std::size_t{9}));
}

TEST_F(AppTest, UndoAndRedoReportOnlyRealSteps) {
  const auto p = write("a.txt", "\n");
  App a = workspace();
  a.open_path(p);
  a.status = "antes";
  a.handle_key(ctrl(U'z'));
  EXPECT_EQ(a.status, "antes");
  type(a, U"abc");
  // The three typed characters undo as one step, since a single Ctrl+Z empties the line.
  a.handle_key(ctrl(U'z'));
  EXPECT_EQ(a.status, "Desfazer");
  EXPECT_EQ(a.buffers[0].lines[0], "");
  a.handle_key(ch(U'z', KeyModifiers::control | KeyModifiers::shift));
  EXPECT_EQ(a.status, "Refazer");
  EXPECT_EQ(a.buffers[0].lines[0], "abc");
}

TEST_F(AppTest, EmptyEditorKeys) {
  App a = workspace();
  // With no tab open, plain p opens Quick Open and capital P does nothing.
  a.handle_key(ch(U'P'));
  EXPECT_FALSE(a.prompt);
  a.handle_key(ch(U'p'));
  ASSERT_TRUE(a.prompt);
  EXPECT_TRUE(std::holds_alternative<app::QuickOpen>(*a.prompt));
}

TEST_F(AppTest, QuickOpenSelectionIsClamped) {
  for (const char* n : {"a1.txt", "a2.txt", "a3.txt", "b.txt"}) write(n, "x\n");
  App a = workspace();
  a.handle_key(ctrl(U'p'));
  auto selected = [&] { return std::get<app::QuickOpen>(*a.prompt).selected; };
  type(a, U"a");
  // The query "a" matches three files, so four Downs stop at index 2. Up at 0 does not wrap.
  feed(a, {key(KeyCode::Down), key(KeyCode::Down), key(KeyCode::Down), key(KeyCode::Down)});
  EXPECT_EQ(selected(), 2u);
  type(a, U"1");  // one result left
  EXPECT_EQ(selected(), 0u);
  feed(a, {key(KeyCode::Backspace), key(KeyCode::Down), key(KeyCode::Up), key(KeyCode::Up)});
  EXPECT_EQ(selected(), 0u);
  feed(a, {key(KeyCode::Down), key(KeyCode::Backspace)});
  // Each query edit in these steps leaves the selection at 0. Typing "a3" then gives the query
  // "a3".
  EXPECT_EQ(selected(), 0u);
  type(a, U"a3");
  a.handle_key(key(KeyCode::Enter));
  EXPECT_FALSE(a.prompt);
  ASSERT_EQ(a.buffers.size(), 1u);
  EXPECT_EQ(a.buffers[0].name(), "a3.txt");
  EXPECT_EQ(a.status, "a3.txt");

  a.handle_key(ctrl(U'p'));
  type(a, U"zzz");
  // With no match, Enter still closes the prompt but opens nothing.
  a.handle_key(key(KeyCode::Enter));
  EXPECT_FALSE(a.prompt);
  EXPECT_EQ(a.buffers.size(), 1u);
}

TEST_F(AppTest, PromptsTakeControlKeys) {
  const auto p = write("a.txt", "quiet\n");
  App a = workspace();
  a.open_path(p);
  a.handle_key(ctrl(U'f'));
  // While Find is open, Ctrl+Q is typed into the query rather than quitting.
  a.handle_key(ctrl(U'q'));
  EXPECT_FALSE(a.should_quit);
  EXPECT_EQ(std::get<app::Find>(*a.prompt).query, "q");
  a.handle_key(key(KeyCode::Esc));
  EXPECT_FALSE(a.prompt);
}

// One search scenario: the file, the starting cursor, the query, the keys pressed, the expected
// cursor, and whether the not-found status is expected.
struct FindCase {
  const char* name;
  std::string content;
  std::size_t row, col;
  std::string query;
  std::vector<KeyEvent> keys;
  std::size_t want_row, want_col;
  bool not_found;
};

// Lets gtest print the case name in failure messages instead of the struct's bytes.
void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

class FindTest : public AppTest, public testing::WithParamInterface<FindCase> {};

// The query is set whole, then the keys search with it.
TEST_P(FindTest, MovesTheCursor) {
  const FindCase& c = GetParam();
  App a = workspace();
  a.open_path(write("f.txt", c.content));
  auto& b = a.buffers[0];
  b.cursor_row = c.row;
  b.cursor_col = c.col;
  // The query is placed directly, so setting it triggers no incremental search.
  a.prompt = app::Find{c.query};
  for (const auto& k : c.keys) a.handle_key(k);
  EXPECT_EQ(b.cursor_row, c.want_row);
  EXPECT_EQ(b.cursor_col, c.want_col);
  EXPECT_EQ(a.status == "Nenhuma ocorrência encontrada", c.not_found);
}

const KeyEvent ENTER = KeyEvent::key(KeyCode::Enter);
const KeyEvent SHIFT_ENTER = KeyEvent::key(KeyCode::Enter, KeyModifiers::shift);

// Enter searches forward and Shift+Enter backward, both wrapping across lines. A match exactly at
// the cursor is skipped. An earlier match on the cursor's own line is not reached by Enter. An
// overlapping match is found one past the previous start. Matching ignores case per character, so
// İ matches i. Typing searches incrementally from where the last match moved the cursor.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindTest,
    testing::Values(
        FindCase{"wraps_forward", "foo\nbar\nbaz\n", 2, 0, "fo", {ENTER}, 0, 0, false},
        FindCase{"wraps_backward", "x\nfoo\nfoo\n", 0, 0, "foo", {SHIFT_ENTER}, 2, 0, false},
        FindCase{"backward_on_the_cursor_line", "ab ab ab\n", 0, 6, "ab", {SHIFT_ENTER}, 0, 3, false},
        FindCase{"only_before_cursor", "abc abc\n", 0, 4, "abc", {ENTER}, 0, 4, true},
        FindCase{"start_at_cursor_is_skipped", "abc\n", 0, 0, "abc", {ENTER}, 0, 0, true},
        FindCase{"overlapping", "aaaa\n", 0, 0, "aa", {ENTER, ENTER}, 0, 2, false},
        FindCase{"overlap_then_next_line", "aaaa\naa\n", 0, 0, "aa", {ENTER, ENTER, ENTER}, 1, 0, false},
        FindCase{"case_insensitive", "x\nOlá MUNDO\n", 0, 0, "MUNDO", {ENTER}, 1, 4, false},
        FindCase{"capital_dotted_i", "x\n\u0130stanbul\n", 0, 0, "i", {ENTER}, 1, 0, false},
        FindCase{"backspace_to_empty_does_not_search", "ab\nab\n", 0, 0, "b",
                 {KeyEvent::key(KeyCode::Backspace)}, 0, 0, false},
        FindCase{"typing_searches_from_the_moved_cursor", "xab\nab\n", 0, 0, "",
                 {KeyEvent::character(U'a'), KeyEvent::character(U'b')}, 1, 0, false}),
    [](const testing::TestParamInfo<FindCase>& i) { return std::string(i.param.name); });

TEST_F(AppTest, OpenPathOutcomes) {
  const auto p = write("dir/a.txt", "x\n");
  App a = workspace();
  a.open_path(p);
  ASSERT_EQ(a.buffers.size(), 1u);
  EXPECT_EQ(a.status, "dir/a.txt");
  // A doubled or trailing slash names the same file, so no second tab opens. The status shows the
  // path as passed.
  a.open_path(dir.path / "dir//a.txt/");
  EXPECT_EQ(a.buffers.size(), 1u);
  EXPECT_EQ(a.status, (dir.path / "dir//a.txt/").string());

  // 8388608 bytes is exactly 8 MB and opens; one byte more is refused.
  const auto exact = write("exact.txt", std::string(8388608, 'a'));
  const auto over = write("over.txt", std::string(8388609, 'a'));
  a.open_path(over);
  EXPECT_EQ(a.status, "Arquivo grande demais para abrir (limite 8 MB)");
  a.open_path(exact);
  EXPECT_EQ(a.buffers.size(), 2u);
  // Reported as empty, endless in fact: reading stops at the limit.
  if (std::filesystem::exists("/proc/self/pagemap")) {
    // The file reports a size of zero but reads without end. Refusal therefore comes from the read
    // stopping at the limit, not from the reported size.
    std::filesystem::create_symlink("/proc/self/pagemap", dir.path / "pagemap");
    a.open_path(dir.path / "pagemap");
    EXPECT_EQ(a.status, "Arquivo grande demais para abrir (limite 8 MB)");
    EXPECT_EQ(a.buffers.size(), 2u);
  }

  a.open_path(write("bad.txt", "\xFF\n"));
  EXPECT_EQ(a.status, "Erro ao abrir: stream did not contain valid UTF-8");
  a.open_path(dir.path / "missing.txt");
  EXPECT_EQ(a.status, "Erro ao abrir: No such file or directory (os error 2)");
  ASSERT_EQ(::mkfifo((dir.path / "pipe").c_str(), 0600), 0);
  a.open_path(dir.path / "pipe");
  EXPECT_EQ(a.status, "Erro ao abrir: não é um arquivo regular");
  // None of the failed opens added a tab or changed the active one.
  EXPECT_EQ(a.buffers.size(), 2u);
  EXPECT_EQ(a.active, 1u);
}

TEST_F(AppTest, FailedOpenFromTheExplorerKeepsItsFocus) {
  write("bad.txt", "\xFF");
  App a = workspace();
  // Esc focuses the explorer. Enter on its only row, bad.txt, fails to open, so focus stays.
  a.handle_key(key(KeyCode::Esc));
  a.handle_key(key(KeyCode::Enter));
  EXPECT_EQ(a.focus, Focus::Explorer);
  EXPECT_EQ(a.status, "Erro ao abrir: stream did not contain valid UTF-8");
}

TEST_F(AppTest, SaveAndCloseTexts) {
  App a = workspace();
  a.handle_key(ctrl(U's'));
  EXPECT_EQ(a.status, "Nenhum arquivo aberto");
  a.status.clear();
  // Closing with no tab open sets no message.
  a.handle_key(ctrl(U'w'));
  EXPECT_EQ(a.status, "");

  for (const char* n : {"1.txt", "2.txt", "3.txt"}) a.open_path(write(n, "x\n"));
  a.active = 1;
  type(a, U"y");
  a.handle_key(ctrl(U'w'));
  EXPECT_EQ(a.status, "Arquivo modificado: salve (Ctrl+S) antes de fechar");
  a.handle_key(ctrl(U's'));
  EXPECT_EQ(a.status, "Salvo: 2.txt");
  // The character was typed at column 0, so the saved line reads "yx".
  EXPECT_EQ(text::read_file(dir.path / "2.txt").value(), "yx\n");
  a.handle_key(ctrl(U'w'));
  EXPECT_EQ(a.status, "Fechado: 2.txt");
  // Closing the middle tab keeps index 1, which now holds 3.txt. Closing the last tab moves active
  // to 0.
  EXPECT_EQ(a.active, 1u);
  EXPECT_EQ(a.buffers[1].name(), "3.txt");
  a.handle_key(ctrl(U'w'));
  EXPECT_EQ(a.active, 0u);
  a.handle_key(ctrl(U'w'));
  EXPECT_TRUE(a.buffers.empty());
  EXPECT_EQ(a.active, 0u);
}

TEST_F(AppTest, FailedSaveKeepsTheTabModified) {
  App a = workspace();
  a.open_path(write("sub/a.txt", "x\n"));
  type(a, U"y");
  // Removing the parent folder after opening makes the save fail, and the tab stays marked
  // modified.
  std::filesystem::remove_all(dir.path / "sub");
  a.handle_key(ctrl(U's'));
  EXPECT_EQ(a.status, "Erro ao salvar: No such file or directory (os error 2)");
  EXPECT_TRUE(a.buffers[0].modified);
}

TEST_F(AppTest, ExplorerKeys) {
  write("d/inner.txt", "x\n");
  write("z.txt", "x\n");
  App a = workspace();
  a.handle_key(ctrl(U'e'));
  // Rows: d, d/inner.txt, z.txt.
  a.handle_key(key(KeyCode::Enter));  // folds d
  EXPECT_EQ(a.tree->visible().size(), 2u);
  a.handle_key(key(KeyCode::Left));  // Left unfolds too
  EXPECT_EQ(a.tree->visible().size(), 3u);
  // j and k move the selection and stop at the ends. Three js from row 0 stop at 2, k gives 1, and
  // Down gives 2 again.
  feed(a, {ch(U'j'), ch(U'j'), ch(U'j'), ch(U'k'), key(KeyCode::Down)});
  EXPECT_EQ(a.tree->selected, 2u);
  // Right on a file opens it and moves focus to the editor.
  a.handle_key(key(KeyCode::Right));
  ASSERT_EQ(a.buffers.size(), 1u);
  EXPECT_EQ(a.focus, Focus::Editor);
  EXPECT_EQ(a.status, "z.txt");
}

}  // namespace
