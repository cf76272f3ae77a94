// Opening, closing and saving documents, and loading the workspace folder.
#include <algorithm>

#include "gui/main/pravell_app.hpp"
#include "text/case.hpp"
#include "text/file_io.hpp"
#include "text/utf8.hpp"

namespace gui {

namespace {

std::string extension_of(const text::Path& path) {
  const auto ext = text::extension(path);
  // The extension is lowercased, so "A.CPP" and "a.cpp" pick the same grammar; a path without one
  // gives an empty hint.
  return ext ? text::to_lower(text::to_display(*ext)) : std::string();
}

}  // namespace

void PravellApp::open_path(const text::Path& path) {
  const std::string shown = text::display(path);
  // An already open path is only made active and is not read again, so its unsaved edits stay.
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    if (text::same_path(tabs[i].path, path)) {
      active = i;
      status = shown;
      return;
    }
  }
  const std::string failed = "Erro ao abrir " + shown + ": ";
  // The size is checked before anything is read, so a file over the limit never loads.
  const auto size = text::file_size(path);
  if (!size) {
    status = failed + size.error().text();
    return;
  }
  // A size equal to the limit still opens; only larger files are refused.
  if (*size > MAX_FILE_SIZE) {
    status = failed + "arquivo maior que 8 MB";
    return;
  }
  // Reading refuses a named pipe or a device without opening it for reading.
  auto content = text::read_text_file(path);
  if (!content) {
    status = failed + content.error().text();
    return;
  }
  Tab tab;
  tab.path = path;
  // The copy is taken before the move, so the new tab starts with text equal to saved_text.
  tab.saved_text = *content;
  tab.text = std::move(*content);
  tab.extension = extension_of(path);
  tabs.push_back(std::move(tab));
  active = tabs.size() - 1;
  status = shown;
}

void PravellApp::open_folder(const text::Path& path) { tree = files::FileTree::load(path); }

void PravellApp::close_tab(std::size_t index) {
  // Out-of-range indexes are ignored, because the dialogs pass an index that may be stale.
  if (index >= tabs.size()) return;
  if (tabs[index].modified()) {
    // The tab stays open; once the dialog sets saved_text to text, its next call here erases the
    // tab.
    pending_close = index;
    return;
  }
  const std::string name = tabs[index].name();
  tabs.erase(tabs.begin() + static_cast<std::ptrdiff_t>(index));
  // The index is clamped but not shifted. With three tabs, closing index 2 while it is active
  // leaves active at 1. With no tabs left, active stays out of range, and the editor and
  // save_active check for that.
  if (!tabs.empty() && active > tabs.size() - 1) active = tabs.size() - 1;
  status = "Fechado: " + name;
}

void PravellApp::save_active() {
  if (active >= tabs.size()) {
    status = "Nenhum arquivo aberto";
    return;
  }
  Tab& tab = tabs[active];
  const std::string name = tab.name();
  // On failure saved_text is left as it was, so the tab still counts as modified.
  if (auto written = text::write_file(tab.path, tab.text); !written) {
    status = "Erro ao salvar " + name + ": " + written.error().text();
    return;
  }
  tab.saved_text = tab.text;
  status = "Salvo: " + name;
}

bool PravellApp::any_modified() const {
  return std::any_of(tabs.begin(), tabs.end(), [](const Tab& t) { return t.modified(); });
}

}  // namespace gui
