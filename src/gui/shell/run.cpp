// SDL set-up, the OpenGL context, the toolkit's context and the event loop.
#include "gui/shell/run.hpp"

#include <backends/imgui_impl_opengl3.h>

#include <cstdlib>

#include "gui/shell/close_state.hpp"
#include "gui/shell/display_choice.hpp"
#include "gui/shell/fonts.hpp"
#include "gui/shell/frame_events.hpp"
#include "gui/shell/platform.hpp"
#include "gui/shell/sdl_api.hpp"

namespace gui::shell {

namespace {

using GlViewport = void (*)(int, int, int, int);
using GlClearColor = void (*)(float, float, float, float);
using GlClear = void (*)(unsigned int);
constexpr unsigned int COLOUR_BUFFER_BIT = 0x00004000;
constexpr const char* X11_CLASS_VARIABLE = "SDL_VIDEO_X11_WMCLASS";

// Frames drawn after the last event, so that the toolkit's hover and layout settle. Nothing on
// screen moves by itself, so after them the loop sleeps until the next event.
constexpr int SETTLE_FRAMES = 3;

ShellError sdl_error(const SdlApi& sdl, const char* stage) { return ShellError{stage, sdl.SDL_GetError()}; }

const char* process_env(const char* name) { return std::getenv(name); }

void choose_video_driver(const SdlApi& sdl) {
  if (const auto drivers = video_drivers(process_env)) sdl.SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers->c_str());
}

struct Gl {
  SDL_GLContext context = nullptr;
  const char* glsl = nullptr;
};

// OpenGL 3.2 core first, then 3.0.
std::expected<Gl, ShellError> create_gl(const SdlApi& sdl, SDL_Window* window) {
  const struct {
    int major, minor, profile, flags;
    const char* glsl;
  } tries[] = {
      {3, 2, SDL_GL_CONTEXT_PROFILE_CORE, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG, "#version 150"},
      {3, 0, 0, 0, "#version 130"},
  };
  for (const auto& t : tries) {
    sdl.SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, t.major);
    sdl.SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, t.minor);
    sdl.SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, t.profile);
    sdl.SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, t.flags);
    SDL_GLContext context = sdl.SDL_GL_CreateContext(window);
    if (context != nullptr) return Gl{context, t.glsl};
  }
  return std::unexpected(sdl_error(sdl, "SDL_GL_CreateContext"));
}

struct Session {
  const SdlApi& sdl;
  SDL_Window* window = nullptr;
  Gl gl;
  ImGuiContext* imgui = nullptr;
  bool renderer = false;

  ~Session() {
    if (renderer) ImGui_ImplOpenGL3_Shutdown();
    if (imgui != nullptr) ImGui::DestroyContext(imgui);
    if (gl.context != nullptr) sdl.SDL_GL_DeleteContext(gl.context);
    if (window != nullptr) sdl.SDL_DestroyWindow(window);
    sdl.SDL_Quit();
  }
};

// The three GL calls of the frame that the renderer does not make, resolved once.
struct GlFrame {
  GlViewport viewport = nullptr;
  GlClearColor clear_color = nullptr;
  GlClear clear = nullptr;

  explicit GlFrame(const SdlApi& sdl)
      : viewport(reinterpret_cast<GlViewport>(sdl.SDL_GL_GetProcAddress("glViewport"))),
        clear_color(reinterpret_cast<GlClearColor>(sdl.SDL_GL_GetProcAddress("glClearColor"))),
        clear(reinterpret_cast<GlClear>(sdl.SDL_GL_GetProcAddress("glClear"))) {}

