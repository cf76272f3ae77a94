// Colours of one text that changes by edits, line by line, for a view that shows a few of its lines
// (the graphical editor). Parse states are kept every CHECKPOINT_LINES lines. An edit marks the
// lines it replaced as a changed region; parsing resumes before the region and, past it, stops as
// soon as the state before a line equals the state kept there before the edit, because every line
// from there on to the next region is as it was. The parse runs in slices against a deadline, and a
// line's pieces are given only once the state before it is known, so they are always exactly those
// of a parse of the whole text from the start.
#pragma once

#include <chrono>
#include <cstddef>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "highlight/engine/parse_state.hpp"
#include "highlight/engine/syntax_set.hpp"
#include "highlight/engine/theme.hpp"
#include "highlight/line_highlighter.hpp"
#include "highlight/styled_span.hpp"
#include "highlight/text_cache.hpp"

namespace highlight {

// A text with the start of each of its lines: 0, then the byte after every line feed, so a text of
// n line feeds has n + 1 lines, the last one empty when the text ends with a line feed. A line is
// given to the highlighter with its line feed; the empty last line is not highlighted.
struct IndexedText {
  std::string_view text;
  std::span<const std::size_t> starts;

  std::size_t size() const { return starts.size(); }
  std::string_view line(std::size_t i) const {
    const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
    return text.substr(starts[i], end - starts[i]);
  }
};

// Lines [first, first + removed) of the old text became lines [first, first + inserted).
struct LineEdit {
  std::size_t first = 0;
  std::size_t removed = 0;
  std::size_t inserted = 0;
};

using Deadline = std::chrono::steady_clock::time_point;
inline constexpr Deadline NO_DEADLINE = Deadline::max();
// Lines parsed in every slice before the deadline is looked at (unless they hold more than
// SLICE_MIN_BYTES), so that a short text is coloured at once however slow the first use of a
// grammar is.
inline constexpr std::size_t SLICE_MIN_LINES = 200;
inline constexpr std::size_t SLICE_MIN_BYTES = 16 * 1024;
// Kept states are at most this many lines or (but for one line) bytes apart: colouring a line
// parses at most that much above it, even in minified code of a few long lines.
inline constexpr std::size_t COLOUR_CHECKPOINT_LINES = 32;
inline constexpr std::size_t COLOUR_CHECKPOINT_BYTES = 4096;

// Lines [begin, changed_end) may differ from those the kept states were computed from; the states
// kept at or after changed_end (up to the next region) are the old ones, right once the parse
// agrees with one of them. The last region may be the not yet parsed rest (changed_end UNPARSED).
struct ChangedRegion {
  std::size_t begin = 0;
  std::size_t changed_end = 0;
};
inline constexpr std::size_t UNPARSED = std::numeric_limits<std::size_t>::max();

// A line given out before: its text and the state before it decide whether its pieces still hold.
struct ColouredLine {
  std::size_t line = 0;
  std::string text;
  engine::ParseState before;
  engine::ParseState after;
  std::vector<StyledSpan> spans;
};

class TextColours {
 public:
  TextColours(const engine::SyntaxSet& set, const engine::Theme& theme, std::size_t grammar, std::size_t lines);

  std::size_t grammar() const { return grammar_; }

  // Follows an edit of the text; nothing is parsed now.
  void edit(const LineEdit& edit);
  // Parses on towards the end of `text` until the deadline, after at least `min_lines` steps;
  // returns whether the state before every line is known.
  bool parse(const IndexedText& text, Deadline deadline, std::size_t min_lines = SLICE_MIN_LINES);
  bool complete() const { return regions_.empty(); }
  // Whether the parse has passed line `i`, so that its pieces can be given.
  bool known(std::size_t i) const { return regions_.empty() || i < regions_.front().begin; }
  // The lines a view shows: the parse styles them as it passes them, so that they are not parsed
  // again when they are given out.
  void show(std::size_t first, std::size_t end) {
    view_first_ = first;
    view_end_ = end;
  }
  // The pieces of each of lines [first, end) (each with its line feed) as a parse from the start
  // gives them, or null for a line the parse has not passed yet; valid until the next call.
  // A line the engine fails on has no pieces. Lines given out by the last call are reused where
  // their text and the state before them are unchanged, so an unchanged view parses nothing.
  std::vector<const std::vector<StyledSpan>*> lines(const IndexedText& text, std::size_t first, std::size_t end);

 private:
  std::size_t checkpoint_at_or_before(std::size_t line) const;
  // Parses one line of the first region (or ends it); returns the bytes parsed.
  std::size_t step(const IndexedText& text);
  // Parses line `i` from the parse's state, styling it when it is one of the lines given out.
  void parse_line(const IndexedText& text, std::size_t i);

  std::size_t grammar_;
  std::unique_ptr<LineHighlighter> parser_;   // the slices of the parse
  std::unique_ptr<LineHighlighter> painter_;  // the lines given out
  std::size_t lines_;
  std::vector<TextCheckpoint> checkpoints_;  // ascending lines, the first at line 0
  std::vector<ChangedRegion> regions_;         // ascending and disjoint
  std::size_t at_ = 0;  // `parser_` holds the right state before this line
  bool at_valid_ = true;
  std::vector<ColouredLine> coloured_;  // the lines given out by the last call, ascending
  std::size_t view_first_ = 0;
  std::size_t view_end_ = 0;
};

}  // namespace highlight
