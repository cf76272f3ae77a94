// Loading a buffer from a file and saving it back.
#include "buffer/buffer.hpp"
#include "text/file_io.hpp"

namespace buffer {
namespace {

// LF ends a line and takes at most one CR before it; a CR anywhere else is text.
text::Lines split_lines(std::string_view text) {
  text::Lines::Builder lines;
  std::size_t start = 0;
  bool any = false;
  for (std::size_t lf = text.find('\n'); lf != std::string_view::npos; lf = text.find('\n', start)) {
    std::size_t end = lf;
    if (end > start && text[end - 1] == '\r') --end;
    lines.add(text.substr(start, end - start));
    any = true;
    start = lf + 1;
  }
  if (start < text.size() || !any) lines.add(text.substr(start));
  return lines.finish();
}

}  // namespace

std::expected<Buffer, text::IoError> Buffer::from_path(const text::Path& path) {
  auto content = text::read_text_file(path);
  if (!content) return std::unexpected(content.error());
  Buffer b;
  b.lines = split_lines(*content);
  b.path = path;
  return b;
}

std::expected<void, text::IoError> Buffer::save() {
  if (!path) return std::unexpected(text::IoError::missing_path());
  std::size_t size = 0;
  for (const std::string_view line : lines) size += line.size() + 1;
  std::string out;
  out.reserve(size);
  for (const std::string_view line : lines) {
    out += line;
    out += '\n';
  }
  if (auto written = text::write_file(*path, out); !written) return written;
  modified = false;
  return {};
}

}  // namespace buffer
