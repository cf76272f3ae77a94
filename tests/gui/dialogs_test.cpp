// The unsaved-changes dialogs: what they show and where, and what each button does to the tabs,
// their files and the quitting state, also when the pending index has come to name another tab.
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <fstream>

#include "gui/main/pravell_app.hpp"
#include "tests/gui/harness.hpp"
#include "tests/gui/screen.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using gui::PravellApp;
using test_gui::find_text_in;
using test_gui::keys;
using test_gui::press;

// Window names of the two dialogs, used both to find them through ImGui::FindWindowByName and to
// limit text searches to one dialog; the close dialog's title is drawn with the same words as its
// window name.
constexpr const char* CLOSE = "Fechar aba";
constexpr const char* QUIT = "Sair";

using test_support::read_bytes;

// Each test gets a fresh headless context, its own temporary folder and a new app; members are
// built in declaration order, so headless exists before app.
struct Dialogs : ::testing::Test {
  test_gui::Headless headless;
  test_support::TempDir dir;
  PravellApp app;

  // The default content "saved" is what later read_bytes checks compare against to show that
  // nothing was written over the file.
  fs::path file(const std::string& name, const std::string& content = "saved") { return dir.write(name, content); }
  // Opens the named files as tabs; those marked with a leading '*' get edited.
  void tabs(std::initializer_list<std::string> names) {
    // The name is taken by value so that the '*' can be erased from the copy before the file is
    // written.
    for (std::string n : names) {
      const bool edit = n.starts_with("*");
      if (edit) n.erase(0, 1);
      app.open_path(file(n));
      // Changing the text after opening makes it differ from what was loaded, which is what makes
      // modified() true.
      if (edit) app.tabs.back().text = "edited";
    }
  }
  // Tab names in tab order, so that a whole tab list can be compared in one expectation.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& t : app.tabs) out.push_back(t.name());
    return out;
  }
  // Clicks a button of a dialog, bringing the dialog to the front first.
  gui::shell::Context press_button(const char* dialog, const char* button) {
    // Focusing the dialog and running one frame before searching brings it in front of the other
    // dialog when both are open, so the click lands on this one.
    ImGui::FocusWindow(ImGui::FindWindowByName(dialog));
    headless.frame(app);
    const auto b = find_text_in(dialog, button);
    EXPECT_TRUE(b) << dialog << " " << button;
    // When the button is missing, the failure is recorded and an empty Context is returned, so the
    // test goes on and its later checks still report.
    return b ? test_gui::click(headless, app, b->centre()) : gui::shell::Context{};
  }
  bool dialog_shown(const char* dialog) {
    ImGuiWindow* w = ImGui::FindWindowByName(dialog);
    // ImGui keeps a window findable after it stops being drawn, so Active is what tells whether
    // the dialog was submitted in the latest frame.
    return w != nullptr && w->Active;
  }
};

TEST_F(Dialogs, TheCloseTabDialogShowsInTheFrameOfCtrlW) {
  tabs({"*a.txt"});
  // A bare press is Ctrl+W here, and the dialog must appear in this same frame, with no extra
  // frame between.
  headless.frame(app, keys({press(SDLK_w)}));
  ASSERT_TRUE(dialog_shown(CLOSE));
  const auto title = find_text_in(CLOSE, "Fechar aba");
  const auto message = find_text_in(CLOSE, "“a.txt” tem alterações não salvas.");
  const auto save = find_text_in(CLOSE, "Salvar e fechar");
  const auto discard = find_text_in(CLOSE, "Descartar");
  const auto cancel = find_text_in(CLOSE, "Cancelar");
  ASSERT_TRUE(title && message && save && discard && cancel);
  EXPECT_LT(title->max.y, message->min.y);
  EXPECT_LT(message->max.y + 6.0f, save->min.y);
  EXPECT_LT(save->max.x, discard->min.x);
  EXPECT_LT(discard->max.x, cancel->min.x);
  EXPECT_EQ(message->colour, gui::FILE_FG.packed());
  ImGuiWindow* w = ImGui::FindWindowByName(CLOSE);
  EXPECT_NEAR(w->Pos.x + w->Size.x / 2.0f, 550.0f, 1.0f);  // whole pixels
  EXPECT_NEAR(w->Pos.y + w->Size.y / 2.0f, 360.0f, 1.0f);
  // Everything fits: the buttons end inside the window.
  EXPECT_LT(cancel->max.x, w->Pos.x + w->Size.x);
  EXPECT_LT(cancel->max.y, w->Pos.y + w->Size.y);
  // A zero scroll range on both axes means the content did not overflow the window.
  EXPECT_FLOAT_EQ(w->ScrollMax.x, 0.0f);
  EXPECT_FLOAT_EQ(w->ScrollMax.y, 0.0f);
  // A single Ctrl+W opens only the close dialog.
  EXPECT_FALSE(dialog_shown(QUIT));
}

