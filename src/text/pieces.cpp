// Cutting long lines into pieces at character boundaries, sharing the pieces an edit keeps whole.
#include "text/pieces.hpp"

#include <algorithm>
#include <memory>

#include "text/utf8.hpp"

namespace text {
namespace {

bool continues(char b) { return (static_cast<unsigned char>(b) & 0xC0) == 0x80; }

PiecePtr make_piece(std::string_view bytes) {
  return std::make_shared<const Piece>(
      Piece{std::string(bytes), char_count(bytes), static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\t'))});
}

// Collects pieces; new bytes wait in `pending_` until a shared piece or the end closes them.
class PieceBuilder {
 public:
  void add(const PiecePtr& p) {
    // A small remainder of an edited piece is joined to its neighbour, so pieces do not crumble.
    if (!pending_.empty() && pending_.size() < PIECE_BYTES / 4) {
      add(std::string_view(p->bytes));
      return;
    }
    flush();
    push(p);
  }

  // Closes a piece of PIECE_BYTES whenever the bytes waiting could make more than two.
  void add(std::string_view s) {
    while (pending_.size() + s.size() > 2 * PIECE_BYTES) {
      std::size_t take = PIECE_BYTES > pending_.size() ? PIECE_BYTES - pending_.size() : 0;
      while (take > 0 && take < s.size() && continues(s[take])) --take;
      while (take < s.size() && continues(s[take])) ++take;  // (only for bytes that are not UTF-8)
      pending_.append(s.substr(0, take));
      s.remove_prefix(take);
      flush();
      if (s.empty()) return;
    }
    pending_.append(s);
  }

  void add(const LineView& line, std::size_t from, std::size_t to) {
    to = std::min(to, line.size());
    if (from >= to) return;
    if (line.is_flat()) {
      add(line.flat().substr(from, to - from));
      return;
    }
    std::size_t at = 0;
    for (const PiecePtr& p : line.pieces()) {
      const std::size_t next = at + p->bytes.size();
      if (next > from && at < to) {
        if (from <= at && next <= to) {
          add(p);
        } else {
          const std::size_t a = std::max(from, at) - at;
          add(std::string_view(p->bytes).substr(a, std::min(to, next) - at - a));
        }
      }
      if (next >= to) break;
      at = next;
    }
  }

  PieceList finish() {
    flush();
    return std::move(out_);
  }

 private:
  void flush() {
    if (pending_.empty()) return;
    push(make_piece(pending_));
    pending_.clear();
  }
  void push(const PiecePtr& p) {
    out_.bytes += p->bytes.size();
    out_.chars += p->chars;
    out_.pieces.push_back(p);
  }

  PieceList out_;
  std::string pending_;
};

}  // namespace

OwnedLine assemble(std::span<const LinePart> parts) {
  std::size_t total = 0;
  for (const LinePart& p : parts) total += std::min(p.to, p.line.size()) - std::min(p.from, std::min(p.to, p.line.size()));
  OwnedLine out;
  if (total <= LONG_LINE_BYTES) {
    out.flat.reserve(total);
    for (const LinePart& p : parts) {
      p.line.for_each_part([&, at = std::size_t{0}](std::string_view s) mutable {
        const std::size_t a = std::clamp(p.from, at, at + s.size()) - at;
        const std::size_t b = std::clamp(p.to, at, at + s.size()) - at;
        out.flat.append(s.substr(a, b - a));
        at += s.size();
      });
    }
    return out;
  }
  PieceBuilder b;
  for (const LinePart& p : parts) b.add(p.line, p.from, p.to);
  out.pieces = b.finish();
  return out;
}

}  // namespace text
