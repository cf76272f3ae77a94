// Resumable highlighting of a document's lines: the parse state at every CHECKPOINT_LINES-th line
// boundary is kept from earlier calls, so a call parses only from the last checkpoint before the
// first line it needs. A checkpoint is used only when every line before it is equal, by content,
// to the lines it was computed from; the results are therefore exactly those of a parse from
// line 0 with fresh state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "highlight/engine/parse_state.hpp"
#include "highlight/engine/syntax_set.hpp"
#include "highlight/engine/theme.hpp"
#include "highlight/line_highlighter.hpp"
#include "highlight/styled_span.hpp"
#include "text/lines.hpp"

namespace highlight {

// Lines between checkpoints: a call parses at most this many lines before its first one (about
// 8 us a line of C), and 8 MiB of C keeps 8 000 states.
inline constexpr std::size_t CHECKPOINT_LINES = 32;
// What parsing a line costs besides its bytes, counted as bytes, for the budgets below: a
// document of short or empty lines is not parsed at the speed of its bytes.
inline constexpr std::size_t LINE_COST = 64;
// Documents remembered at once (the most recently highlighted ones), so switching tabs does not
// throw away each other's checkpoints.
inline constexpr std::size_t CACHE_SLOTS = 4;

// The chunk structure of the lines a slot last saw. The chunks are held weakly, so the cache never
// keeps a closed document alive; a chunk that is gone simply ends what can be trusted. Only the
// chunks around the window are held, because typing replaces the chunk under the cursor without
// anything else keeping the old one, and its lines are needed to trust the checkpoints in it.
struct SeenLines {
  std::vector<std::weak_ptr<const text::Chunk>> chunks;
  std::vector<std::size_t> starts;  // first line of each chunk
  std::size_t size = 0;
  std::vector<text::ChunkPtr> held;
};

// Makes `seen` describe `lines`, holding the chunks that overlap lines [hold_from, hold_to).
void remember(SeenLines& seen, const text::Lines& lines, std::size_t hold_from = 0, std::size_t hold_to = 0);
// How many leading lines of `lines` equal those seen (a chunk still alive at the same place is
// equal without looking; other lines are compared by content).
std::size_t common_prefix(const SeenLines& seen, const text::Lines& lines);
// Whether the last line of `lines` equals the last one seen: tells an edited document (still
// ending the same way) from another document.
bool same_last_line(const SeenLines& seen, const text::Lines& lines);

// The pieces of one line, shared between the cache and its callers: a frame copies no text.
using SpanList = std::shared_ptr<const std::vector<StyledSpan>>;

// A line of the last window highlighted. Its pieces depend only on the state before it and its
// text, so they are reused wherever both are equal again: a frame that only moves the cursor
// parses nothing, and typing in a line reparses that line and the ones whose state it changed.
// The text is not copied: it is line `index` of `chunk`, which the slot's `seen.held` keeps
// alive until the next call, so the same chunk and index mean the same text.
struct WindowLine {
  const text::Chunk* chunk = nullptr;
  std::size_t index = 0;
  engine::ParseState before;
  engine::ParseState after;
  SpanList spans;
};

struct DocumentSlot {
  std::size_t grammar = 0;
  // Kept for the slot's grammar, so that its interned scope stacks and their resolved styles
  // outlive a call; its parse state is set from a checkpoint or a window line before each use.
  std::unique_ptr<LineHighlighter> highlighter;
  SeenLines seen;
  // states[k]: the parse state before line k * CHECKPOINT_LINES of the lines seen; states[0] is
  // the fresh state.
  std::vector<engine::ParseState> states;
  // Lines [window_first, window_first + window.size()) of the last call.
  std::size_t window_first = 0;
  std::vector<WindowLine> window;
  std::vector<WindowLine> spare;  // the list before last, reused for its capacity
  std::uint64_t used = 0;
  // The first line the last call could not colour within its budget; none when it coloured all.
  std::size_t waiting = SIZE_MAX;
};

// What one slice of parsing ahead did.
struct WarmResult {
  // More of the document remains to be parsed.
  bool more = false;
  // The last call left lines without colours, and their state is now known: asked again, it
  // colours them.
  bool ready = false;
};

// Shared by all callers of one Highlighter; calls are serialised by a mutex (both programs
// highlight from one thread, so nobody waits in practice).
class LineCache {
 public:
  // The lists of lines [first, end) of `lines` (end clamped to the number of lines), as a parse
  // from line 0 with fresh state gives them. When reaching the lines would mean parsing more than
  // `budget` bytes of the lines above them (LINE_COST more for each line), from the last
  // checkpoint to the one before `first`, nothing is parsed and every list is null instead:
  // parsing ahead gets there later.
  std::vector<SpanList> highlight(const engine::SyntaxSet& set, const engine::Theme& theme, std::size_t grammar,
                                  const text::Lines& lines, std::size_t first, std::size_t end,
                                  std::size_t budget = SIZE_MAX);
  // Extends the checkpoints of the document last highlighted by whole spans of CHECKPOINT_LINES
  // until the lines parsed cost `budget` (counted as above), so that a later jump further down
  // parses little. Works only when `lines` are exactly the lines of that
  // last call, which the checkpoints are checked against.
  WarmResult warm(const engine::SyntaxSet& set, const engine::Theme& theme, std::size_t grammar,
                  const text::Lines& lines, std::size_t budget);

 private:
  // The slot that best matches the lines, or a new or least recently used one.
  DocumentSlot& slot_for(std::size_t grammar, const text::Lines& lines, std::size_t& prefix);

  std::mutex mutex_;
  std::vector<DocumentSlot> slots_;
  std::uint64_t clock_ = 0;
};

}  // namespace highlight
