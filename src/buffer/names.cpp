// The document's names and the per-line queries of the key handling.
#include "buffer/buffer.hpp"
#include "text/case.hpp"
#include "text/utf8.hpp"

namespace buffer {
namespace {

constexpr const char* UNTITLED = "Sem título";

}  // namespace

// The file name is shown as display text. A path without a file-name part falls back to the
// untitled label.
std::string Buffer::name() const {
  if (path) {
    if (const auto n = text::file_name(*path)) return text::to_display(*n);
  }
  return UNTITLED;
}

std::string Buffer::full_path() const { return path ? text::display(*path) : UNTITLED; }

// Returns an empty string when there is no path or no extension. Otherwise the extension is
// lower-cased after conversion to display text.
std::string Buffer::extension() const {
  if (path) {
    if (const auto ext = text::extension(*path)) return text::to_lower(text::to_display(*ext));
  }
  return {};
}

// A row past the end counts 0 instead of indexing out of range.
std::size_t Buffer::char_count(std::size_t row) const {
  return row < lines.size() ? lines[row].char_count() : 0;
}

std::string Buffer::indent_of(std::size_t row) const {
  if (row >= lines.size()) return {};
  return lines[row].indent();
}

}  // namespace buffer
