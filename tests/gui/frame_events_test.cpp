// Where the window's events are split into frames: a button event or a Ctrl chord ends its frame,
// and keys or text before it in the same frame keep it for the next one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/shell/frame_events.hpp"

namespace {

// One letter per event: k key, c Ctrl chord, r key released, t text, m motion, w wheel, d button
// down, u button up.
SDL_Event event_of(char c) {
  SDL_Event e{};
  switch (c) {
    case 'k': e.type = SDL_KEYDOWN; break;
    case 'c':
      e.type = SDL_KEYDOWN;
      e.key.keysym.mod = KMOD_LCTRL;
      break;
    case 'r': e.type = SDL_KEYUP; break;
    case 't': e.type = SDL_TEXTINPUT; break;
    case 'm': e.type = SDL_MOUSEMOTION; break;
    case 'w': e.type = SDL_MOUSEWHEEL; break;
    case 'd': e.type = SDL_MOUSEBUTTONDOWN; break;
    case 'u': e.type = SDL_MOUSEBUTTONUP; break;
  }
  e.common.timestamp = static_cast<Uint32>(c);  // read the letter back
  return e;
}

// The frames the events fall into, separated by "|".
std::string frames_of(const std::string& queued) {
  gui::shell::FrameEvents events;
  std::size_t at = 0;
  const gui::shell::NextEvent next = [&](SDL_Event& e) {
    if (at == queued.size()) return false;
    e = event_of(queued[at++]);
    return true;
  };
  std::string out;
  std::string frame;
  const gui::shell::TakeEvent take = [&](const SDL_Event& e) { frame += static_cast<char>(e.common.timestamp); };
  for (int guard = 0; guard < 50; ++guard) {
    frame.clear();
    const bool taken = gather_frame(events, next, take);
    if (!taken && !events.held) break;
    if (!out.empty()) out += '|';
    out += frame;
  }
  return out;
}

TEST(FrameEvents, AButtonOrCtrlChordEndsItsFrameAndFollowsTheKeysBeforeIt) {
  const struct {
    const char* queued;
    const char* frames;
  } cases[] = {
      {"", ""},
      {"kktm", "kktm"},
      {"mmdu", "mmd|u"},           // a click alone: down, then up, one frame each
      {"ttdukk", "tt|d|u|kk"},     // typed before the click stays before it
      {"kdm", "k|d|m"},
      {"dkdu", "d|k|d|u"},         // the key after the press waits for the focus the press gave
      {"wdtu", "wd|t|u"},
      {"ktrkc", "ktrk|c"},       // a save after typing: the typing is done first
      {"cttc", "c|tt|c"},        // what is typed after a command waits for its effect
      {"mrc", "mrc"},            // a released key or the pointer does not hold a chord back
  };
  for (const auto& c : cases) EXPECT_EQ(frames_of(c.queued), c.frames) << c.queued;
}

}  // namespace