TEST_F(Dialogs, CancelKeepsTheTabAsItWas) {
  tabs({"*a.txt"});
  // close_tab on a modified tab only records the pending index; the dialog is drawn by the frame
  // that follows.
  app.close_tab(0);
  app.status = "before";
  headless.frame(app);
  press_button(CLOSE, "Cancelar");
  EXPECT_FALSE(app.pending_close.has_value());
  ASSERT_EQ(names(), std::vector<std::string>{"a.txt"});
  EXPECT_EQ(app.tabs[0].text, "edited");
  EXPECT_TRUE(app.tabs[0].modified());
  // Cancel writes no status, so the value set before the click is still there.
  EXPECT_EQ(app.status, "before");
  headless.frame(app);
  EXPECT_FALSE(dialog_shown(CLOSE));
}

TEST_F(Dialogs, DiscardClosesAndLeavesTheFile) {
  tabs({"b.txt", "*a.txt"});
  // The modified tab is the second one, so the dialog must act on the pending index and not on tab
  // 0.
  app.close_tab(1);
  headless.frame(app);
  press_button(CLOSE, "Descartar");
  EXPECT_EQ(names(), std::vector<std::string>{"b.txt"});
  EXPECT_EQ(app.status, "Fechado: a.txt");
  // Discard leaves the file on disk as written by file().
  EXPECT_EQ(read_bytes(dir.path / "a.txt"), "saved");
  EXPECT_FALSE(app.pending_close.has_value());
}

TEST_F(Dialogs, SaveAndCloseWritesTheTextAsEdited) {
  tabs({"a.txt"});
  // The CR LF is there to show that the save writes the text byte for byte, with no line-ending
  // change.
  app.tabs[0].text = "one\r\ntwo";
  app.close_tab(0);
  headless.frame(app);
  press_button(CLOSE, "Salvar e fechar");
  EXPECT_EQ(read_bytes(dir.path / "a.txt"), "one\r\ntwo");
  EXPECT_TRUE(app.tabs.empty());
  EXPECT_EQ(app.status, "Fechado: a.txt");
  EXPECT_FALSE(app.pending_close.has_value());
}

TEST_F(Dialogs, SaveAndCloseThatCannotWriteAsksAgainSilently) {
  fs::create_directory(dir.path / "gone");
  app.open_path(file("gone/a.txt"));
  app.tabs[0].text = "edited";
  // Removing the folder after opening makes the later save fail, because the file's directory no
  // longer exists.
  fs::remove_all(dir.path / "gone");
  app.close_tab(0);
  app.status = "before";
  headless.frame(app);
  press_button(CLOSE, "Salvar e fechar");
  // After the failed save the pending index stays 0 and the status is unchanged, so the dialog
  // comes back in the next frame with no error text.
  EXPECT_EQ(app.pending_close, 0u);
  ASSERT_EQ(app.tabs.size(), 1u);
  EXPECT_TRUE(app.tabs[0].modified());
  EXPECT_EQ(app.status, "before");
  headless.frame(app);
  EXPECT_TRUE(find_text_in(CLOSE, "“a.txt” tem alterações não salvas."));
}

// The dialog keeps only an index: a clean tab closed before it moves another tab, or none, there.
TEST_F(Dialogs, APendingIndexThatNowNamesAnotherTabOrNone) {
  // Only "b" is modified, so closing index 1 leaves it pending; closing clean "a" at index 0 then
  // removes "a" at once, and the tabs shift left under the stored index.
  const struct {
    std::initializer_list<std::string> open;
    const char* button;
    std::string shown;                     // the name in the message after the clean tab closed
    std::vector<std::string> left;         // the tabs after the click
    std::optional<std::size_t> pending;    // the pending index after the click
  } cases[] = {
      // pending "b" (index 1), "a" closed: index 1 now names "c"
      {{"a", "*b", "c"}, "Descartar", "c", {"b"}, std::nullopt},
      // pending "b" was the last tab: index 1 lies past the end
      {{"a", "*b"}, "Descartar", "", {"b"}, std::nullopt},
      {{"a", "*b"}, "Cancelar", "", {"b"}, std::nullopt},
      // nothing is written; the last tab, modified, is asked about instead
      {{"a", "*b"}, "Salvar e fechar", "", {"b"}, 0},
  };
  for (const auto& c : cases) {
    // A fresh app clears tabs and pending state between cases, while the files in the folder stay.
    app = PravellApp();
    tabs(c.open);
    app.close_tab(1);
    app.close_tab(0);
    headless.frame(app);
    // When the index lies past the end, the message shows an empty name between the quotes.
    EXPECT_TRUE(find_text_in(CLOSE, "“" + c.shown + "” tem alterações não salvas.")) << c.button;
    press_button(CLOSE, c.button);
    EXPECT_EQ(names(), c.left) << c.button;
    EXPECT_EQ(app.pending_close, c.pending) << c.button;
    // No case writes to "b" on disk.
    EXPECT_EQ(read_bytes(dir.path / "b"), "saved") << c.button;
  }
  // The last case leaves the pending index at 0, so the next frame asks about "b".
  headless.frame(app);
  EXPECT_TRUE(find_text_in(CLOSE, "“b” tem alterações não salvas."));
}

