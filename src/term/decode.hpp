// The key decoder: a pure function from the bytes an xterm-compatible terminal sends to key events.
//
//   bytes                      key
//   0x00                       Null
//   0x01-0x1A                  Ctrl + a-z, except 0x08 Backspace, 0x09 Tab, 0x0D Enter
//   0x1C-0x1F                  Ctrl + 4-7
//   0x7F                       Backspace
//   ESC alone                  Esc (see `complete` below)
//   ESC ESC ...                Esc, then the second ESC starts a key of its own
//   ESC x                      x with Alt (x any other key above, or a character)
//   ESC [ ... final, ESC O x   cursor, editing and function keys; "ESC [ 1 ; m A" and
//                              "ESC [ n ; m ~" carry modifiers m = 1 + Shift(1) + Alt(2) + Control(4)
//   UTF-8                      the character; A-Z also carry Shift
//
// Sequences the program never asks for (mouse, paste, focus) and unknown ones yield nothing; bytes
// that are not UTF-8 yield nothing. Every call consumes at least one byte per step, so it always ends.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "term/event.hpp"

namespace term {

// Decodes the keys in `bytes`, appends them to `out` and returns how many bytes were used.
// With `complete` false, an unfinished sequence at the end (a lone ESC, half a CSI, part of a UTF-8
// character) is left unused so the caller can wait for the rest. With `complete` true nothing more
// is coming: a lone ESC is Esc, "ESC [" and "ESC O" are Alt+[ and Alt+O, any other unfinished
// sequence is dropped, and all bytes are used.
std::size_t decode(std::string_view bytes, bool complete, std::vector<KeyEvent>& out);

// The same, for tests: every key of bytes that are complete.
std::vector<KeyEvent> decode_all(std::string_view bytes);

}  // namespace term
