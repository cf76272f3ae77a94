// The undo and redo history of the text-editing widget: each step is one replacement in the text
// with the cursor before and after it, so a step costs the bytes it changed, not the document.
// Runs of typing and of deleting merge into one step until the cursor is moved.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace gui::widgets {

// Byte offsets at character boundaries; `cursor` is the end that moves, `anchor` the other one.
struct Selection {
  std::size_t cursor = 0;
  std::size_t anchor = 0;
  friend bool operator==(const Selection&, const Selection&) = default;
};

enum class EditKind { typing, deleting_back, deleting_forward, other };

struct Edit {
  std::size_t pos = 0;
  std::string removed;
  std::string inserted;
  Selection before;
  Selection after;
  EditKind kind = EditKind::other;
};

// Steps kept for undo; older ones are dropped.
inline constexpr std::size_t MAX_UNDO_STEPS = 1000;

struct EditHistory {
  std::vector<Edit> undo;
  std::vector<Edit> redo;
  bool open = false;  // the last step may still take more typing or deleting

  // Adds a step done to the text (merging it into the last one when both belong to one run) and
  // forgets what could be redone.
  void record(Edit edit);
  // The next step starts a new run.
  void seal() { open = false; }
  void clear();
};

// Applies the step to the text forwards (as done) or backwards (undone) and gives the selection
// after it; nothing when the text does not hold what the step expects there.
std::optional<Selection> apply(std::string& text, const Edit& edit, bool forwards);

}  // namespace gui::widgets
