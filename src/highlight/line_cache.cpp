// Finding the checkpoints that still hold for a document and resuming the parse from them.
#include "highlight/line_cache.hpp"

#include <algorithm>

#include "highlight/line_highlighter.hpp"

namespace highlight {
namespace {

std::size_t seen_end(const SeenLines& seen, std::size_t c) {
  return c + 1 < seen.starts.size() ? seen.starts[c + 1] : seen.size;
}

std::size_t chunk_end(const text::Lines& lines, std::size_t c) {
  return c + 1 < lines.chunk_count() ? lines.chunk_start(c + 1) : lines.size();
}

// Sharing the owner with a chunk that `lines` holds alive means being that very chunk: a weak
// pointer keeps its control block, so a block is never reused while one points at it. Unlike
// locking the weak pointer, this reads no chunk and writes nothing.
bool same_owner(const std::weak_ptr<const text::Chunk>& seen, const text::ChunkPtr& now) {
  return !seen.owner_before(now) && !now.owner_before(seen);
}

// A line over the engine's limit fails there and leaves the state as it was, so it is not copied out
// to be refused; any other line held in pieces is joined for the engine. `out` null only parses.
bool parse_line(LineHighlighter& lh, const text::LineView& line, std::vector<StyledSpan>* out, std::string& scratch) {
  if (line.size() > engine::MAX_LINE_BYTES) return false;
  const std::string_view text = line.contiguous(scratch);
  return out ? lh.highlight(text, *out) : lh.advance(text);
}

// What parsing a line costs, in bytes: its own (none when the engine refuses it) and LINE_COST.
std::size_t parse_cost(const text::LineView& line) {
  return line.size() <= engine::MAX_LINE_BYTES ? line.size() + LINE_COST : 0;
}

// Whether parsing lines [from, to) costs at most `budget`.
bool within(const text::Lines& lines, std::size_t from, std::size_t to, std::size_t budget) {
  std::size_t cost = 0;
  for (std::size_t i = from; i < to; ++i) {
    cost += parse_cost(lines[i]);
    if (cost > budget) return false;
  }
  return true;
}

// Keeps `state` as the checkpoint before line i when i is the next line that gets one.
void add_checkpoint(DocumentSlot& slot, std::size_t i, const engine::ParseState& state) {
  if (i % CHECKPOINT_LINES == 0 && i / CHECKPOINT_LINES == slot.states.size()) slot.states.push_back(state);
}

// The slot's line highlighter, made on first use; a new slot's first checkpoint is its fresh state.
LineHighlighter& highlighter_of(DocumentSlot& slot, const engine::SyntaxSet& set, std::size_t grammar,
                                const engine::Theme& theme) {
  if (!slot.highlighter) slot.highlighter = std::make_unique<LineHighlighter>(set, grammar, theme);
  if (slot.states.empty()) slot.states.push_back(slot.highlighter->state());
  return *slot.highlighter;
}

}  // namespace

void remember(SeenLines& seen, const text::Lines& lines, std::size_t hold_from, std::size_t hold_to) {
  // Updated in place: an entry that already names the same chunk is left alone, because copying a
  // weak pointer writes to the chunk's control block, and a frame should not touch every chunk of
  // a big document.
  const std::size_t count = lines.chunk_count();
  seen.size = lines.size();
  seen.chunks.resize(count);
  seen.starts.resize(count);
  seen.held.clear();
  for (std::size_t c = 0; c < count; ++c) {
    const text::ChunkPtr& chunk = lines.chunk(c);
    if (!same_owner(seen.chunks[c], chunk)) seen.chunks[c] = chunk;
    const std::size_t begin = lines.chunk_start(c);
    seen.starts[c] = begin;
    if (begin < hold_to && hold_from < chunk_end(lines, c)) seen.held.push_back(chunk);
  }
}

std::size_t common_prefix(const SeenLines& seen, const text::Lines& lines) {
  const std::size_t n = std::min(seen.size, lines.size());
  std::size_t i = 0;
  std::size_t a = 0;  // chunk of line i in `seen`
  std::size_t b = 0;  // chunk of line i in `lines`
  // Only the lists of chunk pointers and starts are read until two chunks differ: the chunks
  // themselves lie all over memory.
  while (i < n) {
    while (seen_end(seen, a) <= i) ++a;
    while (chunk_end(lines, b) <= i) ++b;
    std::size_t ja = i - seen.starts[a];
    std::size_t jb = i - lines.chunk_start(b);
    if (ja == jb && same_owner(seen.chunks[a], lines.chunk(b))) {
      i = std::min(seen_end(seen, a), n);
      continue;
    }
    const std::shared_ptr<const text::Chunk> old = seen.chunks[a].lock();
    if (!old) return i;
    const text::Chunk& now = *lines.chunk(b);
    // Compare the rest of this pair of chunks line by line.
    const std::size_t stop = std::min({n, i + old->size() - ja, i + now.size() - jb});
    for (; i < stop; ++i, ++ja, ++jb) {
      if (old->line(ja) != now.line(jb)) return i;
    }
  }
  return n;
}

bool same_last_line(const SeenLines& seen, const text::Lines& lines) {
  if (seen.size == 0 || lines.empty()) return false;
  const std::shared_ptr<const text::Chunk> last = seen.chunks.back().lock();
  return last && last->line(last->size() - 1) == lines[lines.size() - 1];
}

DocumentSlot& LineCache::slot_for(std::size_t grammar, const text::Lines& lines, std::size_t& prefix) {
  DocumentSlot* best = nullptr;
  prefix = 0;
  for (DocumentSlot& s : slots_) {
    if (s.grammar != grammar) continue;
    const std::size_t p = common_prefix(s.seen, lines);
    if (p == 0 && !same_last_line(s.seen, lines)) continue;
    if (!best || p > prefix || (p == prefix && s.used > best->used)) {
      best = &s;
      prefix = p;
    }
  }
  if (!best) {
    prefix = 0;
    if (slots_.size() < CACHE_SLOTS) {
      best = &slots_.emplace_back();
    } else {
      // A slot with no checkpoint past line 0 costs nothing to lose; else the least recent one.
      best = &*std::min_element(slots_.begin(), slots_.end(), [](const DocumentSlot& x, const DocumentSlot& y) {
        const bool x_empty = x.states.size() <= 1;
        const bool y_empty = y.states.size() <= 1;
        return x_empty != y_empty ? x_empty : x.used < y.used;
      });
    }
    *best = DocumentSlot{};
    best->grammar = grammar;
  }
  best->used = ++clock_;
  return *best;
}

std::vector<SpanList> LineCache::highlight(const engine::SyntaxSet& set, const engine::Theme& theme,
                                           std::size_t grammar, const text::Lines& lines, std::size_t first,
                                           std::size_t end, std::size_t budget) {
  end = std::min(end, lines.size());
  if (first >= end) return {};
  const std::lock_guard lock(mutex_);
  std::size_t prefix = 0;
  DocumentSlot& slot = slot_for(grammar, lines, prefix);

  LineHighlighter& lh = highlighter_of(slot, set, grammar, theme);
  // State k holds while lines [0, k * CHECKPOINT_LINES) are unchanged.
  const std::size_t valid = std::min(slot.states.size(), prefix / CHECKPOINT_LINES + 1);
  slot.states.erase(slot.states.begin() + static_cast<std::ptrdiff_t>(valid), slot.states.end());
  const std::size_t k = std::min(first / CHECKPOINT_LINES, valid - 1);
  const std::size_t start = k * CHECKPOINT_LINES;

  // Up to the window only the state matters.
  const std::size_t window_first = std::max(start, first - std::min(first, CHECKPOINT_LINES));
  // Lines up to the checkpoint before the window count against the budget; the few after it do not,
  // so that once parsing ahead has passed that checkpoint the window is always coloured.
  slot.waiting = SIZE_MAX;
  if (budget != SIZE_MAX && !within(lines, start, window_first - window_first % CHECKPOINT_LINES, budget)) {
    slot.waiting = first;
    slot.window.clear();  // its lines point into chunks no longer held
    remember(slot.seen, lines);
    return std::vector<SpanList>(end - first);
  }
  bool in_sync = false;  // whether the line highlighter is at the state before line i
  std::string scratch;
  if (start < window_first) {
    lh.set_state(slot.states[k]);
    in_sync = true;
    for (std::size_t i = start; i < window_first; ++i) {
      add_checkpoint(slot, i, lh.state());
      parse_line(lh, lines[i], nullptr, scratch);
    }
  }
  const engine::ParseState before_window = in_sync ? lh.state() : slot.states[k];

  // In the window, lines equal in text and state before to the last window's reuse its pieces.
  // The state before a line is the previous line's state after, read in place (no copies); a
  // line that follows the line it followed last time, both reused, needs no state comparison.
  std::vector<WindowLine> window = std::move(slot.spare);
  window.clear();
  window.reserve(end - window_first);
  std::vector<SpanList> out;
  out.reserve(end - first);
  const engine::ParseState* state = &before_window;
  std::size_t c = lines.chunk_of(window_first);
  std::size_t last_reused = SIZE_MAX;  // index in the old window of the line reused just before
  for (std::size_t i = window_first; i < end; ++i) {
    add_checkpoint(slot, i, *state);
    while (chunk_end(lines, c) <= i) ++c;
    const text::Chunk* chunk = lines.chunk(c).get();
    const std::size_t j = i - lines.chunk_start(c);
    const text::LineView text = chunk->line(j);
    const std::size_t w = i - slot.window_first;
    WindowLine* old = i >= slot.window_first && w < slot.window.size() ? &slot.window[w] : nullptr;
    const bool same_text = old && ((old->chunk == chunk && old->index == j) || old->chunk->line(old->index) == text);
    const bool same_before = old && ((w > 0 && last_reused == w - 1) || old->before == *state);
    if (same_text && same_before) {
      window.push_back(std::move(*old));
      last_reused = w;
      in_sync = false;
    } else {
      if (!in_sync) lh.set_state(*state);
      auto spans = std::make_shared<std::vector<StyledSpan>>();
      parse_line(lh, text, spans.get(), scratch);
      window.push_back(WindowLine{chunk, j, *state, lh.state(), std::move(spans)});
      last_reused = SIZE_MAX;
      in_sync = true;
    }
    WindowLine& line = window.back();
    line.chunk = chunk;  // the chunk that stays held
    line.index = j;
    state = &line.after;
    if (i >= first) out.push_back(line.spans);
  }
  slot.window_first = window_first;
  slot.spare = std::move(slot.window);
  slot.window = std::move(window);
  // From the checkpoint before the window, so that an edit in the window still finds it.
  remember(slot.seen, lines, window_first - window_first % CHECKPOINT_LINES, end);
  return out;
}

WarmResult LineCache::warm(const engine::SyntaxSet& set, const engine::Theme& theme, std::size_t grammar,
                           const text::Lines& lines, std::size_t budget) {
  const std::lock_guard lock(mutex_);
  const auto last = std::max_element(slots_.begin(), slots_.end(),
                                     [](const DocumentSlot& a, const DocumentSlot& b) { return a.used < b.used; });
  if (last == slots_.end() || last->grammar != grammar || last->states.empty()) return {};
  DocumentSlot& slot = *last;
  // The checkpoints hold for the lines the slot saw; others may differ anywhere.
  if (slot.seen.size != lines.size() || common_prefix(slot.seen, lines) != lines.size()) return {};
  const auto result = [&slot, &lines] {
    const std::size_t reached = (slot.states.size() - 1) * CHECKPOINT_LINES;
    const bool ready = slot.waiting != SIZE_MAX && reached + CHECKPOINT_LINES > slot.waiting;
    if (ready) slot.waiting = SIZE_MAX;
    return WarmResult{reached + CHECKPOINT_LINES < lines.size(), ready};
  };
  const std::size_t start = (slot.states.size() - 1) * CHECKPOINT_LINES;
  if (start + CHECKPOINT_LINES >= lines.size()) return result();
  LineHighlighter& lh = highlighter_of(slot, set, grammar, theme);
  lh.set_state(slot.states.back());
  // Whole checkpoint spans, at least one, so the next slice starts where this one stopped.
  std::string scratch;
  std::size_t cost = 0;
  std::size_t i = start;
  for (; i < lines.size() && !(i % CHECKPOINT_LINES == 0 && i > start && cost >= budget); ++i) {
    add_checkpoint(slot, i, lh.state());
    const text::LineView line = lines[i];
    parse_line(lh, line, nullptr, scratch);
    cost += parse_cost(line);
  }
  if (i < lines.size()) add_checkpoint(slot, i, lh.state());
  return result();
}

}  // namespace highlight
