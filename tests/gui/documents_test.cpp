// Opening, closing and saving documents: status texts, tab lists and indices.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "gui/main/pravell_app.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using gui::PravellApp;

using test_support::read_bytes;

// Each test gets its own temporary folder, and at() builds paths inside it without creating
// anything.
struct Documents : ::testing::Test {
  test_support::TempDir dir;
  fs::path at(const std::string& name) const { return dir.path / name; }
};

TEST_F(Documents, OpenPathFailuresLeaveTabsAlone) {
  // File content that is not valid UTF-8.
  dir.write("bad.txt", "ok \xff\xfe");
  fs::create_directory(at("folder"));
  ::mkfifo(at("pipe").c_str(), 0600);
  // One byte over the limit.
  fs::resize_file(dir.write("big.bin", ""), gui::MAX_FILE_SIZE + 1);
  fs::create_symlink("/proc/self/pagemap", at("pagemap"));  // reported as empty, endless in fact
  const struct {
    std::string name;
    std::string error;
  } cases[] = {
      {"missing.txt", "No such file or directory (os error 2)"},
      {"bad.txt", "stream did not contain valid UTF-8"},
      {"folder", "Is a directory (os error 21)"},
      {"pipe", "não é um arquivo regular"},
      {"big.bin", "arquivo maior que 8 MB"},
      {"pagemap", "arquivo maior que 8 MB"},
  };
  for (const auto& c : cases) {
    PravellApp app;
    // active is set first so the check below shows that a failed open leaves it as it was.
    app.active = 0;
    app.open_path(at(c.name));
    EXPECT_EQ(app.status, "Erro ao abrir " + at(c.name).string() + ": " + c.error);
    EXPECT_TRUE(app.tabs.empty()) << c.name;
    EXPECT_EQ(app.active, 0u);
  }
}

TEST_F(Documents, OpenPathAtTheSizeLimitAndItsFields) {
  // Exactly MAX_FILE_SIZE bytes are accepted, and the upper-case extension is stored in lower
  // case.
  fs::resize_file(dir.write("limit.TXT", ""), gui::MAX_FILE_SIZE);
  PravellApp app;
  app.open_path(at("limit.TXT"));
  ASSERT_EQ(app.tabs.size(), 1u);
  const gui::Tab& tab = app.tabs[0];
  EXPECT_EQ(tab.text.size(), gui::MAX_FILE_SIZE);
  EXPECT_EQ(tab.saved_text, tab.text);
  // Nothing is laid out until the tab is drawn, so the layout text and cache start empty.
  EXPECT_EQ(tab.layout_text, "");
  EXPECT_EQ(tab.layout_cache, nullptr);
  EXPECT_EQ(tab.extension, "txt");
  EXPECT_FALSE(tab.modified());
  EXPECT_EQ(app.status, at("limit.TXT").string());
}

TEST_F(Documents, OpenPathActivatesAnEqualPathAndAppendsOthers) {
  fs::create_directory(at("d"));
  dir.write("d/a.rs", "a");
  dir.write("b.rs", "b");
  const std::string d = dir.path.string();
  PravellApp app;
  app.open_path(d + "/d/a.rs");
  app.open_path(d + "/b.rs");
  ASSERT_EQ(app.active, 1u);
  // Paths that differ only by doubled slashes, a trailing slash or "." components select the tab
  // already open; in every case the status is the path as given.
  const struct {
    std::string path;
    std::size_t tabs;
    std::size_t active;
  } cases[] = {
      {d + "/d//a.rs", 2, 0},
      {d + "/b.rs/", 2, 1},
      {d + "/./d/a.rs", 2, 0},
      {d + "/d/../b.rs", 3, 2},  // ".." is a component of its own: not the same path
  };
  for (const auto& c : cases) {
    app.open_path(c.path);
    EXPECT_EQ(app.tabs.size(), c.tabs) << c.path;
    EXPECT_EQ(app.active, c.active) << c.path;
    EXPECT_EQ(app.status, c.path);
  }
}

TEST_F(Documents, LeadingCurrentFolderMakesADifferentPath) {
  dir.write("x.txt", "x");
  const fs::path previous = fs::current_path();
  // Relative paths resolve against the working folder, so it is switched to the temporary folder
  // and switched back before any check.
  fs::current_path(dir.path);
  PravellApp app;
  app.open_path("x.txt");
  app.open_path("./x.txt");
  fs::current_path(previous);
  // A leading "./" opens a second tab, unlike "." inside a longer path.
  EXPECT_EQ(app.tabs.size(), 2u);
  EXPECT_EQ(app.status, "./x.txt");
}

// Builds tabs in memory, without files, each with its name in the first three fields; the first is
// the path that close_tab's status and the checks read back.
PravellApp with_tabs(const std::vector<std::string>& names, std::size_t active) {
  PravellApp app;
  for (const std::string& n : names) app.tabs.push_back(gui::Tab{n, n, n, "", "", nullptr, {}});
  app.active = active;
  return app;
}

