// Finding the unchanged lines of a text, parsing the changed ones and taking the old lines back
// once the parse state agrees again.
#include "highlight/text_cache.hpp"

#include "highlight/line_index.hpp"

#include <algorithm>
#include <cstring>

namespace highlight {
namespace {

// The last line has no next start, so it ends at the end of the text.
std::size_t line_end(const std::vector<std::size_t>& starts, std::string_view text, std::size_t i) {
  return i + 1 < starts.size() ? starts[i + 1] : text.size();
}

std::string_view line_of(const std::vector<std::size_t>& starts, std::string_view text, std::size_t i) {
  return text.substr(starts[i], line_end(starts, text, i) - starts[i]);
}

}  // namespace

// Each pass records a start and jumps past the next line feed with memchr. The loop stops at the
// end of the text, so a trailing line feed opens no empty line: "a\nb\n" gives {0, 2} and "" gives
// none.
std::vector<std::size_t> line_starts(std::string_view text) {
  std::vector<std::size_t> starts;
  std::size_t pos = 0;
  while (pos < text.size()) {
    starts.push_back(pos);
    const void* lf = std::memchr(text.data() + pos, '\n', text.size() - pos);
    pos = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - text.data()) + 1 : text.size();
  }
  return starts;
}

// The slot of the same grammar whose text shares the most bytes at both ends is chosen. Without
// one, a new slot is added, or the slot with the smallest `used` stamp is reset.
TextSlot& TextCache::slot_for(std::size_t grammar, std::string_view text) {
  TextSlot* best = nullptr;
  std::size_t best_shared = 0;
  for (TextSlot& s : slots_) {
    if (s.grammar != grammar) continue;
    const SharedBytes shared = shared_bytes(s.text, text);
    if (!best || shared.prefix + shared.suffix > best_shared) {
      best = &s;
      best_shared = shared.prefix + shared.suffix;
    }
  }
  // An empty text keeps any slot of its grammar even though it shares nothing.
  if (!best || (best_shared == 0 && !text.empty())) {
    if (slots_.size() < TEXT_SLOTS) {
      best = &slots_.emplace_back();
    } else {
      best = &*std::min_element(slots_.begin(), slots_.end(),
                                [](const TextSlot& a, const TextSlot& b) { return a.used < b.used; });
    }
    *best = TextSlot{};
    best->grammar = grammar;
  }
  best->used = ++clock_;
  return *best;
}

std::vector<StyledSpan> TextCache::highlight(const engine::SyntaxSet& set, const engine::Theme& theme,
                                             std::size_t grammar, std::string_view text) {
  const std::lock_guard lock(mutex_);
  TextSlot& slot = slot_for(grammar, text);
  if (!slot.highlighter) slot.highlighter = std::make_unique<LineHighlighter>(set, grammar, theme);
  LineHighlighter& lh = *slot.highlighter;
  if (slot.checkpoints.empty()) slot.checkpoints.push_back(TextCheckpoint{0, lh.state()});

  // `old_text` and `old_starts` view the slot's own members, so the slot is overwritten only at
  // the end.
  const std::string_view old_text = slot.text;
  const std::vector<std::size_t>& old_starts = slot.starts;
  std::vector<std::size_t> starts = line_starts(text);
  const SharedBytes shared = shared_bytes(old_text, text);

  // Lines [0, same) are equal in both texts (line feed included).
  std::size_t same = 0;
  while (same < old_starts.size() && same < starts.size() && line_end(old_starts, old_text, same) <= shared.prefix &&
         line_end(starts, text, same) <= shared.prefix) {
    ++same;
  }
  // Old lines from `old_tail` on equal the new lines from `new_tail` on: lines whose line feed
  // before them also lies in the equal end.
  std::size_t old_tail = old_starts.size();
  if (shared.suffix > 0) {
    // Old lines starting at or after `from` have their preceding line feed inside the equal end.
    // With the example, the suffix is 2, so `from` is 5, `old_tail` is 2, and no tail line is
    // shared.
    const std::size_t from = old_text.size() - shared.suffix + 1;
    old_tail = static_cast<std::size_t>(std::lower_bound(old_starts.begin(), old_starts.end(), from) - old_starts.begin());
  }
  // The shared tail holds as many lines in the new text as in the old.
  const std::size_t new_tail = starts.size() - (old_starts.size() - old_tail);

  // Resume from the last checkpoint at or before the first changed line.
  std::vector<TextCheckpoint> checkpoints;
  std::size_t c = 0;
  while (c + 1 < slot.checkpoints.size() && slot.checkpoints[c + 1].line <= same) ++c;
  for (std::size_t k = 0; k <= c; ++k) checkpoints.push_back(std::move(slot.checkpoints[k]));
  lh.set_state(checkpoints.back().state);

  std::vector<std::vector<StyledSpan>> lines(starts.size());
  for (std::size_t i = 0; i < same; ++i) lines[i] = std::move(slot.lines[i]);
  // Lines between the checkpoint and `same` are reused, so they are only advanced through to
  // rebuild the state before line `same`.
  for (std::size_t i = checkpoints.back().line; i < same; ++i) lh.advance(line_of(starts, text, i));

  std::size_t next_old = c + 1;  // the first old checkpoint not yet passed
  std::size_t i = same;
  for (; i < starts.size(); ++i) {
    if (i >= new_tail) {
      // The old checkpoint at the corresponding line, if any, tells whether the rest is as before.
      const std::size_t j = i - new_tail + old_tail;
      while (next_old < slot.checkpoints.size() && slot.checkpoints[next_old].line < j) ++next_old;
      // Stopping here requires an old checkpoint exactly at the matching old line `j` with an
      // equal state.
      if (next_old < slot.checkpoints.size() && slot.checkpoints[next_old].line == j &&
          slot.checkpoints[next_old].state == lh.state()) {
        break;
      }
    }
    // A new checkpoint is added once CHECKPOINT_LINES lines have passed since the last one kept.
    if (i - checkpoints.back().line >= CHECKPOINT_LINES) checkpoints.push_back(TextCheckpoint{i, lh.state()});
    lh.highlight(line_of(starts, text, i), lines[i]);
  }
  if (i < starts.size()) {
    const std::size_t j = i - new_tail + old_tail;
    // The old lines from `j` are moved to `i` onward, and the remaining old checkpoints shift by
    // `i - j` lines.
    for (std::size_t k = i; k < starts.size(); ++k) lines[k] = std::move(slot.lines[k - i + j]);
    for (std::size_t k = next_old; k < slot.checkpoints.size(); ++k) {
      checkpoints.push_back(TextCheckpoint{slot.checkpoints[k].line - j + i, std::move(slot.checkpoints[k].state)});
    }
  }

  std::size_t count = 0;
  for (const auto& line : lines) count += line.size();
  std::vector<StyledSpan> out;
  out.reserve(count);
  for (const auto& line : lines) out.insert(out.end(), line.begin(), line.end());

  // The slot keeps this text, its lines and its checkpoints for the next call's comparison.
  slot.text.assign(text);
  slot.starts = std::move(starts);
  slot.lines = std::move(lines);
  slot.checkpoints = std::move(checkpoints);
  return out;
}

}  // namespace highlight
