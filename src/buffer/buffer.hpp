// The terminal editor's document: lines of UTF-8 text, the cursor and scroll position, a modified
// flag and whole-document snapshot undo. The snapshots share the lines' unchanged chunks with the
// buffer and with each other, so a step costs memory for what it changed. Columns count characters
// (Unicode scalar values); byte offsets exist only inside the operations that edit a line.
#pragma once

#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "buffer/snapshot.hpp"
#include "text/io_error.hpp"
#include "text/lines.hpp"
#include "text/paths.hpp"

namespace buffer {

// Undo and redo states kept together at most.
inline constexpr std::size_t MAX_UNDO_STEPS = 300;

struct Buffer {
  // Never empty; no line holds its line end.
  text::Lines lines;
  // Oldest first. Both stacks together hold at most MAX_UNDO_STEPS.
  std::vector<Snapshot> undo_stack;
  // The most recently undone last; empty while a typing run is open.
  std::vector<Snapshot> redo_stack;
  // Exactly as passed to `from_path`.
  std::optional<text::Path> path;
  std::size_t cursor_row = 0;
  // Characters before the cursor; at most the character count of the cursor line.
  std::size_t cursor_col = 0;
  std::size_t scroll_row = 0;
  std::size_t scroll_col = 0;
  bool modified = false;
  // The newest undo step was opened by a typed character, and further typed characters join it.
  bool typing_run = false;

  // Reads a UTF-8 text file. LF ends a line, with at most one CR before it; a final LF adds no line.
  static std::expected<Buffer, text::IoError> from_path(const text::Path& path);
  // Writes the lines joined by LF plus one final LF to `path`, in place.
  std::expected<void, text::IoError> save();

  void insert_char(char32_t c);
  void insert_str(std::string_view s);
  // A line break that carries the line's indentation over, four spaces more after an opening brace.
  void insert_newline();
  void backspace();
  void delete_forward();
  void move_cursor(std::ptrdiff_t line_delta, std::ptrdiff_t col_delta);
  void document_end();
  bool undo();
  bool redo();

  // The file name, or "Sem título".
  std::string name() const;
  // The path as given, or "Sem título".
  std::string full_path() const;
  // The lower-cased extension of the file name, or "" (the highlighter's grammar hint).
  std::string extension() const;
  // Characters of a line; 0 for a row outside the document.
  std::size_t char_count(std::size_t row) const;
  // The leading spaces and tabs of a line; "" for a row outside the document.
  std::string indent_of(std::size_t row) const;

 private:
  Buffer() = default;

  // Opens an undo step, unless `typed` and a typing run is open (the character joins that step).
  void checkpoint(bool typed);
  Snapshot snapshot() const;
  void restore(Snapshot&& s);
  // Moves the newest state of `from` into the buffer and the buffer's state onto `to`.
  bool step(std::vector<Snapshot>& from, std::vector<Snapshot>& to);
  // Brings a cursor row left outside the document by a caller back onto its last line.
  void clamp_row();
};

}  // namespace buffer
