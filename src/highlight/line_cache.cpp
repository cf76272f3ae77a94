// Finding the checkpoints that still hold for a document and resuming the parse from them.
#include "highlight/line_cache.hpp"

#include <algorithm>

#include "highlight/line_highlighter.hpp"

namespace highlight {
namespace {

std::size_t seen_end(const SeenLines& seen, std::size_t c) {
  return c + 1 < seen.starts.size() ? seen.starts[c + 1] : seen.size;
}

}  // namespace

SeenLines remember(const text::Lines& lines, std::size_t hold_from, std::size_t hold_to) {
  SeenLines seen;
  seen.size = lines.size();
  seen.chunks.reserve(lines.chunk_count());
  seen.starts.reserve(lines.chunk_count());
  for (std::size_t c = 0; c < lines.chunk_count(); ++c) {
    seen.chunks.emplace_back(lines.chunk(c));
    seen.starts.push_back(lines.chunk_start(c));
    const std::size_t begin = lines.chunk_start(c);
    if (begin < hold_to && hold_from < begin + lines.chunk(c)->size()) seen.held.push_back(lines.chunk(c));
  }
  return seen;
}

std::size_t common_prefix(const SeenLines& seen, const text::Lines& lines) {
  const std::size_t n = std::min(seen.size, lines.size());
  std::size_t i = 0;
  std::size_t a = 0;  // chunk of line i in `seen`
  std::size_t b = 0;  // chunk of line i in `lines`
  while (i < n) {
    while (seen_end(seen, a) <= i) ++a;
    while (lines.chunk_start(b) + lines.chunk(b)->size() <= i) ++b;
    const std::shared_ptr<const text::Chunk> old = seen.chunks[a].lock();
    if (!old) return i;
    const text::Chunk& now = *lines.chunk(b);
    std::size_t ja = i - seen.starts[a];
    std::size_t jb = i - lines.chunk_start(b);
    if (old.get() == &now && ja == jb) {
      i = std::min(seen_end(seen, a), n);
      continue;
    }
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

std::vector<std::vector<StyledSpan>> LineCache::highlight(const engine::SyntaxSet& set,
                                                          const engine::Theme& theme, std::size_t grammar,
                                                          const text::Lines& lines, std::size_t first,
                                                          std::size_t end) {
  end = std::min(end, lines.size());
  if (first >= end) return {};
  const std::lock_guard lock(mutex_);
  std::size_t prefix = 0;
  DocumentSlot& slot = slot_for(grammar, lines, prefix);

  LineHighlighter lh(set, grammar, theme);
  if (slot.states.empty()) slot.states.push_back(lh.state());
  // State k holds while lines [0, k * CHECKPOINT_LINES) are unchanged.
  const std::size_t valid = std::min(slot.states.size(), prefix / CHECKPOINT_LINES + 1);
  slot.states.erase(slot.states.begin() + static_cast<std::ptrdiff_t>(valid), slot.states.end());
  const std::size_t k = std::min(first / CHECKPOINT_LINES, valid - 1);
  if (k > 0) lh.set_state(slot.states[k]);

  std::vector<std::vector<StyledSpan>> out(end - first);
  const std::size_t start = k * CHECKPOINT_LINES;
  auto checkpoint = [&slot](std::size_t i, const engine::ParseState& state) {
    if (i % CHECKPOINT_LINES == 0 && i / CHECKPOINT_LINES == slot.states.size()) slot.states.push_back(state);
  };
  // Up to the window only the state matters.
  const std::size_t window_first = std::max(start, first - std::min(first, CHECKPOINT_LINES));
  for (std::size_t i = start; i < window_first; ++i) {
    checkpoint(i, lh.state());
    lh.advance(lines[i]);
  }
  // In the window, lines equal in text and state before to the last window's reuse its pieces.
  std::vector<WindowLine> window;
  window.reserve(end - window_first);
  engine::ParseState state = lh.state();
  bool in_sync = true;  // whether the line highlighter is at `state`
  for (std::size_t i = window_first; i < end; ++i) {
    checkpoint(i, state);
    const std::string_view text = lines[i];
    const std::size_t w = i - slot.window_first;
    if (i >= slot.window_first && w < slot.window.size() && slot.window[w].text == text &&
        slot.window[w].before == state) {
      window.push_back(std::move(slot.window[w]));
      in_sync = false;
    } else {
      if (!in_sync) lh.set_state(state);
      in_sync = true;
      WindowLine line{std::string(text), state, {}, {}};
      lh.highlight(text, line.spans);
      line.after = lh.state();
      window.push_back(std::move(line));
    }
    state = window.back().after;
    if (i >= first) out[i - first] = window.back().spans;
  }
  slot.window_first = window_first;
  slot.window = std::move(window);
  // From the checkpoint before the window, so that an edit in the window still finds it.
  slot.seen = remember(lines, window_first - window_first % CHECKPOINT_LINES, end);
  return out;
}

}  // namespace highlight
