// Snapshot undo: each step is the whole document, and a run of typed characters is one step. A
// snapshot copies only the pointers to the lines' chunks, which it then shares with the buffer.
#include <algorithm>

#include "buffer/buffer.hpp"

namespace buffer {

Snapshot Buffer::snapshot() const { return Snapshot{lines, cursor_row, cursor_col, modified}; }

void Buffer::checkpoint(bool typed) {
  if (typed && typing_run) return;
  undo_stack.push_back(snapshot());
  if (undo_stack.size() > MAX_UNDO_STEPS) undo_stack.erase(undo_stack.begin());
  redo_stack.clear();
  typing_run = typed;
}

// The snapshot's cursor is pulled in to the restored text, should a caller have left it outside.
void Buffer::restore(Snapshot&& s) {
  lines = std::move(s.lines);
  if (lines.empty()) lines.push_back("");
  cursor_row = std::min(s.cursor_row, lines.size() - 1);
  cursor_col = std::min(s.cursor_col, char_count(cursor_row));
  modified = s.modified;
  typing_run = false;
}

// The current state goes onto `to` by moving, not copying, since the restored one replaces it.
bool Buffer::step(std::vector<Snapshot>& from, std::vector<Snapshot>& to) {
  if (from.empty()) return false;
  Snapshot s = std::move(from.back());
  from.pop_back();
  to.push_back(Snapshot{std::move(lines), cursor_row, cursor_col, modified});
  restore(std::move(s));
  return true;
}

bool Buffer::undo() { return step(undo_stack, redo_stack); }

bool Buffer::redo() { return step(redo_stack, undo_stack); }

}  // namespace buffer
