// A document's lines as a persistent sequence. The lines live in immutable chunks of a few hundred
// lines, each packed into one byte string; a Lines holds shared pointers to its chunks, so copying
// it copies only those pointers, and an edit replaces just the chunk it touches. A long line has a
// chunk of its own that holds it in shared pieces, and an edit in it replaces one piece. Undo
// snapshots and the buffer therefore share every chunk and piece that did not change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/line_view.hpp"
#include "text/pieces.hpp"

namespace text {

// Lines per chunk when lines are added in order; chunks that edits make bigger are cut up again.
// An undo step costs one pointer per chunk plus the chunk it changed, so the two limits balance
// those: on 8 MiB of C (33 bytes a line) a step costs about 23 KiB, against 35 KiB with 256 lines
// and 98 KiB with 64, and reading by index gets a little faster with fewer chunks.
inline constexpr std::size_t CHUNK_LINES = 512;
// Bytes at which a chunk being filled is closed early, so that long lines make shorter chunks.
inline constexpr std::size_t CHUNK_BYTES = 16 * 1024;

// Immutable once shared: an equal chunk pointer, held alive, always means equal lines.
struct Chunk {
  // The lines' texts one after the other.
  std::string bytes;
  // Where each line after the first starts in `bytes`. A chunk of more than one line is small
  // (bounded by the packing limits), so 32 bits suffice; a single line may be of any length.
  std::vector<std::uint32_t> breaks;
  // A chunk of one long line holds it here instead, and `bytes` stays empty.
  PieceList long_line;

  bool is_long() const { return !long_line.pieces.empty(); }
  std::size_t size() const { return breaks.size() + 1; }
  // Where line `i` starts; for i == size(), the end of the bytes.
  std::size_t begin_of(std::size_t i) const {
    return i == 0 ? 0 : i <= breaks.size() ? breaks[i - 1] : bytes.size();
  }
  std::size_t end_of(std::size_t i) const { return i == breaks.size() ? bytes.size() : breaks[i]; }
  LineView line(std::size_t i) const {
    if (is_long()) return LineView(long_line);
    return std::string_view(bytes).substr(begin_of(i), end_of(i) - begin_of(i));
  }
};

using ChunkPtr = std::shared_ptr<const Chunk>;

// Fills chunks in order up to a number of lines and of bytes; a line longer than the byte limit
// gets a chunk of its own, in pieces when it is longer than LONG_LINE_BYTES.
class ChunkPacker {
 public:
  explicit ChunkPacker(std::size_t max_lines = CHUNK_LINES, std::size_t max_bytes = CHUNK_BYTES)
      : max_lines_(max_lines), max_bytes_(max_bytes) {}
  void reserve(std::size_t bytes, std::size_t lines);
  void add(const LineView& line);
  // A chunk of one long line, kept as it is.
  void add_chunk(ChunkPtr chunk);
  // Closes the last chunk and hands over all of them.
  std::vector<ChunkPtr> finish();

 private:
  void close();
  std::size_t max_lines_, max_bytes_;
  std::vector<ChunkPtr> chunks_;
  std::string bytes_;
  std::vector<std::uint32_t> breaks_;
  std::size_t lines_ = 0;
};

class Lines {
 public:
  // Appends lines in order, packing them into chunks: one allocation per chunk, not per line.
  class Builder {
   public:
    void add(std::string_view line) { packer_.add(LineView(line)); }
    Lines finish();

   private:
    ChunkPacker packer_;
  };

  // Reads the lines in order; a view stays valid until the Lines it came from changes.
  class Iterator {
   public:
    using value_type = LineView;
    using reference = LineView;
    using pointer = void;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::forward_iterator_tag;

    Iterator() = default;
    LineView operator*() const { return lines_->chunks_[c_].chunk->line(j_); }
    Iterator& operator++();
    Iterator operator++(int) {
      Iterator old = *this;
      ++*this;
      return old;
    }
    bool operator==(const Iterator& o) const { return c_ == o.c_ && j_ == o.j_; }

   private:
    friend class Lines;
    Iterator(const Lines* lines, std::size_t c) : lines_(lines), c_(c) {}
    const Lines* lines_ = nullptr;
    std::size_t c_ = 0;  // chunk
    std::size_t j_ = 0;  // line within the chunk
  };
  using iterator = Iterator;
  using const_iterator = Iterator;
  using value_type = LineView;

  Lines() = default;
  Lines(std::initializer_list<std::string_view> lines);
  template <typename Range>
  static Lines of(const Range& lines) {
    Builder b;
    for (const auto& line : lines) b.add(line);
    return b.finish();
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // Line `i`, which must be less than size(); O(log chunks).
  LineView operator[](std::size_t i) const;
  Iterator begin() const { return Iterator(this, 0); }
  Iterator end() const { return Iterator(this, chunks_.size()); }

  // Each edit copies the one chunk that holds line `i` (and its neighbour when two small ones
  // are merged); every other chunk stays shared with the copies of this Lines.
  void set(std::size_t i, std::string_view text);
  // A new line before line `i`; `i` may be size() to append.
  void insert(std::size_t i, std::string_view text);
  void erase(std::size_t i);
  void push_back(std::string_view text) { insert(size_, text); }

  // Edits inside lines, at byte offsets that are character boundaries. On a long line they copy
  // the piece they touch, and the line's other pieces stay shared.
  // Bytes [from, to) of line `i` become `with`.
  void replace(std::size_t i, std::size_t from, std::size_t to, std::string_view with);
  // Line `i` ends at byte `at`; the rest, after `lead`, becomes a new line after it.
  void split(std::size_t i, std::size_t at, std::string_view lead);
  // Line `i + 1` is appended to line `i`.
  void join(std::size_t i);

  // The chunk structure, read-only, for caches keyed by chunk identity.
  std::size_t chunk_count() const { return chunks_.size(); }
  const ChunkPtr& chunk(std::size_t c) const { return chunks_[c].chunk; }
  // Index of the chunk's first line in the document.
  std::size_t chunk_start(std::size_t c) const { return chunks_[c].start; }
  // The chunk that holds line `i` (the last chunk for i == size()).
  std::size_t chunk_of(std::size_t i) const;

  friend bool operator==(const Lines& a, const Lines& b);

 private:
  struct Entry {
    ChunkPtr chunk;
    std::size_t start = 0;
  };
  std::vector<Entry> chunks_;
  std::size_t size_ = 0;

  // Replaces lines [j, j + removed) of chunk `c` by `inserted`, storing the
  // result as zero, one or several chunks.
  void splice(std::size_t c, std::size_t j, std::size_t removed, std::span<const LineView> inserted);
  void set_line(std::size_t i, const OwnedLine& line);
  // Packs chunk `c` together with a neighbour when both are small.
  void merge_small(std::size_t c);
  void replace_chunks(std::size_t c, std::size_t count, std::vector<ChunkPtr> with);
};

bool operator==(const Lines& a, const std::vector<std::string>& b);

}  // namespace text