TEST(CloseTab, IndicesAndStatus) {
  // The active index is kept as a number unless it falls past the end: closing A before active C
  // keeps 2, which now names D, while closing the active last tab clamps it to 0; an index out of
  // range closes nothing and writes no status.
  const struct {
    std::vector<std::string> tabs;
    std::size_t active;
    std::size_t close;
    std::vector<std::string> left;
    std::size_t new_active;
    std::string status;
  } cases[] = {
      {{"A", "B", "C", "D"}, 2, 0, {"B", "C", "D"}, 2, "Fechado: A"},
      {{"A", "B"}, 1, 1, {"A"}, 0, "Fechado: B"},
      {{"A"}, 0, 0, {}, 0, "Fechado: A"},
      {{"A", "B", "C"}, 0, 2, {"A", "B"}, 0, "Fechado: C"},
      {{"A", "B"}, 0, 2, {"A", "B"}, 0, ""},
      {{}, 0, 0, {}, 0, ""},
  };
  for (const auto& c : cases) {
    PravellApp app = with_tabs(c.tabs, c.active);
    app.close_tab(c.close);
    std::vector<std::string> left;
    for (const auto& t : app.tabs) left.push_back(t.path.string());
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(app.active, c.new_active);
    EXPECT_EQ(app.status, c.status);
    // Closing clean tabs never sets a pending index.
    EXPECT_FALSE(app.pending_close.has_value());
  }
}

TEST(CloseTab, ModifiedTabOpensTheDialogInstead) {
  PravellApp app = with_tabs({"A", "B", "C"}, 0);
  // A pending index that is already set is replaced by the new one.
  app.pending_close = 0;
  app.tabs[1].text += "edit";
  app.close_tab(1);
  EXPECT_EQ(app.tabs.size(), 3u);
  EXPECT_EQ(app.pending_close, 1u);
  EXPECT_EQ(app.status, "");
}

TEST_F(Documents, SaveWritesTheTextByteForByte) {
  // A byte-order mark, CR LF line ends and no final line feed all survive opening and saving
  // unchanged.
  const std::string content = "\xEF\xBB\xBFline one\r\nline two\r\nno final line feed";
  dir.write("crlf.txt", content);
  PravellApp app;
  app.open_path(at("crlf.txt"));
  ASSERT_EQ(app.tabs.size(), 1u);
  app.save_active();  // not modified: written anyway
  EXPECT_EQ(app.status, "Salvo: crlf.txt");
  EXPECT_EQ(read_bytes(at("crlf.txt")), content);
  app.tabs[0].text += "\r\nmore";
  app.save_active();
  EXPECT_EQ(read_bytes(at("crlf.txt")), content + "\r\nmore");
  EXPECT_FALSE(app.tabs[0].modified());
}

TEST_F(Documents, SaveFailureKeepsTheTabModified) {
  fs::create_directory(at("gone"));
  dir.write("gone/f.txt", "old");
  PravellApp app;
  app.open_path(at("gone/f.txt"));
  app.tabs[0].text = "new";
  fs::remove_all(at("gone"));
  // The save fails because the folder is gone.
  app.save_active();
  EXPECT_EQ(app.status, "Erro ao salvar f.txt: No such file or directory (os error 2)");
  EXPECT_TRUE(app.tabs[0].modified());
  // saved_text keeps the content of the last successful load or save.
  EXPECT_EQ(app.tabs[0].saved_text, "old");
}

// The file became a named pipe while open: the save is refused at once instead of waiting for a
// reader, and the window goes on.
TEST_F(Documents, SavingOverANamedPipeIsRefusedAtOnce) {
  dir.write("f.txt", "old");
  PravellApp app;
  app.open_path(at("f.txt"));
  app.tabs[0].text = "new";
  fs::remove(at("f.txt"));
  // A named pipe now stands at the tab's path.
  ASSERT_EQ(::mkfifo(at("f.txt").c_str(), 0600), 0);
  app.save_active();
  EXPECT_EQ(app.status, "Erro ao salvar f.txt: não é um arquivo regular");
  EXPECT_TRUE(app.tabs[0].modified());
  EXPECT_TRUE(fs::is_fifo(at("f.txt")));
}

TEST(Save, NoTabOpen) {
  PravellApp app;
  app.save_active();
  EXPECT_EQ(app.status, "Nenhum arquivo aberto");
}

// A path with no final name, such as "/" or one ending in "..", gets "Sem título"; a trailing
// slash is ignored, and a byte that is not valid UTF-8 becomes the replacement character.
TEST(TabName, FinalComponentOrUntitled) {
  const struct {
    std::string path;
    std::string name;
  } cases[] = {
      {"src/main.rs", "main.rs"}, {"notes", "notes"},   {"/", "Sem título"},
      {"a/..", "Sem título"},     {"a/b/", "b"},        {"d/caf\xe9.txt", "caf\xEF\xBF\xBD.txt"},
  };
  for (const auto& c : cases) EXPECT_EQ((gui::Tab{c.path, "", "", "", "", nullptr, {}}.name()), c.name) << c.path;
}

TEST_F(Documents, ExtensionIsLowerCasedFully) {
  const struct {
    std::string name;
    std::string extension;
  } cases[] = {{"A.RS", "rs"}, {".bashrc", ""}, {"Makefile", ""}, {"x.tar.GZ", "gz"}, {"n.ÇÃ", "çã"}};
  for (const auto& c : cases) {
    dir.write(c.name, "");
    PravellApp app;
    app.open_path(at(c.name));
    ASSERT_EQ(app.tabs.size(), 1u) << app.status;
    EXPECT_EQ(app.tabs[0].extension, c.extension) << c.name;
  }
}

TEST_F(Documents, OpenFolderReplacesTheTreeOnly) {
  dir.write("a.txt", "a");
  PravellApp app;
  app.open_path(at("a.txt"));
  app.tree = files::FileTree::load(dir.path);
  app.tree->collapsed.insert(dir.path / "sub");
  app.status = "kept";
  // open_folder loads a new tree whose collapsed set starts empty, and it keeps the tabs and the
  // status.
  app.open_folder(dir.path);
  ASSERT_TRUE(app.tree.has_value());
  EXPECT_TRUE(app.tree->collapsed.empty());
  EXPECT_EQ(app.tabs.size(), 1u);
  EXPECT_EQ(app.status, "kept");
}

}  // namespace