TEST_F(Dialogs, ASecondCloseRetargetsTheDialog) {
  tabs({"*a.txt", "*b.txt"});
  headless.frame(app, keys({press(SDLK_w)}));
  EXPECT_TRUE(find_text_in(CLOSE, "“b.txt” tem alterações não salvas."));
  // A second Ctrl+W on another tab replaces the pending index instead of queueing the new request.
  app.active = 0;
  headless.frame(app, keys({press(SDLK_w)}));
  EXPECT_TRUE(find_text_in(CLOSE, "“a.txt” tem alterações não salvas."));
  EXPECT_EQ(app.pending_close, 0u);
}

TEST_F(Dialogs, TheQuitDialogsButtons) {
  tabs({"*a.txt"});
  // Ctrl+Q with a modified tab sets confirm_quit and opens the dialog instead of quitting.
  headless.frame(app, keys({press(SDLK_q)}));
  ASSERT_TRUE(dialog_shown(QUIT));
  EXPECT_TRUE(find_text_in(QUIT, "Há arquivos com alterações não salvas."));
  const auto leave = find_text_in(QUIT, "Sair sem salvar");
  const auto cancel = find_text_in(QUIT, "Cancelar");
  ASSERT_TRUE(leave && cancel);
  EXPECT_LT(leave->max.x, cancel->min.x);

  auto ctx = press_button(QUIT, "Cancelar");
  EXPECT_FALSE(app.confirm_quit);
  // close_command in the returned context asks the shell to end the app, and Cancel leaves it
  // unset.
  EXPECT_FALSE(ctx.close_command);
  EXPECT_TRUE(app.tabs[0].modified());
  headless.frame(app);
  EXPECT_FALSE(dialog_shown(QUIT));

  headless.frame(app, keys({press(SDLK_q)}));
  ctx = press_button(QUIT, "Sair sem salvar");
  EXPECT_TRUE(ctx.close_command);
  // allow_close lets the next window close request through, instead of cancelling it for unsaved
  // changes.
  EXPECT_TRUE(app.allow_close);
  EXPECT_FALSE(app.confirm_quit);
  EXPECT_EQ(read_bytes(dir.path / "a.txt"), "saved");
  // The close request that follows goes ahead.
  gui::shell::FrameInput next;
  // close_requested stands for the window's close event, and cancel_close false means the shell
  // lets the window close.
  next.close_requested = true;
  EXPECT_FALSE(headless.frame(app, std::move(next)).cancel_close);
}

TEST_F(Dialogs, TheQuitDialogStaysAfterEverythingIsSaved) {
  tabs({"*a.txt"});
  headless.frame(app, keys({press(SDLK_q)}));
  // Ctrl+S saves the tab while the quit dialog is open.
  headless.frame(app, keys({press(SDLK_s)}));
  EXPECT_FALSE(app.tabs[0].modified());
  headless.frame(app);
  // Once opened, the dialog stays even with nothing left unsaved; only its buttons dismiss it.
  EXPECT_TRUE(find_text_in(QUIT, "Há arquivos com alterações não salvas."));
  EXPECT_TRUE(app.confirm_quit);
}

TEST_F(Dialogs, BothAtOnce) {
  const struct {
    const char* button;
    bool quit_shown_in_that_frame;
  } cases[] = {{"Descartar", true}, {"Cancelar", true}, {"Salvar e fechar", false}};
  for (const auto& c : cases) {
    app = PravellApp();
    tabs({"*a.txt", "*b.txt"});
    headless.frame(app, keys({press(SDLK_w)}));
    // After these two frames "b.txt" is pending and confirm_quit is set, with both dialogs open
    // together.
    headless.frame(app, keys({press(SDLK_q)}));
    ASSERT_TRUE(dialog_shown(CLOSE) && dialog_shown(QUIT));
    press_button(CLOSE, c.button);
    EXPECT_EQ(dialog_shown(QUIT), c.quit_shown_in_that_frame) << c.button;
    EXPECT_TRUE(app.confirm_quit);
    headless.frame(app);
    EXPECT_TRUE(dialog_shown(QUIT)) << c.button;
    EXPECT_FALSE(dialog_shown(CLOSE)) << c.button;
  }
}

}  // namespace
