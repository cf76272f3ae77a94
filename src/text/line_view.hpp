// One line of a document as the line list hands it out: most lines are one contiguous text; a long
// line is a list of shared pieces, so that editing it copies one piece and not the whole line, and
// its character count needs no walk over its bytes.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace text {

// Lines longer than this are held in pieces.
inline constexpr std::size_t LONG_LINE_BYTES = 16 * 1024;
// The size a piece is cut to; edits let a piece grow to twice that before it is cut again.
inline constexpr std::size_t PIECE_BYTES = 8 * 1024;

// Part of a long line, immutable once shared. It starts at a character boundary.
struct Piece {
  std::string bytes;
  std::size_t chars = 0;
  // Tab characters: the editor view shows each as several cells and skips whole pieces by these.
  std::size_t tabs = 0;
};
using PiecePtr = std::shared_ptr<const Piece>;

// The pieces of a piece line with its totals.
struct PieceList {
  std::vector<PiecePtr> pieces;
  std::size_t bytes = 0;
  std::size_t chars = 0;
};

// A view of a line; valid while the line list it came from is unchanged.
class LineView {
 public:
  LineView() = default;
  LineView(std::string_view flat) : flat_(flat) {}  // NOLINT: a text is a line
  explicit LineView(const PieceList& pieces) : pieces_(&pieces) {}

  bool is_flat() const { return pieces_ == nullptr; }
  // The text of a flat line.
  std::string_view flat() const { return flat_; }
  // The pieces of a piece line.
  std::span<const PiecePtr> pieces() const { return pieces_->pieces; }
  const PieceList* pieces_of() const { return pieces_; }

  std::size_t size() const { return pieces_ ? pieces_->bytes : flat_.size(); }
  bool empty() const { return size() == 0; }
  // Characters; a piece line adds up its pieces' counts.
  std::size_t char_count() const;
  // Where `col` characters end, as text::byte_offset counts on the whole text.
  std::size_t byte_offset(std::size_t col) const;
  // Bytes [from, from + n), cut at the end.
  std::string substr(std::size_t from, std::size_t n = std::string::npos) const;
  std::string str() const { return substr(0); }
  // The whole text in one piece: the line itself when it is flat, else a copy in `scratch`.
  std::string_view contiguous(std::string& scratch) const {
    if (!pieces_) return flat_;
    scratch = str();
    return scratch;
  }
  // The leading run of spaces and tabs.
  std::string indent() const;
  // The last character before byte `end` that is not white space, or 0 when there is none.
  char32_t last_non_blank_before(std::size_t end) const;

  // Calls `f` with each contiguous part of the line in order.
  template <class F>
  void for_each_part(F&& f) const {
    if (!pieces_) {
      f(flat_);
      return;
    }
    for (const PiecePtr& p : pieces_->pieces) f(std::string_view(p->bytes));
  }

  friend bool operator==(const LineView& a, const LineView& b);
  friend bool operator==(const LineView& a, std::string_view b) { return a == LineView(b); }

 private:
  std::string_view flat_;
  const PieceList* pieces_ = nullptr;
};

}  // namespace text
