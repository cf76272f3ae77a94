// Recording, merging and applying the widget's undo steps.
#include "gui/widgets/edit_history.hpp"

namespace gui::widgets {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Typing goes on in one step until a word ends: blanks join the word before them, the next word
// starts a new step.
bool joins(const Edit& last, const Edit& next) {
  // Steps of different kinds never merge, and `other` steps do not merge even with each other.
  if (last.kind != next.kind) return false;
  switch (next.kind) {
    case EditKind::typing:
      // Typing merges only when it starts exactly where the last insertion ended and both
      // insertions are non-empty. Example: "foo" then " " joins, because a blank joins the word
      // before it; "foo " then "b" starts a new step.
      return next.removed.empty() && next.pos == last.pos + last.inserted.size() && !last.inserted.empty() &&
             !next.inserted.empty() && !(is_blank(last.inserted.back()) && !is_blank(next.inserted.front()));
    case EditKind::deleting_back:
      // A backspace run moves left, so the new removal must end where the last one began. Example:
      // last pos 5, next removes 1 byte at 4.
      return next.inserted.empty() && last.inserted.empty() && next.pos + next.removed.size() == last.pos;
    case EditKind::deleting_forward:
      // Forward deletes keep removing at the same position, because the text after it shifts left.
      return next.inserted.empty() && last.inserted.empty() && next.pos == last.pos;
    case EditKind::other:
      return false;
  }
  return false;
}

}  // namespace

void EditHistory::record(Edit edit) {
  // Any new step, merged or not, discards the redo list.
  redo.clear();
  if (open && !undo.empty() && joins(undo.back(), edit)) {
    Edit& last = undo.back();
    switch (edit.kind) {
      case EditKind::typing: last.inserted += edit.inserted; break;
      case EditKind::deleting_back:
        // The new bytes lie before the earlier removal, so they are prepended and pos moves back.
        // `before` stays that of the run's first step.
        last.removed.insert(0, edit.removed);
        last.pos = edit.pos;
        break;
      case EditKind::deleting_forward: last.removed += edit.removed; break;
      case EditKind::other: break;
    }
    last.after = edit.after;
    return;
  }
  // At the cap the oldest step is dropped, so undo never holds more than MAX_UNDO_STEPS.
  if (undo.size() >= MAX_UNDO_STEPS) undo.erase(undo.begin());
  // An `other` step closes the run at once, so nothing merges into it.
  open = edit.kind != EditKind::other;
  undo.push_back(std::move(edit));
}

void EditHistory::clear() {
  undo.clear();
  redo.clear();
  open = false;
}

std::optional<Selection> apply(std::string& text, const Edit& edit, bool forwards) {
  const std::string& from = forwards ? edit.removed : edit.inserted;
  const std::string& to = forwards ? edit.inserted : edit.removed;
  // Rejects a step whose pos is past the end, or whose expected bytes are not at pos, leaving the
  // text unchanged.
  if (edit.pos > text.size() || text.compare(edit.pos, from.size(), from) != 0) return std::nullopt;
  text.replace(edit.pos, from.size(), to);
  return forwards ? edit.after : edit.before;
}

}  // namespace gui::widgets
