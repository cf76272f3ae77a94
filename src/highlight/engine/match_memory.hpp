// What the parser knows of each pattern's matches on the current line. A search result depends
// only on the pattern, the line, where the search starts and where it must stop, never on the
// context that asked for it; so one memory per pattern serves every context that uses the
// pattern, and a context set or pushed again finds what an earlier one already searched. That
// keeps a long line linear: a pattern that has no match left on the line is searched once, not
// once per token.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <expected>
#include <string>
#include <string_view>
#include <unordered_map>

#include "highlight/engine/regex.hpp"

namespace highlight::engine {

// How a pattern is searched: as a rule, as a rule whose empty matches are refused, as an
// escape. Each use has its own memory, since they stop at different places.
enum class Use : std::uint8_t { match, match_not_empty, escape };

// The memory of one pattern in one use. Searched: the
// leftmost match at or after `from` before `cut` (`start`, -1 for none), which stays the answer
// for any later start up to the match. Not searched: no match can begin in [from, start).
// Neither holds for a pattern with \G, whose matches depend on where a search starts.
struct MatchSlot {
  std::uint64_t line = 0;  // the line the memory is of; 0 for none
  std::size_t from = 0;
  std::size_t cut = 0;
  int start = -1;
  int end = 0;  // of the match found
  bool searched = false;
  bool not_empty = false;
  bool start_independent = true;  // of the pattern, kept here to spare a look at it
  Region region;
};

// A match: bytes [start, end) of the line with its groups.
struct Found {
  bool found = false;
  std::size_t start = 0;
  std::size_t end = 0;
  const Region* region = nullptr;
};

class MatchMemory {
 public:
  // `remember` false searches afresh every time: the slow reference that tests compare with.
  explicit MatchMemory(bool remember = true) : remember_(remember) {}

  // The slot of one pattern; its address stays the same for the life of the memory.
  MatchSlot& slot(const Regex* regex, Use use);

  // Forgets what is known of the previous line and notes which bytes the new one holds.
  void start_line(std::string_view line);
  std::string_view line() const { return line_; }
  std::uint64_t line_number() const { return line_number_; }
  // False when the pattern cannot match in the line for want of a byte (never, searching afresh).
  bool may_match(const Regex& regex) const { return !remember_ || regex.may_match(present_); }

  // The leftmost match of `regex` starting in [pos, cut), searched within [0, cut) of the
  // line; nothing found when no match can start before `limit`. An error when the search
  // ran past its work bounds.
  std::expected<Found, std::string> search(const Regex& regex, MatchSlot& slot, std::size_t pos,
                                           std::size_t limit, std::size_t cut) {
    // Most calls are answered by an earlier search of the line: that check stays inline.
    if (slot.line == line_number_ && slot.searched && slot.cut == cut && slot.from <= pos &&
        slot.start_independent && remember_ && (slot.start < 0 || static_cast<std::size_t>(slot.start) >= pos)) {
      if (slot.start < 0) return Found{};
      return Found{true, static_cast<std::size_t>(slot.start), static_cast<std::size_t>(slot.end),
                   &slot.region};
    }
    return search_afresh(regex, slot, pos, limit, cut);
  }

 private:
  std::expected<Found, std::string> search_afresh(const Regex& regex, MatchSlot& slot,
                                                  std::size_t pos, std::size_t limit,
                                                  std::size_t cut);

  struct Key {
    const Regex* regex;
    Use use;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  std::deque<MatchSlot> slots_;  // never move, and lie close together in the order of use
  std::unordered_map<Key, MatchSlot*, KeyHash> index_;
  SearchLimits limits_;
  std::bitset<256> present_;  // the bytes of the line
  bool remember_ = true;
  std::uint64_t line_number_ = 0;
  std::string_view line_;
};

}  // namespace highlight::engine
