// Opening, saving and closing tabs; every outcome becomes the status message.
#include <algorithm>

#include "app/app.hpp"
#include "text/file_io.hpp"

namespace app {

// An already open file, found by same_path rather than by spelling, only becomes the active tab
// again. Otherwise the file is opened, and its size is checked before anything is read.
void App::open_path(const text::Path& path) {
  const auto same = std::find_if(buffers.begin(), buffers.end(), [&](const buffer::Buffer& b) {
    return b.path && text::same_path(*b.path, path);
  });
  if (same != buffers.end()) {
    active = static_cast<std::size_t>(same - buffers.begin());
    focus = Focus::Editor;
    status = text::display(path);
    return;
  }
  // An oversized file is refused here from its reported size, before any block of it is read.
  const auto size = text::file_size(path);
  if (!size) {
    status = "Erro ao abrir: " + size.error().text();
    return;
  }
  constexpr const char* TOO_LARGE = "Arquivo grande demais para abrir (limite 8 MB)";
  if (*size > MAX_FILE_SIZE) {
    status = TOO_LARGE;
    return;
  }
  // Reading stops past the limit too, for files whose reported size is not what they hold.
  auto loaded = buffer::Buffer::from_path(path);
  if (!loaded) {
    // A too_large error from the reader gets the same message as the size check above.
    status = loaded.error().kind == text::IoError::Kind::too_large ? TOO_LARGE : "Erro ao abrir: " + loaded.error().text();
    return;
  }
  buffers.push_back(std::move(*loaded));
  active = buffers.size() - 1;
  focus = Focus::Editor;
  // Without a workspace tree, the status keeps its previous message.
  if (tree) status = tree->relative(path);
}

void App::save_active() {
  buffer::Buffer* b = active_buffer();
  if (b == nullptr) {
    status = "Nenhum arquivo aberto";
    return;
  }
  const std::string name = b->name();
  const auto saved = b->save();
  status = saved ? "Salvo: " + name : "Erro ao salvar: " + saved.error().text();
}

void App::close_active_tab() {
  buffer::Buffer* b = active_buffer();
  if (b == nullptr) return;
  // A modified buffer is never closed. The user has to save it first.
  if (b->modified) {
    status = "Arquivo modificado: salve (Ctrl+S) antes de fechar";
    return;
  }
  // The name is copied before the erase, since erasing destroys the buffer that b points to.
  const std::string name = b->name();
  buffers.erase(buffers.begin() + static_cast<std::ptrdiff_t>(active));
  // If three tabs are open and index 2 is closed, active becomes 1. If index 0 is closed, active
  // stays 0, which now holds the former second tab.
  if (!buffers.empty() && active >= buffers.size()) active = buffers.size() - 1;
  if (buffers.empty()) active = 0;
  status = "Fechado: " + name;
}

}  // namespace app
