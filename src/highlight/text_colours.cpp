// Following edits with changed regions, parsing them in slices until the old states agree again,
// and colouring the lines of a view from the nearest kept state.
#include "highlight/text_colours.hpp"

#include <algorithm>

namespace highlight {

namespace {

// Where an old line number lands after the edit; lines inside the replaced ones go to `inside`.
std::size_t moved(std::size_t line, const LineEdit& e, std::size_t inside) {
  if (line == UNPARSED || line <= e.first) return line;
  if (line >= e.first + e.removed) return line - e.removed + e.inserted;
  return inside;
}

// Merges regions whose changed lines meet: the old states between them cannot be trusted.
void merge_overlapping(std::vector<ChangedRegion>& regions) {
  std::vector<ChangedRegion> out;
  for (const ChangedRegion& r : regions) {
    if (!out.empty() && r.begin < out.back().changed_end) {
      out.back().changed_end = std::max(out.back().changed_end, r.changed_end);
    } else {
      out.push_back(r);
    }
  }
  regions = std::move(out);
}

}  // namespace

TextColours::TextColours(const engine::SyntaxSet& set, const engine::Theme& theme, std::size_t grammar,
                         std::size_t lines)
    : grammar_(grammar),
      parser_(std::make_unique<LineHighlighter>(set, grammar, theme)),
      painter_(std::make_unique<LineHighlighter>(set, grammar, theme)),
      lines_(lines) {
  checkpoints_.push_back(TextCheckpoint{0, parser_->state()});
  if (lines_ > 0) regions_.push_back(ChangedRegion{0, UNPARSED});
}

void TextColours::edit(const LineEdit& edit) {
  // An edit that only removes or only adds lines is taken as changing a line beside them too, so
  // that no two kept states land on one line.
  LineEdit e = edit;
  if (e.removed == 0 || e.inserted == 0) {
    if (e.first > 0) --e.first;
    ++e.removed;
    ++e.inserted;
  }
  lines_ = lines_ - e.removed + e.inserted;
  // The state before the first replaced line stays right; the one before the first line after
  // them is kept to be compared with, and those in between are gone.
  std::erase_if(checkpoints_, [&](const TextCheckpoint& c) { return c.line > e.first && c.line < e.first + e.removed; });
  for (TextCheckpoint& c : checkpoints_) c.line = moved(c.line, e, e.first);
  for (ChangedRegion& r : regions_) {
    r.begin = moved(r.begin, e, e.first);
    r.changed_end = moved(r.changed_end, e, e.first + e.inserted);
  }
  const ChangedRegion region{e.first, e.first + e.inserted};
  regions_.insert(std::upper_bound(regions_.begin(), regions_.end(), region,
                                   [](const ChangedRegion& a, const ChangedRegion& b) { return a.begin < b.begin; }),
                  region);
  merge_overlapping(regions_);
  std::erase_if(regions_, [&](const ChangedRegion& r) { return r.begin >= lines_; });
  if (at_ > e.first) at_valid_ = false;

  std::erase_if(coloured_, [&](const ColouredLine& l) { return l.line >= e.first && l.line < e.first + e.removed; });
  for (ColouredLine& l : coloured_) l.line = moved(l.line, e, e.first);
}

std::size_t TextColours::checkpoint_at_or_before(std::size_t line) const {
  const auto it = std::upper_bound(checkpoints_.begin(), checkpoints_.end(), line,
                                   [](std::size_t l, const TextCheckpoint& c) { return l < c.line; });
  return static_cast<std::size_t>(it - checkpoints_.begin()) - 1;  // the first is at line 0
}

void TextColours::parse_line(const IndexedText& text, std::size_t i) {
  const std::string_view line = text.line(i);
  if (line.empty()) return;
  if (i < view_first_ || i >= view_end_) {
    parser_->advance(line);
    return;
  }
  auto shown = std::lower_bound(coloured_.begin(), coloured_.end(), i,
                                [](const ColouredLine& l, std::size_t n) { return l.line < n; });
  if (shown == coloured_.end() || shown->line != i) shown = coloured_.insert(shown, ColouredLine{i, {}, {}, {}, {}});
  ColouredLine& entry = *shown;
  entry.text.assign(line);
  entry.before = parser_->state();
  entry.spans.clear();
  parser_->highlight(line, entry.spans);
  entry.after = parser_->state();
}

// One step of the first region: the parse moves one line on, or the region ends.
std::size_t TextColours::step(const IndexedText& text) {
  ChangedRegion& r = regions_.front();
  const TextCheckpoint& from = checkpoints_[checkpoint_at_or_before(r.begin)];
  if (!at_valid_ || at_ > r.begin || from.line > at_) {
    parser_->set_state(from.state);
    at_ = from.line;
    at_valid_ = true;
  }
  if (at_ < r.begin) {  // lines known before: only their state is needed
    parse_line(text, at_);
    return text.line(at_++).size();
  }
  const std::size_t c = checkpoint_at_or_before(r.begin);
  if (checkpoints_[c].line == r.begin) {
    if (r.begin >= r.changed_end && checkpoints_[c].state == parser_->state()) {
      regions_.erase(regions_.begin());  // as before from here to the next region
      return 0;
    }
    checkpoints_[c].state = parser_->state();
  } else if (r.begin - checkpoints_[c].line >= COLOUR_CHECKPOINT_LINES ||
             text.starts[r.begin] - text.starts[checkpoints_[c].line] >= COLOUR_CHECKPOINT_BYTES) {
    checkpoints_.insert(checkpoints_.begin() + static_cast<std::ptrdiff_t>(c) + 1,
                        TextCheckpoint{r.begin, parser_->state()});
  }
  if (regions_.size() > 1 && regions_[1].begin == r.begin) {  // reached the next region
    regions_[1].changed_end = std::max(regions_[1].changed_end, r.changed_end);
    regions_.erase(regions_.begin());
    return 0;
  }
  parse_line(text, r.begin);
  const std::size_t bytes = text.line(r.begin).size();
  at_ = ++r.begin;
  if (r.begin >= lines_) regions_.erase(regions_.begin());
  return bytes;
}

bool TextColours::parse(const IndexedText& text, Deadline deadline, std::size_t min_lines) {
  std::size_t bytes = 0;
  for (std::size_t n = 0; !regions_.empty(); ++n) {
    if ((n >= min_lines || bytes >= SLICE_MIN_BYTES) && std::chrono::steady_clock::now() >= deadline) break;
    bytes += step(text);
  }
  return complete();
}

std::vector<const std::vector<StyledSpan>*> TextColours::lines(const IndexedText& text, std::size_t first,
                                                              std::size_t end) {
  end = std::min(end, lines_);
  first = std::min(first, end);
  std::vector<const std::vector<StyledSpan>*> out(end - first, nullptr);
  const std::size_t known_end = regions_.empty() ? end : std::min(end, regions_.front().begin);
  if (first >= known_end) return out;

  // From the kept state above the view down to its last known line, reusing what still holds.
  const TextCheckpoint& from = checkpoints_[checkpoint_at_or_before(first)];
  std::vector<ColouredLine> chain;
  chain.reserve(known_end - from.line);
  engine::ParseState state = from.state;
  auto old = coloured_.begin();
  for (std::size_t j = from.line; j < known_end; ++j) {
    const std::string_view line = text.line(j);
    while (old != coloured_.end() && old->line < j) ++old;
    if (old != coloured_.end() && old->line == j && old->text == line && old->before == state) {
      chain.push_back(std::move(*old));
    } else {
      ColouredLine fresh{j, std::string(line), state, {}, {}};
      painter_->set_state(std::move(state));
      if (!line.empty()) painter_->highlight(line, fresh.spans);
      fresh.after = painter_->state();
      chain.push_back(std::move(fresh));
    }
    state = chain.back().after;
  }
  coloured_ = std::move(chain);
  for (std::size_t i = first; i < known_end; ++i) out[i - first] = &coloured_[i - from.line].spans;
  return out;
}

}  // namespace highlight
