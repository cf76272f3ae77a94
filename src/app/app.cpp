// Building the App from the command-line path.
#include "app/app.hpp"

#include <filesystem>
#include <sys/stat.h>

namespace app {
namespace {

enum class PathKind { folder, file, neither };

// Links are followed; anything but a folder or a regular file counts as neither.
PathKind kind_of(const std::string& path) {
  // Zero-filled. An empty path or any stat failure, such as a missing entry, yields neither
  // without reading st.
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return PathKind::neither;
  if (S_ISDIR(st.st_mode)) return PathKind::folder;
  if (S_ISREG(st.st_mode)) return PathKind::file;
  return PathKind::neither;
}

}  // namespace

App App::create(const std::optional<std::string>& path) {
  App app;
  if (!path) {
    std::error_code ec;
    // Without a path the workspace is the working folder. If that cannot be read, the tree stays
    // empty and no status is set.
    const auto cwd = std::filesystem::current_path(ec);
    if (!ec) app.tree = files::FileTree::load(cwd);
    return app;
  }
  const text::Path p(*path);
  switch (kind_of(*path)) {
    case PathKind::folder:
      app.tree = files::FileTree::load(p);
      app.status = "Pasta aberta: " + text::display(p);
      break;
    case PathKind::file:
      // The file's own folder becomes the tree, or a default Path when parent yields none, before
      // the file opens as a tab.
      app.tree = files::FileTree::load(text::parent(p).value_or(text::Path()));
      app.open_path(p);
      break;
    case PathKind::neither:
      app.status = "Caminho não encontrado: " + text::display(p);
      break;
  }
  return app;
}

// Null when there are no tabs, since active is then 0 and not below the size.
buffer::Buffer* App::active_buffer() { return active < buffers.size() ? &buffers[active] : nullptr; }

const buffer::Buffer* App::active_buffer() const {
  return active < buffers.size() ? &buffers[active] : nullptr;
}

}  // namespace app