  void draw(const SdlApi& sdl, SDL_Window* window) const {
    ImGui::Render();
    const ImGuiIO& io = ImGui::GetIO();
    if (viewport && clear_color && clear) {
      viewport(0, 0, static_cast<int>(io.DisplaySize.x * io.DisplayFramebufferScale.x),
               static_cast<int>(io.DisplaySize.y * io.DisplayFramebufferScale.y));
      clear_color(0.17f, 0.19f, 0.23f, 1.0f);
      clear(COLOUR_BUFFER_BIT);
    }
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    sdl.SDL_GL_SwapWindow(window);
  }
};

void event_loop(const SdlApi& sdl, SDL_Window* window, Application& app) {
  Platform platform(sdl, window);
  const GlFrame gl(sdl);
  CloseState closing;
  FrameEvents events;
  bool drawn = false;
  int settle = SETTLE_FRAMES;
  while (true) {
    Context ctx = closing.begin_frame();
    // Only a settled loop with nothing held over waits for the first event.
    bool waited = settle > 0 || events.held.has_value();
    const NextEvent next = [&](SDL_Event& event) {
      if (waited) return sdl.SDL_PollEvent(&event) != 0;
      waited = true;
      return sdl.SDL_WaitEvent(&event) != 0;
    };
    // The toolkit finds what the pointer is over from the frame before, so the first frame takes
    // no events: a click made before the window was drawn lands on the widgets drawn there.
    const bool had_event =
        drawn && gather_frame(events, next, [&](const SDL_Event& event) { platform.process(event, ctx.input); });
    platform.new_frame();
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    app.update(ctx);
    gl.draw(sdl, window);
    platform.end_frame(ctx.input);
    drawn = true;
    if (closing.window_closes(ctx)) return;
    settle = had_event || closing.carried || ctx.wants_frame ? SETTLE_FRAMES : (settle > 0 ? settle - 1 : 0);
  }
}

}  // namespace

std::expected<void, ShellError> run_native(const std::string& app_name, const WindowOptions& options,
                                           CreationStep create) {
  auto loaded = load_sdl();
  if (!loaded) return std::unexpected(loaded.error());
  const SdlApi& sdl = *loaded;

  choose_video_driver(sdl);
  sdl.SDL_SetHint(SDL_HINT_APP_NAME, app_name.c_str());
  // Window managers and task bars group and name windows by their X11 class, which SDL reads from
  // its environment variable (the user's own value stays).
  ::setenv(X11_CLASS_VARIABLE, app_name.c_str(), 0);
  // SDL drops a click that it reads within a few milliseconds of the window gaining focus, which
  // is every click made while a slow frame let the events pile up.
  sdl.SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (sdl.SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    ShellError error{"SDL_Init", naming_displays(sdl.SDL_GetError(), process_env)};
    sdl.SDL_Quit();
    return std::unexpected(error);
  }
  Session session{sdl, nullptr, Gl{}, nullptr, false};

  sdl.SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  session.window = sdl.SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                        options.width, options.height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (session.window == nullptr) return std::unexpected(sdl_error(sdl, "SDL_CreateWindow"));
  sdl.SDL_SetWindowMinimumSize(session.window, options.min_width, options.min_height);

  auto gl = create_gl(sdl, session.window);
  if (!gl) return std::unexpected(gl.error());
  session.gl = *gl;
  if (sdl.SDL_GL_MakeCurrent(session.window, session.gl.context) != 0) {
    return std::unexpected(sdl_error(sdl, "SDL_GL_MakeCurrent"));
  }
  sdl.SDL_GL_SetSwapInterval(1);

  IMGUI_CHECKVERSION();
  session.imgui = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing is kept between runs
  io.LogFilename = nullptr;
  install_fonts(*io.Fonts);
  if (!ImGui_ImplOpenGL3_Init(session.gl.glsl)) {
    return std::unexpected(ShellError{"ImGui_ImplOpenGL3_Init", "the OpenGL renderer could not start"});
  }
  session.renderer = true;

  std::unique_ptr<Application> app = create(*session.imgui);
  event_loop(sdl, session.window, *app);
  app.reset();
  return {};
}

}  // namespace gui::shell
