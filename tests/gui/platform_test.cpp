// The platform glue over a fake SDL table: events into the frame's input and the toolkit's state,
// taken keys kept from the widgets while held, clicks within one frame, and how close requests
// travel between frames.
#include <gtest/gtest.h>

#include <imgui_internal.h>

#include <cstring>

#include "gui/main/panels.hpp"
#include "gui/main/pravell_app.hpp"
#include "gui/shell/close_state.hpp"
#include "gui/shell/frame_events.hpp"
#include "gui/shell/platform.hpp"
#include "tests/gui/harness.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using gui::shell::Context;
using gui::shell::FrameInput;
using gui::shell::KeyChord;

// What the fake SDL reports; one test at a time uses it.
struct FakeSdl {
  // Returned by the fake SDL_GetModState; KeysAndRawTextInput sets it to KMOD_LCTRL so that the
  // toolkit reports KeyCtrl while KeyShift stays false.
  SDL_Keymod mods = KMOD_NONE;
  int width = 800, height = 600;
  // Advanced by 16 on every SDL_GetPerformanceCounter call. With the frequency of 1000, two reads
  // lie 0.016 s apart, so DeltaTime comes out positive.
  std::uint64_t counter = 0;
  std::string clipboard_set;
};
// The fake's lambdas capture nothing, so they reach this state through a global. SetUp resets it
// before each test.
FakeSdl fake;

gui::shell::SdlApi fake_api() {
  gui::shell::SdlApi api;
  // The window size and the drawable size report the same numbers, so a test that sets 1100×720
  // expects that exact DisplaySize.
  api.SDL_GetWindowSize = [](SDL_Window*, int* w, int* h) { *w = fake.width; *h = fake.height; };
  api.SDL_GetWindowFlags = [](SDL_Window*) -> Uint32 { return 0; };
  api.SDL_GL_GetDrawableSize = [](SDL_Window*, int* w, int* h) { *w = fake.width; *h = fake.height; };
  // The add happens before the return, so the first read gives 16 and the next gives 32.
  api.SDL_GetPerformanceCounter = []() -> Uint64 { return fake.counter += 16; };
  api.SDL_GetPerformanceFrequency = []() -> Uint64 { return 1000; };
  api.SDL_CaptureMouse = [](SDL_bool) { return 0; };
  api.SDL_GetModState = []() { return fake.mods; };
  api.SDL_ShowCursor = [](int) { return 0; };
  api.SDL_SetCursor = [](SDL_Cursor*) {};
  api.SDL_CreateSystemCursor = [](SDL_SystemCursor) -> SDL_Cursor* { return nullptr; };
  api.SDL_FreeCursor = [](SDL_Cursor*) {};
  api.SDL_StartTextInput = []() {};
  // Each call returns a fresh heap copy from strdup, so a copy handed to the fake SDL_free below
  // is released by the matching std::free.
  api.SDL_GetClipboardText = []() -> char* { return ::strdup("from clipboard"); };
  // Keeps the last text passed in, so the clipboard test can read back what
  // ImGui::SetClipboardText sent through the platform.
  api.SDL_SetClipboardText = [](const char* text) { fake.clipboard_set = text; return 0; };
  api.SDL_free = [](void* p) { std::free(p); };
  return api;
}

