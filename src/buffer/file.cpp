// Loading a buffer from a file and saving it back.
#include "buffer/buffer.hpp"
#include "text/file_io.hpp"
#include "text/utf8.hpp"

namespace buffer {
namespace {

// Cuts the bytes into lines as they arrive: LF ends a line and takes at most one CR before it; a
// CR anywhere else is text. Each line is checked for UTF-8 on its own, which checks the whole text
// since a line feed is never part of a longer sequence.
class LineSplitter {
 public:
  void feed(std::string_view bytes) {
    for (std::size_t lf = bytes.find('\n'); lf != std::string_view::npos; lf = bytes.find('\n')) {
      if (carry_.empty()) {
        add(bytes.substr(0, lf), true);
      } else {
        carry_.append(bytes.substr(0, lf));
        add(carry_, true);
        carry_.clear();
      }
      bytes.remove_prefix(lf + 1);
      ended_ = true;
    }
    carry_.append(bytes);
  }

  // The piece after the last line feed is a line only when it is not empty; no line at all makes
  // one empty line.
  std::optional<text::Lines> finish() {
    if (!carry_.empty() || !ended_) add(carry_, false);
    if (!valid_) return std::nullopt;
    return lines_.finish();
  }

 private:
  void add(std::string_view line, bool at_line_feed) {
    if (!valid_ || !text::is_valid(line)) {
      valid_ = false;
      return;
    }
    if (at_line_feed && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines_.add(line);
  }

  text::Lines::Builder lines_;
  std::string carry_;  // the start of a line that the next block goes on with
  bool ended_ = false;
  bool valid_ = true;
};

}  // namespace

// Read in blocks, so the whole file is never held beside its lines.
std::expected<Buffer, text::IoError> Buffer::from_path(const text::Path& path) {
  LineSplitter split;
  if (auto read = text::read_file_blocks(path, [&](std::string_view b) { split.feed(b); }); !read) {
    return std::unexpected(read.error());
  }
  auto lines = split.finish();
  if (!lines) return std::unexpected(text::IoError::invalid_utf8());
  Buffer b;
  b.lines = std::move(*lines);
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
