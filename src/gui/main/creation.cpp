// The window options and the creation step.
#include "gui/main/creation.hpp"

#include <filesystem>
#include <system_error>

namespace gui {

shell::WindowOptions window_options() { return shell::WindowOptions{"pravell", 1100, 720, 640, 400}; }

void install_colour_scheme(ImGuiContext& context) {
  // The caller's current context is put back afterwards, so this works whichever context is
  // current.
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(&context);
  ImGui::GetStyle() = colour_scheme(ImGui::GetStyle());
  ImGui::SetCurrentContext(previous);
}

std::unique_ptr<PravellApp> build_app(const std::optional<std::string>& argument) {
  auto app = std::make_unique<PravellApp>();
  std::error_code ec;
  if (!argument) {
    // If the working directory cannot be read, the app starts with no tree and an empty status.
    const text::Path cwd = std::filesystem::current_path(ec);
    if (!ec) app->tree = files::FileTree::load(cwd);
    return app;
  }
  const text::Path path(*argument);
  // If this query fails, the regular-file check runs next and also fails, so an unreadable path is
  // reported as not found.
  if (std::filesystem::is_directory(path, ec)) {
    app->tree = files::FileTree::load(path);
    app->status = "Pasta aberta: " + text::display(path);
  } else if (std::filesystem::is_regular_file(path, ec)) {
    // When the file has no parent part, an empty Path is loaded as the workspace.
    app->tree = files::FileTree::load(text::parent(path).value_or(text::Path()));
    app->open_path(path);
  } else {
    app->status = "Caminho não encontrado: " + text::display(path);
  }
  return app;
}

}  // namespace gui