SDL_Event key_event(Uint32 type, SDL_Keycode key, SDL_Scancode scancode, Uint16 mods, bool repeat = false) {
  // Value-initialised, so every field the helper does not set reads as zero.
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.keysym.scancode = scancode;
  e.key.keysym.mod = mods;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

SDL_Event window_event(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = id;
  return e;
}

SDL_Event button_event(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  // Always the left button, which the toolkit checks as mouse button 0.
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

struct PlatformTest : ::testing::Test {
  test_gui::Headless headless;
  gui::shell::SdlApi api = fake_api();
  gui::shell::Platform platform{api, nullptr};
  // The toolkit's key index for S, as `platform` maps it. IsKeyDown on it tells whether the
  // widgets can see S.
  const int s = gui::shell::key_index(SDLK_s, SDL_SCANCODE_S);

  void SetUp() override { fake = FakeSdl{}; }

  // One frame: the events, the toolkit's new frame, the program's taking of `chords`, the end.
  Context frame(std::initializer_list<SDL_Event> events, std::initializer_list<KeyChord> chords = {}) {
    Context ctx;
    // Events go into ctx.input before new_frame and NewFrame, so the toolkit reads them within
    // this same frame.
    for (const SDL_Event& e : events) platform.process(e, ctx.input);
    platform.new_frame();
    ImGui::NewFrame();
    const std::vector<KeyChord> list(chords);
    // Taking happens after NewFrame and before the IsKeyDown check, so seen_s shows whether taking
    // hid the key from the widgets.
    if (!list.empty()) ctx.take_keys(list);
    seen_s = ImGui::IsKeyDown(s);
    clicked = ImGui::IsMouseClicked(0);
    ImGui::Render();
    // end_frame runs after Render and receives the frame's input, which is where state carried to
    // the next frame is settled.
    platform.end_frame(ctx.input);
    return ctx;
  }
  bool seen_s = false;
  bool clicked = false;
};

TEST_F(PlatformTest, CloseRequestsReachTheFrame) {
  const struct {
    SDL_Event event;
    bool close;
  } cases[] = {
      {SDL_Event{SDL_QUIT}, true},
      {window_event(SDL_WINDOWEVENT_CLOSE), true},
      {window_event(SDL_WINDOWEVENT_FOCUS_LOST), false},
      {window_event(SDL_WINDOWEVENT_RESIZED), false},
  };
  // Each case runs in its own frame. The event type is printed when a case fails.
  for (const auto& c : cases) EXPECT_EQ(frame({c.event}).input.close_requested, c.close) << c.event.type;
}

TEST_F(PlatformTest, KeysAndRawTextInput) {
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // The UTF-8 bytes of a two-byte character and a four-byte one are copied into SDL's fixed text
  // buffer.
  std::strcpy(text.text.text, "é😀");
  fake.mods = KMOD_LCTRL;
  Context ctx = frame({key_event(SDL_KEYDOWN, SDLK_s, SDL_SCANCODE_S, KMOD_LCTRL),
                       key_event(SDL_KEYDOWN, SDLK_s, SDL_SCANCODE_S, KMOD_LCTRL, true), text});
  // The repeat press is kept as a second press, told apart only by its repeat flag.
  ASSERT_EQ(ctx.input.presses.size(), 2u);
  EXPECT_FALSE(ctx.input.presses[0].repeat);
  EXPECT_TRUE(ctx.input.presses[1].repeat);
  EXPECT_EQ(ctx.input.presses[1].mods, KMOD_LCTRL);
  EXPECT_EQ(ctx.input.text, "é😀");  // the bytes as typed, beyond U+FFFF too
  EXPECT_TRUE(seen_s);
  EXPECT_TRUE(ImGui::GetIO().KeyCtrl);
  EXPECT_FALSE(ImGui::GetIO().KeyShift);
}

TEST_F(PlatformTest, ATakenKeyStaysHiddenWhileHeld) {
  const KeyChord save{SDLK_s, true};
  frame({key_event(SDL_KEYDOWN, SDLK_s, SDL_SCANCODE_S, KMOD_LCTRL)}, {save});
  EXPECT_FALSE(seen_s);
  // No key-up has arrived, so the toolkit still holds S down and keeps it hidden.
  frame({});  // still held, no event
  EXPECT_FALSE(seen_s);
  // The hiding follows the held key, not the chord, so S stays hidden after Ctrl is released.
  frame({key_event(SDL_KEYDOWN, SDLK_s, SDL_SCANCODE_S, KMOD_NONE, true)});  // Ctrl let go, S repeats
  EXPECT_FALSE(seen_s);
  // The release ends the hiding. The next frame's press is a new one.
  frame({key_event(SDL_KEYUP, SDLK_s, SDL_SCANCODE_S, KMOD_NONE)});
  frame({key_event(SDL_KEYDOWN, SDLK_s, SDL_SCANCODE_S, KMOD_NONE)});
  EXPECT_TRUE(seen_s);  // a new press after the release reaches the widgets
}

TEST_F(PlatformTest, AKeyTakenAndReleasedInOneFrameIsNotHiddenAfterwards) {
  // The press and the release come in one frame, so the key is released at the same moment it is
  // taken. Nothing is left hidden for later frames.
  frame({key_event(SDL_KEYDOWN, SDLK_s, SDL_SCANCODE_S, KMOD_LCTRL), key_event(SDL_KEYUP, SDLK_s, SDL_SCANCODE_S, KMOD_LCTRL)},
        {KeyChord{SDLK_s, true}});
  frame({key_event(SDL_KEYDOWN, SDLK_s, SDL_SCANCODE_S, KMOD_NONE)});
  EXPECT_TRUE(seen_s);
}

TEST_F(PlatformTest, PressAndReleaseWithinOneFrameStillClick) {
  // The down and the up arrive in one frame, yet the toolkit still reports a click, and the up is
  // not lost: MouseDown is false in the next frame.
  frame({button_event(SDL_MOUSEBUTTONDOWN, 10, 20), button_event(SDL_MOUSEBUTTONUP, 10, 20)});
  EXPECT_TRUE(clicked);
  EXPECT_EQ(ImGui::GetIO().MousePos.x, 10.0f);
  frame({});
  EXPECT_FALSE(ImGui::GetIO().MouseDown[0]);
}

SDL_Event text_event(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strcpy(e.text.text, text);
  return e;
}

// Everything queued at once, as when a slow first frame lets the events pile up: the keys typed
// before the click find the editor without the keyboard, the keys after it find it focused, and
// the save comes after the typing before it.
TEST_F(PlatformTest, QueuedEventsActInTheOrderTheyHappened) {
  test_support::TempDir dir;
  gui::PravellApp app;
  const auto path = dir.write("doc.txt", "ab");
  app.open_path(path);
  auto run_frame = [&](gui::shell::FrameEvents& events, std::vector<SDL_Event>& queue) {
    Context ctx;
    const bool taken = gather_frame(
        events,
        [&](SDL_Event& e) {
          // Returning false tells gather_frame that the queue is empty.
          if (queue.empty()) return false;
          e = queue.front();
          // Popping from the front keeps the events in the order they were queued.
          queue.erase(queue.begin());
          return true;
        },
        [&](const SDL_Event& e) { platform.process(e, ctx.input); });
    platform.new_frame();
    ImGui::NewFrame();
    app.update(ctx);
    ImGui::Render();
    platform.end_frame(ctx.input);
    return taken;
  };
  gui::shell::FrameEvents events;
  std::vector<SDL_Event> none;
  // Three frames with no events let the panels settle, so the editor's position and size can be
  // read.
  for (int i = 0; i < 3; ++i) run_frame(events, none);  // the panels settle
  ImGuiWindow* editor = ImGui::FindWindowByName(gui::EDITOR_ID);
  ASSERT_NE(editor, nullptr);
  // The click point is 20 pixels in from the editor's right edge, halfway down.
  const int x = static_cast<int>(editor->Pos.x + editor->Size.x - 20.0f);
  const int y = static_cast<int>(editor->Pos.y + editor->Size.y / 2.0f);

  std::vector<SDL_Event> queue = {
      key_event(SDL_KEYDOWN, SDLK_z, SDL_SCANCODE_Z, KMOD_NONE), text_event("z"),
      key_event(SDL_KEYDOWN, SDLK_z, SDL_SCANCODE_Z, KMOD_NONE), text_event("z"),
      button_event(SDL_MOUSEBUTTONDOWN, x, y), button_event(SDL_MOUSEBUTTONUP, x, y),
      key_event(SDL_KEYDOWN, SDLK_END, SDL_SCANCODE_END, KMOD_NONE), text_event("!"),
      key_event(SDL_KEYDOWN, SDLK_s, SDL_SCANCODE_S, KMOD_LCTRL),
  };
  // Frames run while events remain queued or gather_frame holds some back for the next frame. The
  // guard caps the run at 10 frames. The expected "ab!" means both z's were lost before the click,
  // End moved the cursor, "!" was added, and Ctrl+S saved afterwards.
  for (int guard = 0; guard < 10 && (!queue.empty() || events.held); ++guard) run_frame(events, queue);
  EXPECT_EQ(app.tabs[0].text, "ab!");
  EXPECT_EQ(test_support::read_bytes(path), "ab!");
}

TEST_F(PlatformTest, DisplaySizeDeltaTimeAndClipboard) {
  fake.width = 1100;
  fake.height = 720;
  frame({});
  const ImGuiIO& io = ImGui::GetIO();
  EXPECT_EQ(io.DisplaySize.x, 1100.0f);
  EXPECT_EQ(io.DisplaySize.y, 720.0f);
  EXPECT_GT(io.DeltaTime, 0.0f);
  EXPECT_STREQ(ImGui::GetClipboardText(), "from clipboard");
  // Text with non-ASCII UTF-8 goes through the platform to the fake's SDL_SetClipboardText
  // unchanged.
  ImGui::SetClipboardText("ação 😀");
  EXPECT_EQ(fake.clipboard_set, "ação 😀");
}

TEST(CloseState, RequestsBetweenFrames) {
  const struct {
    bool request, command, cancel;
    bool closes, next_request;
  } cases[] = {
      {false, false, false, false, false},
      {true, false, false, true, false},
      {true, false, true, false, false},  // cancelled: the window stays, nothing carried
      {false, true, false, false, true},  // the program's own close arrives next frame
      {true, true, true, false, true},
  };
  for (const auto& c : cases) {
    // A fresh CloseState for each case, so nothing carries from one case to the next.
    gui::shell::CloseState state;
    Context ctx = state.begin_frame();
    ctx.input.close_requested = c.request;
    ctx.close_command = c.command;
    ctx.cancel_close = c.cancel;
    // A request closes the window unless it is cancelled. The program's own close command never
    // closes it in the same frame.
    EXPECT_EQ(state.window_closes(ctx), c.closes);
    if (!c.closes) {
      // This is checked only when the window stays. A close command is carried into the next
      // frame's close_requested even when it was cancelled in this frame.
      EXPECT_EQ(state.begin_frame().input.close_requested, c.next_request);
    }
  }
}

}  // namespace
