// Building the stored form of a line out of parts of other lines and new text: short lines become
// one text, long ones a list of pieces in which every piece an edit did not touch stays shared.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "text/line_view.hpp"

namespace text {

// Bytes [from, to) of a line (to is cut at the line's end); both at character boundaries.
struct LinePart {
  LineView line;
  std::size_t from = 0;
  std::size_t to = std::string::npos;
};

// A line that owns its text or its list of pieces.
struct OwnedLine {
  std::string flat;
  PieceList pieces;
  LineView view() const { return pieces.pieces.empty() ? LineView(flat) : LineView(pieces); }
};

// The parts one after the other: flat when at most LONG_LINE_BYTES long, else in pieces.
OwnedLine assemble(std::span<const LinePart> parts);

}  // namespace text
