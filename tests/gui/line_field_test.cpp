// The one-line field: editing keys on UTF-8 text, characters above U+FFFF kept byte for byte,
// typed text taken only while focused, and the hint.
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include "gui/main/line_field.hpp"
#include "tests/gui/harness.hpp"
#include "tests/gui/screen.hpp"

namespace {

using test_gui::press;

// A window holding one field.
struct Host : gui::shell::Application {
  std::string text;
  bool focus = false;
  bool changed = false;
  void update(gui::shell::Context& ctx) override {
    ImGui::SetNextWindowPos(ImVec2(10.0f, 10.0f));
    ImGui::Begin("host", nullptr, ImGuiWindowFlags_NoTitleBar);
    changed = gui::line_field(ctx, "##field", text, "dica", 300.0f, focus);
    focus = false;
    ImGui::End();
  }
};

struct Step {
  std::string typed;
  std::vector<SDL_Keycode> keys;
  std::uint16_t mods = KMOD_NONE;
};

const std::string GRIN = "\xF0\x9F\x98\x80";  // U+1F600, above U+FFFF

TEST(LineField, EditsUtf8TextInPlace) {
  const struct {
    std::string start;
    std::vector<Step> steps;
    std::string end;
  } cases[] = {
      {"", {{"a" + GRIN + "é", {}}}, "a" + GRIN + "é"},
      {"a" + GRIN, {{"", {SDLK_BACKSPACE}}}, "a"},  // the whole character goes
      {"x" + GRIN + "y", {{"", {SDLK_LEFT, SDLK_LEFT, SDLK_BACKSPACE}}}, GRIN + "y"},
      {"x" + GRIN + "y", {{"", {SDLK_HOME, SDLK_RIGHT, SDLK_DELETE}}}, "xy"},
      {"ab", {{"", {SDLK_HOME}}, {"1", {}}, {"", {SDLK_END}}, {"2", {}}}, "1ab2"},
      {"ab", {{"", {SDLK_DELETE, SDLK_RIGHT}}}, "ab"},  // nothing after the caret
      {"", {{"", {SDLK_BACKSPACE, SDLK_LEFT}}}, ""},
      {"", {{"a\tb\n\x7F", {}}}, "ab"},  // control characters are left out
      {"", {{"\xFF", {}}}, "\xEF\xBF\xBD"},  // invalid bytes become U+FFFD
  };
  for (const auto& c : cases) {
    test_gui::Headless headless;
    Host host;
    host.text = c.start;
    host.focus = true;
    headless.frame(host);
    for (const Step& s : c.steps) {
      gui::shell::FrameInput input;
      input.text = s.typed;
      for (SDL_Keycode k : s.keys) input.presses.push_back(press(k, s.mods));
      headless.frame(host, std::move(input));
    }
    EXPECT_EQ(host.text, c.end) << c.start << " -> " << c.end;
  }
}

TEST(LineField, PastesTheClipboardsFirstLine) {
  test_gui::Headless headless;
  Host host;
  host.focus = true;
  headless.frame(host);
  ImGui::SetClipboardText(("one" + GRIN + "\ntwo").c_str());
  headless.frame(host, test_gui::keys({press(SDLK_v)}));
  EXPECT_EQ(host.text, "one" + GRIN);
  EXPECT_TRUE(host.changed);
}

TEST(LineField, TakesTypedTextOnlyWhileFocused) {
  test_gui::Headless headless;
  Host host;
  headless.frame(host);  // a new window shows from its second frame
  gui::shell::FrameInput input;
  input.text = "a";
  auto ctx = headless.frame(host, input);
  EXPECT_EQ(host.text, "");
  EXPECT_EQ(ctx.input.text, "a");  // left for another widget
  EXPECT_TRUE(test_gui::shown("dica"));

  host.focus = true;
  ctx = headless.frame(host, input);
  EXPECT_EQ(host.text, "a");
  EXPECT_TRUE(host.changed);
  EXPECT_EQ(ctx.input.text, "");
  EXPECT_FALSE(test_gui::shown("dica"));
  EXPECT_TRUE(test_gui::shown("a"));

  // A click beside the field takes the focus away.
  test_gui::click(headless, host, ImVec2(600.0f, 600.0f));
  headless.frame(host, input);
  EXPECT_EQ(host.text, "a");
}

TEST(LineField, ALongTextScrollsToKeepTheCaretInView) {
  test_gui::Headless headless;
  Host host;
  host.focus = true;
  headless.frame(host);
  gui::shell::FrameInput input;
  input.text = std::string(80, 'a') + "Z";
  headless.frame(host, input);
  headless.frame(host);
  ImGuiWindow* w = ImGui::FindWindowByName("host");
  const float left = w->DC.CursorStartPos.x;
  const float right = left + 300.0f;
  auto z = test_gui::find_text("Z");
  ASSERT_TRUE(z);
  EXPECT_LE(z->max.x, right);
  EXPECT_GT(z->max.x, right - 20.0f);
  headless.frame(host, test_gui::keys({press(SDLK_HOME, KMOD_NONE)}));
  EXPECT_FALSE(test_gui::find_text("Z"));  // scrolled back to the start: the end is clipped away
}

TEST(LineField, ACharacterAboveTheBmpIsDrawnAsTheReplacementAndKept) {
  test_gui::Headless headless;
  Host host;
  host.text = "x" + GRIN;
  headless.frame(host);
  headless.frame(host);
  EXPECT_TRUE(test_gui::shown("x\xEF\xBF\xBD"));
  EXPECT_EQ(host.text, "x" + GRIN);
}

}  // namespace
