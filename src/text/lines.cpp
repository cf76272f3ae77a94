// Packing lines into chunks, finding a line's chunk, and the edits that rebuild one chunk.
#include "text/lines.hpp"

#include <algorithm>
#include <array>
#include <limits>

namespace text {
namespace {

// A chunk being edited may grow to this many lines or bytes before it is cut into new chunks.
constexpr std::size_t MAX_CHUNK_LINES = 2 * CHUNK_LINES;
// With MAX_CHUNK_LINES, sets the `fits` test in pack_edited and the limit on merging in
// merge_small.
constexpr std::size_t MAX_CHUNK_BYTES = 4 * CHUNK_BYTES;

// Packing limits for `lines` lines of `bytes` bytes that came out of an edit: one chunk while it
// is within the limits, else chunks of about CHUNK_LINES lines, spread evenly.
std::vector<ChunkPtr> pack_edited(std::size_t lines, std::size_t bytes, auto&& add_all) {
  // A single line always fits, whatever its bytes. Otherwise the lines are spread over `pieces`
  // chunks: 2 * CHUNK_LINES + 1 lines give 3 chunks of at most ceil(lines / 3) lines each, and
  // CHUNK_BYTES can still close a chunk early.
  const bool fits = lines <= MAX_CHUNK_LINES && (lines == 1 || bytes <= MAX_CHUNK_BYTES);
  const std::size_t pieces = (lines + CHUNK_LINES - 1) / CHUNK_LINES;
  // When the lines fit, the limits are the line count and no byte limit, so one chunk results. The
  // exception is long lines, which add() always puts in chunks of their own.
  ChunkPacker p = fits ? ChunkPacker(lines, std::numeric_limits<std::size_t>::max())
                       : ChunkPacker((lines + pieces - 1) / pieces, CHUNK_BYTES);
  p.reserve(bytes, lines);
  add_all(p);
  return p.finish();
}

}  // namespace

void ChunkPacker::reserve(std::size_t bytes, std::size_t lines) {
  bytes_.reserve(std::min(bytes, max_bytes_));
  breaks_.reserve(std::min(lines, max_lines_));
}

void ChunkPacker::add(const LineView& line) {
  // A long line closes the pending chunk and becomes a chunk of pieces. A flat line is cut into
  // pieces by assemble; a piece line's list is copied, so its pieces stay shared.
  if (line.size() > LONG_LINE_BYTES) {
    close();
    PieceList pieces = line.is_flat() ? assemble(std::array{LinePart{line}}).pieces : PieceList(*line.pieces_of());
    chunks_.push_back(std::make_shared<const Chunk>(Chunk{{}, {}, std::move(pieces)}));
    return;
  }
  std::string scratch;
  const std::string_view text = line.contiguous(scratch);
  // The `lines_ > 0` test keeps a first line from closing an empty chunk.
  if (lines_ > 0 && (lines_ == max_lines_ || bytes_.size() + text.size() > max_bytes_)) close();
  if (text.size() > max_bytes_) {  // a chunk of its own, copied once rather than through the scratch
    chunks_.push_back(std::make_shared<const Chunk>(Chunk{std::string(text), {}, {}}));
    return;
  }
  // Each line after the first records its start, so a chunk of k lines holds k - 1 breaks.
  if (lines_ > 0) breaks_.push_back(static_cast<std::uint32_t>(bytes_.size()));
  bytes_.append(text);
  ++lines_;
}

void ChunkPacker::add_chunk(ChunkPtr chunk) {
  close();
  chunks_.push_back(std::move(chunk));
}

// The scratch texts are copied, so each chunk is allocated at its exact size.
void ChunkPacker::close() {
  if (lines_ == 0) return;
  chunks_.push_back(std::make_shared<const Chunk>(Chunk{bytes_, breaks_, {}}));
  bytes_.clear();
  breaks_.clear();
  lines_ = 0;
}

std::vector<ChunkPtr> ChunkPacker::finish() {
  close();
  return std::move(chunks_);
}

Lines Lines::Builder::finish() {
  std::vector<ChunkPtr> chunks = packer_.finish();
  Lines out;
  out.chunks_.reserve(chunks.size());
  // Each entry's start is the running line count: chunks of 3 and 5 lines start at 0 and 3, and
  // size_ ends at 8.
  for (ChunkPtr& c : chunks) {
    const std::size_t n = c->size();
    out.chunks_.push_back(Entry{std::move(c), out.size_});
    out.size_ += n;
  }
  packer_ = ChunkPacker();
  return out;
}

Lines::Iterator& Lines::Iterator::operator++() {
  if (++j_ == lines_->chunks_[c_].chunk->size()) {
    ++c_;
    j_ = 0;
  }
  return *this;
}

Lines::Lines(std::initializer_list<std::string_view> lines) { *this = of(lines); }

std::size_t Lines::chunk_of(std::size_t i) const {
  // Finds the first chunk that starts after i; the one before it holds i. With starts 0, 3 and 8
  // and i = 3, `after` is entry 2, so the result is chunk 1. There must be at least one chunk.
  const auto after = std::upper_bound(chunks_.begin(), chunks_.end(), i,
                                      [](std::size_t line, const Entry& e) { return line < e.start; });
  return static_cast<std::size_t>(after - chunks_.begin()) - 1;
}

LineView Lines::operator[](std::size_t i) const {
  const Entry& e = chunks_[chunk_of(i)];
  return e.chunk->line(i - e.start);
}

void Lines::set(std::size_t i, std::string_view text) {
  const std::size_t c = chunk_of(i);
  const LineView line(text);
  splice(c, i - chunks_[c].start, 1, {&line, 1});
}

void Lines::set_line(std::size_t i, const OwnedLine& line) {
  const std::size_t c = chunk_of(i);
  const LineView view = line.view();
  splice(c, i - chunks_[c].start, 1, {&view, 1});
}

void Lines::insert(std::size_t i, std::string_view text) {
  // An empty list has no chunk to splice into, so the first chunk is built here. Otherwise an i
  // equal to size() lands at the end of the last chunk and appends.
  if (chunks_.empty()) {
    ChunkPacker p;
    p.add(LineView(text));
    chunks_.push_back(Entry{std::move(p.finish().front()), 0});
    size_ = 1;
    return;
  }
  const std::size_t c = chunk_of(i);
  const LineView line(text);
  splice(c, i - chunks_[c].start, 0, {&line, 1});
}

void Lines::erase(std::size_t i) {
  const std::size_t c = chunk_of(i);
  // If this is the chunk's only line, splice drops the chunk and c may then name another chunk, so
  // no merge is tried.
  const bool last_of_chunk = chunks_[c].chunk->size() == 1;
  splice(c, i - chunks_[c].start, 1, {});
  if (!last_of_chunk) merge_small(c);
}

void Lines::replace(std::size_t i, std::size_t from, std::size_t to, std::string_view with) {
  const LineView line = (*this)[i];
  // The parts are views into the chunk that set_line rebuilds, so the new line is assembled before
  // that call.
  const LinePart parts[] = {{line, 0, from}, {LineView(with)}, {line, to}};
  set_line(i, assemble(parts));
}

void Lines::split(std::size_t i, std::size_t at, std::string_view lead) {
  const LineView line = (*this)[i];
  const LinePart left[] = {{line, 0, at}};
  const LinePart right[] = {{LineView(lead)}, {line, at}};
  // Both halves are assembled before the splice replaces the chunk their parts read. The second
  // half starts with `lead`.
  const OwnedLine a = assemble(left);
  const OwnedLine b = assemble(right);
  const LineView both[] = {a.view(), b.view()};
  const std::size_t c = chunk_of(i);
  splice(c, i - chunks_[c].start, 1, both);
}

void Lines::join(std::size_t i) {
  const LinePart parts[] = {{(*this)[i]}, {(*this)[i + 1]}};
  // Built before erase, which may rebuild the chunk both views point into. Erasing i + 1 first
  // leaves line i at index i.
  const OwnedLine joined = assemble(parts);
  erase(i + 1);
  set_line(i, joined);
}

void Lines::splice(std::size_t c, std::size_t j, std::size_t removed, std::span<const LineView> inserted) {
  const ChunkPtr keep = chunks_[c].chunk;  // the inserted lines may be views into it
  const Chunk& old = *keep;
  const std::size_t n = old.size();
  const std::size_t lines = n - removed + inserted.size();
  std::vector<ChunkPtr> pieces;
  if (lines > 0) {
    // The old bytes minus the span of the removed lines, plus the inserted lines' sizes. When no
    // line is left, `pieces` stays empty and replace_chunks removes the chunk.
    std::size_t bytes = old.bytes.size() - (old.begin_of(j + removed) - old.begin_of(j));
    for (const LineView& l : inserted) bytes += l.size();
    pieces = pack_edited(lines, bytes, [&](ChunkPacker& p) {
      // A long line that stays keeps its chunk.
      const auto add_old = [&](std::size_t k) { old.is_long() ? p.add_chunk(keep) : p.add(old.line(k)); };
      for (std::size_t k = 0; k < j; ++k) add_old(k);
      for (const LineView& l : inserted) p.add(l);
      for (std::size_t k = j + removed; k < n; ++k) add_old(k);
    });
  }
  replace_chunks(c, 1, std::move(pieces));
}

// Keeps erasures from leaving many tiny chunks behind, which would make the pointer list long.
void Lines::merge_small(std::size_t c) {
  // Only a chunk under a quarter of CHUNK_LINES is merged, and the next chunk is tried before the
  // previous one. The combined size must stay within CHUNK_LINES and MAX_CHUNK_BYTES, so
  // pack_edited makes a single chunk of them.
  if (c >= chunks_.size() || chunks_[c].chunk->size() >= CHUNK_LINES / 4) return;
  for (const std::size_t other : {c + 1, c - 1}) {  // c - 1 wraps past the end when c is 0
    if (other >= chunks_.size()) continue;
    const std::size_t first = std::min(c, other);
    const Chunk& a = *chunks_[first].chunk;
    const Chunk& b = *chunks_[first + 1].chunk;
    // Long chunks hold pieces, not packed lines, and are never merged.
    if (a.is_long() || b.is_long()) continue;
    const std::size_t lines = a.size() + b.size();
    const std::size_t bytes = a.bytes.size() + b.bytes.size();
    if (lines > CHUNK_LINES || bytes > MAX_CHUNK_BYTES) continue;
    replace_chunks(first, 2, pack_edited(lines, bytes, [&](ChunkPacker& p) {
                     for (std::size_t k = 0; k < a.size(); ++k) p.add(a.line(k));
                     for (std::size_t k = 0; k < b.size(); ++k) p.add(b.line(k));
                   }));
    return;
  }
}

// Puts `with` in place of `count` chunks from `c` and renumbers the chunks from there on.
void Lines::replace_chunks(std::size_t c, std::size_t count, std::vector<ChunkPtr> with) {
  const auto at = chunks_.begin() + static_cast<std::ptrdiff_t>(c);
  const std::size_t start = chunks_[c].start;
  const std::size_t common = std::min(count, with.size());
  // Entries are reused in place, then the surplus is erased or the extra entries inserted. An
  // empty `with` with count 1 removes the chunk.
  for (std::size_t k = 0; k < common; ++k) chunks_[c + k].chunk = std::move(with[k]);
  if (count > common) {
    chunks_.erase(at + static_cast<std::ptrdiff_t>(common), at + static_cast<std::ptrdiff_t>(count));
  } else {
    std::vector<Entry> extra;
    for (std::size_t k = common; k < with.size(); ++k) extra.push_back(Entry{std::move(with[k]), 0});
    chunks_.insert(at + static_cast<std::ptrdiff_t>(common), std::make_move_iterator(extra.begin()),
                   std::make_move_iterator(extra.end()));
  }
  // Renumbers from c's old start; the running total after the last chunk is the new line count.
  std::size_t next = start;
  for (std::size_t k = c; k < chunks_.size(); ++k) {
    chunks_[k].start = next;
    next += chunks_[k].chunk->size();
  }
  size_ = next;
}

bool operator==(const Lines& a, const Lines& b) {
  if (a.size() != b.size()) return false;
  auto i = a.begin();
  for (auto j = b.begin(); j != b.end(); ++i, ++j) {
    if (*i != *j) return false;
  }
  return true;
}

bool operator==(const Lines& a, const std::vector<std::string>& b) {
  return a.size() == b.size() && std::equal(b.begin(), b.end(), a.begin());
}

}  // namespace text
