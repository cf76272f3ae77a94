// Taking key presses out of a frame's input, and hiding taken keys from the toolkit's widgets.
#include <gtest/gtest.h>

#include "gui/shell/frame_input.hpp"
#include "tests/gui/harness.hpp"

namespace {

using gui::shell::FrameInput;
using gui::shell::KeyChord;
using test_gui::press;

// Ctrl has to be present exactly when the chord asks for it, Shift and Alt are ignored, and the
// key is compared by keycode, not by scancode.
TEST(FrameInput, MatchesByLogicalKeyWithCtrlExactlyAndShiftAltFree) {
  const struct {
    gui::shell::KeyPress press;
    KeyChord chord;
    bool match;
  } cases[] = {
      {press(SDLK_s, KMOD_LCTRL), {SDLK_s, true}, true},
      {press(SDLK_s, KMOD_RCTRL | KMOD_LSHIFT), {SDLK_s, true}, true},
      {press(SDLK_q, KMOD_LCTRL | KMOD_LALT), {SDLK_q, true}, true},
      {press(SDLK_s, KMOD_NONE), {SDLK_s, true}, false},
      {press(SDLK_s, KMOD_LSHIFT), {SDLK_s, true}, false},
      {press(SDLK_a, KMOD_LCTRL), {SDLK_s, true}, false},
      {press(SDLK_ESCAPE, KMOD_NONE), {SDLK_ESCAPE, false}, true},
      {press(SDLK_DOWN, KMOD_LSHIFT), {SDLK_DOWN, false}, true},
      {press(SDLK_DOWN, KMOD_LCTRL), {SDLK_DOWN, false}, false},
      // The key is what the layout types: on AZERTY the key typing "q" sits where US has "a".
      {gui::shell::KeyPress{SDLK_q, SDL_SCANCODE_A, KMOD_LCTRL, false}, {SDLK_q, true}, true},
      {gui::shell::KeyPress{SDLK_a, SDL_SCANCODE_Q, KMOD_LCTRL, false}, {SDLK_q, true}, false},
  };
  // The message names the key code and the modifiers so that a failing row can be found.
  for (const auto& c : cases) {
    EXPECT_EQ(gui::shell::matches(c.press, c.chord), c.match) << c.press.key << " mods " << c.press.mods;
  }
}

TEST(FrameInput, TakesRepeatsAndSeveralPressesOnceLeavingOtherKeys) {
  // press defaults to Ctrl, so s, z and the last s are Ctrl chords; x is pressed alone, and the
  // third press is a repeat.
  FrameInput input = test_gui::keys({
      press(SDLK_s),
      press(SDLK_x, KMOD_NONE),
      press(SDLK_s, KMOD_LCTRL, true),
      press(SDLK_z),
      press(SDLK_s, KMOD_LCTRL | KMOD_LSHIFT),
  });
  const KeyChord chords[] = {{SDLK_s, true}, {SDLK_b, true}};
  // Each chord is reported once, yet all three matching Ctrl+S presses, the repeat and the one
  // with Shift included, are removed from the input.
  EXPECT_EQ(input.take(chords), (std::vector<bool>{true, false}));
  ASSERT_EQ(input.presses.size(), 2u);
  EXPECT_EQ(input.presses[0].key, SDLK_x);
  EXPECT_EQ(input.presses[1].key, SDLK_z);  // Ctrl+Z stays for the text widget's undo
  // The matching presses are gone after the first take, so a second take finds nothing.
  EXPECT_EQ(input.take(chords), (std::vector<bool>{false, false}));
}

// Each key maps to its own slot in [0, KEY_SLOTS), which includes keys without a scancode, such as
// the left parenthesis.
TEST(FrameInput, KeySlotsAreDistinctAndInRange) {
  const struct {
    SDL_Keycode key;
    SDL_Scancode scancode;
  } keys[] = {{SDLK_a, SDL_SCANCODE_A},       {SDLK_RETURN, SDL_SCANCODE_RETURN}, {SDLK_LEFTPAREN, SDL_SCANCODE_UNKNOWN},
              {SDLK_UP, SDL_SCANCODE_UP},     {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER}, {SDLK_F12, SDL_SCANCODE_F12}};
  std::set<int> seen;
  for (const auto& k : keys) {
    const int slot = gui::shell::key_index(k.key, k.scancode);
    EXPECT_GE(slot, 0);
    EXPECT_LT(slot, gui::shell::KEY_SLOTS);
    EXPECT_TRUE(seen.insert(slot).second) << k.key;
  }
  // A key that has neither a known keycode nor a scancode gets -1, meaning no slot.
  EXPECT_EQ(gui::shell::key_index(0x430, SDL_SCANCODE_UNKNOWN), -1);  // a Cyrillic key without scancode
}

TEST(Context, TakenKeysAreHiddenFromWidgetsForTheRestOfTheFrame) {
  test_gui::Headless headless;
  ImGuiIO& io = ImGui::GetIO();
  const int s = gui::shell::key_index(SDLK_s, SDL_SCANCODE_S);
  const int x = gui::shell::key_index(SDLK_x, SDL_SCANCODE_X);
  // The ImGui key state is set before NewFrame, so S and X read as pressed in this frame.
  io.KeysDown[s] = true;
  io.KeysDown[x] = true;
  io.KeyCtrl = true;
  gui::shell::Context ctx;
  ctx.input = test_gui::keys({press(SDLK_s), press(SDLK_x)});
  ImGui::NewFrame();
  ASSERT_TRUE(ImGui::IsKeyPressed(s));
  const KeyChord chord[] = {{SDLK_s, true}};
  // Taking a chord also clears its slot in ImGui for the rest of the frame, so widgets neither see
  // the press nor see the key held down, while the untaken X stays visible.
  EXPECT_EQ(ctx.take_keys(chord), std::vector<bool>{true});
  EXPECT_FALSE(ImGui::IsKeyPressed(s));
  EXPECT_FALSE(ImGui::IsKeyDown(s));
  EXPECT_TRUE(ImGui::IsKeyPressed(x));
  EXPECT_EQ(ctx.input.taken, std::vector<int>{s});
  // Render ends the frame that NewFrame began, before the context is destroyed.
  ImGui::Render();
}

}  // namespace
