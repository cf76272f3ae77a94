// Loading a buffer from a file and saving it back.
#include "buffer/buffer.hpp"
#include "text/file_io.hpp"
#include "text/utf8.hpp"

namespace buffer {
namespace {

// Cuts the bytes into lines as they arrive: LF ends a line and takes at most one CR before it; a
// CR anywhere else is text. UTF-8 is checked over whole lines, which checks the whole text since a
// line feed is never part of a longer sequence.
class LineSplitter {
 public:
  void feed(std::string_view bytes) {
    const std::size_t last = bytes.rfind('\n');
    if (last == std::string_view::npos) {
      carry_.append(bytes);
      return;
    }
    const std::size_t first = bytes.find('\n');
    carry_.append(bytes.substr(0, first));
    check(carry_);
    add(carry_);
    carry_.clear();
    // The block's other whole lines, checked at once.
    std::string_view whole = bytes.substr(first + 1, last - first);
    check(whole);
    for (std::size_t lf = whole.find('\n'); lf != std::string_view::npos; lf = whole.find('\n')) {
      add(whole.substr(0, lf));
      whole.remove_prefix(lf + 1);
    }
    carry_.append(bytes.substr(last + 1));
    ended_ = true;
  }

  // The piece after the last line feed is a line only when it is not empty, and keeps a final CR;
  // no line at all makes one empty line.
  std::optional<text::Lines> finish() {
    check(carry_);
    if (!valid_) return std::nullopt;
    if (!carry_.empty() || !ended_) lines_.add(carry_);
    return lines_.finish();
  }

 private:
  void check(std::string_view bytes) { valid_ = valid_ && text::is_valid(bytes); }

  // A line that a line feed ended.
  void add(std::string_view line) {
    if (!valid_) return;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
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
  for (const text::LineView line : lines) size += line.size() + 1;
  std::string out;
  out.reserve(size);
  for (const text::LineView line : lines) {
    line.for_each_part([&](std::string_view part) { out += part; });
    out += '\n';
  }
  if (auto written = text::write_file(*path, out); !written) return written;
  modified = false;
  return {};
}

}  // namespace buffer
