// The creation step: the path argument's four cases, and the colour scheme on the dark style.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "gui/main/creation.hpp"
#include "tests/gui/harness.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

// Moves the process into a temporary folder holding notes/plan.txt and top.txt, so relative
// arguments resolve there. TearDown moves back.
struct Creation : ::testing::Test {
  test_support::TempDir dir;
  fs::path previous = fs::current_path();
  void SetUp() override {
    fs::current_path(dir.path);
    fs::create_directory("notes");
    std::ofstream("notes/plan.txt") << "plan";
    std::ofstream("top.txt") << "top";
  }
  void TearDown() override { fs::current_path(previous); }
};

TEST_F(Creation, PathArgument) {
  const struct {
    std::optional<std::string> arg;
    std::string status;
    std::optional<std::string> root;
    std::size_t entries;
    std::size_t tabs;
  } cases[] = {
      {"notes", "Pasta aberta: notes", "notes", 1, 0},
      {".", "Pasta aberta: .", ".", 3, 0},
      {"notes/plan.txt", "notes/plan.txt", "notes", 1, 1},
      {"top.txt", "top.txt", "", 0, 1},  // a bare name: the empty path's tree, with no entries
      {"missing", "Caminho não encontrado: missing", std::nullopt, 0, 0},
      {"", "Caminho não encontrado: ", std::nullopt, 0, 0},
      {"/dev/null", "Caminho não encontrado: /dev/null", std::nullopt, 0, 0},
      {"bad\xff", "Caminho não encontrado: bad\xEF\xBF\xBD", std::nullopt, 0, 0},
  };
  // Whatever the argument, the app starts on tab index 0 with the caret at 1:1 and the explorer
  // shown.
  for (const auto& c : cases) {
    auto app = gui::build_app(c.arg);
    EXPECT_EQ(app->status, c.status);
    ASSERT_EQ(app->tree.has_value(), c.root.has_value()) << c.status;
    if (c.root) {
      EXPECT_EQ(app->tree->root.string(), *c.root);
      EXPECT_EQ(app->tree->entries.size(), c.entries) << c.status;
    }
    EXPECT_EQ(app->tabs.size(), c.tabs) << c.status;
    EXPECT_EQ(app->active, 0u);
    EXPECT_EQ(app->caret_line, 1u);
    EXPECT_EQ(app->caret_col, 1u);
    EXPECT_TRUE(app->show_explorer);
  }
}

TEST_F(Creation, NoArgumentIsTheCurrentDirectory) {
  auto app = gui::build_app(std::nullopt);
  ASSERT_TRUE(app->tree.has_value());
  // equivalent compares the folder itself, so a different spelling of the same directory still
  // passes.
  EXPECT_TRUE(fs::equivalent(app->tree->root, dir.path));
  EXPECT_EQ(app->status, "");
  EXPECT_TRUE(app->tabs.empty());
}

TEST_F(Creation, UnknownCurrentDirectoryStartsWithoutWorkspace) {
  fs::create_directory("doomed");
  // Removing the folder after entering it leaves a current directory that cannot be resolved.
  fs::current_path("doomed");
  fs::remove(dir.path / "doomed");
  auto app = gui::build_app(std::nullopt);
  EXPECT_FALSE(app->tree.has_value());
  EXPECT_EQ(app->status, "");
}

// Compares as packed 32-bit colours, so small float differences within one colour step still pass.
bool same(const ImVec4& a, gui::Rgb b) { return ImGui::ColorConvertFloat4ToU32(a) == b.packed(); }

TEST(ColourScheme, DarkStyleWithTheProgramsColours) {
  test_gui::Headless headless;
  ImGuiStyle base;  // a light, padded style: the scheme replaces colours, keeps other settings
  ImGui::StyleColorsLight(&base);
  base.WindowRounding = 7.0f;
  // The scheme replaces colours over the dark defaults and sets item spacing to 6 by 4, but keeps
  // other settings such as the rounding of 7.
  const ImGuiStyle style = gui::colour_scheme(base);
  ImGuiStyle dark;
  ImGui::StyleColorsDark(&dark);
  EXPECT_TRUE(same(style.Colors[ImGuiCol_WindowBg], gui::WINDOW_FILL));
  EXPECT_TRUE(same(style.Colors[ImGuiCol_ChildBg], gui::PANEL_FILL));
  EXPECT_TRUE(same(style.Colors[ImGuiCol_FrameBg], gui::GUTTER_BG));
  EXPECT_TRUE(same(style.Colors[ImGuiCol_Text], gui::FILE_FG));
  EXPECT_TRUE(same(style.Colors[ImGuiCol_TextSelectedBg], gui::Rgb{64, 84, 122}));
  EXPECT_EQ(style.Colors[ImGuiCol_Button].x, dark.Colors[ImGuiCol_Button].x);
  EXPECT_EQ(style.ItemSpacing.x, 6.0f);
  EXPECT_EQ(style.ItemSpacing.y, 4.0f);
  EXPECT_EQ(style.WindowRounding, 7.0f);

  ImGuiContext* other = ImGui::CreateContext();
  // The scheme goes into the given context, not the current one. The check switches to that
  // context and switches back before destroying it.
  gui::install_colour_scheme(*other);
  ImGuiContext* current = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(other);
  EXPECT_TRUE(same(ImGui::GetStyle().Colors[ImGuiCol_Text], gui::FILE_FG));
  ImGui::SetCurrentContext(current);
  ImGui::DestroyContext(other);
}

TEST(WindowOptions, Values) {
  const auto o = gui::window_options();
  EXPECT_EQ(o.title, "pravell");
  EXPECT_EQ(o.width, 1100);
  EXPECT_EQ(o.height, 720);
  EXPECT_EQ(o.min_width, 640);
  EXPECT_EQ(o.min_height, 400);
}

}  // namespace
