// Reading a line that may be held in pieces: counts, offsets, copies and comparison.
#include "text/line_view.hpp"

#include <algorithm>

#include "text/chars.hpp"
#include "text/utf8.hpp"

namespace text {
namespace {

// Walks the parts of a line byte range by byte range.
class PartCursor {
 public:
  // Starts past any empty leading pieces, so `rest()` is empty only once `done()` is true. A flat
  // line counts as one part, and an empty flat line is done at once.
  explicit PartCursor(const LineView& line) : line_(line) { skip_empty(); }
  bool done() const { return line_.is_flat() ? k_ > 0 : k_ >= line_.pieces().size(); }
  std::string_view rest() const { return part().substr(offset_); }
  // The piece the cursor stands at the start of, or null.
  const Piece* whole_piece() const { return !line_.is_flat() && offset_ == 0 ? line_.pieces()[k_].get() : nullptr; }
  // `n` must not run past the end of the current part; callers pass at most rest().size().
  void advance(std::size_t n) {
    offset_ += n;
    if (offset_ == part().size()) {
      ++k_;
      offset_ = 0;
      skip_empty();
    }
  }

 private:
  std::string_view part() const { return line_.is_flat() ? line_.flat() : std::string_view(line_.pieces()[k_]->bytes); }
  void skip_empty() {
    while (!done() && part().empty()) ++k_;
  }
  const LineView& line_;
  std::size_t k_ = 0;
  std::size_t offset_ = 0;
};

}  // namespace

std::size_t LineView::char_count() const { return pieces_ ? pieces_->chars : text::char_count(flat_); }

// Subtracts whole pieces' character counts until `col` falls inside a piece. The test `col <=
// p->chars` puts a boundary column at the end of the earlier piece. With pieces of 3 and 5
// characters and col 4, the first piece is skipped (col becomes 1), then one character into the
// second is added. A column past the end gives the total bytes.
std::size_t LineView::byte_offset(std::size_t col) const {
  if (!pieces_) return text::byte_offset(flat_, col);
  std::size_t bytes = 0;
  for (const PiecePtr& p : pieces_->pieces) {
    if (col <= p->chars) return bytes + text::byte_offset(p->bytes, col);
    col -= p->chars;
    bytes += p->bytes.size();
  }
  return bytes;
}

std::string LineView::substr(std::size_t from, std::size_t n) const {
  if (!pieces_) return std::string(flat_.substr(std::min(from, flat_.size()), n));
  std::string out;
  // Written as a comparison so that `from + n` is never formed when n is npos. With size 10 and
  // from 4, n npos gives end 10 and n 3 gives end 7.
  const std::size_t end = n >= size() - std::min(from, size()) ? size() : from + n;
  if (from >= end) return out;
  out.reserve(end - from);
  std::size_t at = 0;
  for (const PiecePtr& p : pieces_->pieces) {
    const std::size_t next = at + p->bytes.size();
    if (next > from && at < end) {
      const std::size_t a = std::max(from, at) - at;
      out.append(p->bytes, a, std::min(end, next) - at - a);
    }
    if (next >= end) break;
    at = next;
  }
  return out;
}

std::string LineView::indent() const {
  std::string out;
  bool ended = false;
  // A part made only of blanks is appended whole and the walk continues into the next part. The
  // first part that holds another character ends the indent.
  for_each_part([&](std::string_view part) {
    if (ended) return;
    const std::size_t n = part.find_first_not_of(" \t");
    out.append(part.substr(0, n));
    ended = n != std::string_view::npos;
  });
  return out;
}

// Pieces start at character boundaries, so each is decoded on its own, the last one first.
char32_t LineView::last_non_blank_before(std::size_t end) const {
  const auto last_in = [](std::string_view s) {
    char32_t last = 0;
    std::size_t pos = 0;
    while (pos < s.size()) {
      const char32_t c = next_char(s, pos);
      if (!is_white_space(c)) last = c;
    }
    return last;
  };
  if (!pieces_) return last_in(flat_.substr(0, std::min(end, flat_.size())));
  std::size_t at = 0;
  std::size_t k = 0;
  const auto& ps = pieces_->pieces;
  while (k < ps.size() && at + ps[k]->bytes.size() < end) at += ps[k++]->bytes.size();
  for (std::size_t i = std::min(k + 1, ps.size()); i-- > 0;) {
    std::string_view s = ps[i]->bytes;
    if (i == k) s = s.substr(0, end - at);
    if (const char32_t c = last_in(s)) return c;
  }
  return 0;
}

bool operator==(const LineView& a, const LineView& b) {
  if (a.size() != b.size()) return false;
  if (a.is_flat() && b.is_flat()) return a.flat_ == b.flat_;
  // Equal sizes let both cursors reach their ends together, so only x is checked for being done.
  PartCursor x(a), y(b);
  while (!x.done()) {
    // A piece shared by both lines at the same place is equal without reading it.
    if (const Piece* p = x.whole_piece(); p && p == y.whole_piece()) {
      x.advance(p->bytes.size());
      y.advance(p->bytes.size());
      continue;
    }
    const std::size_t n = std::min(x.rest().size(), y.rest().size());
    if (x.rest().substr(0, n) != y.rest().substr(0, n)) return false;
    x.advance(n);
    y.advance(n);
  }
  return true;
}

}  // namespace text
