// A compiled Oniguruma pattern (Ruby syntax, UTF-8) and the bounded search the parser runs.
// Oniguruma's header stays out of this one: its types clash with the C library's <regex.h>.
#pragma once

#include <bitset>
#include <cstddef>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "highlight/engine/pattern.hpp"

struct re_pattern_buffer;
struct re_registers;
struct OnigMatchParamStruct;

namespace highlight::engine {

// Work bounds of one search: past them the search fails and the line is reported as an error.
inline constexpr unsigned long RETRY_LIMIT_IN_MATCH = 100'000;
inline constexpr unsigned long RETRY_LIMIT_IN_SEARCH = 1'000'000;
// Over a span longer than 64 KiB the bound of one search grows with the span: a search pays
// about one retry for every position it passes, so a long line of ordinary code would run into
// a fixed bound.
inline constexpr std::size_t RETRY_LIMIT_FIXED_SPAN = 64 * 1024;
inline constexpr unsigned long RETRY_LIMIT_PER_BYTE = 16;

// The groups of the last match: byte offsets, -1 for a group that did not take part.
class Region {
 public:
  Region();
  int count() const;
  int begin(int group) const;
  int end(int group) const;
  re_registers* get() const { return r_.get(); }

 private:
  struct Deleter {
    void operator()(re_registers* r) const;
  };
  std::unique_ptr<re_registers, Deleter> r_;
};

// The work bounds for searches, set up once per parser.
class SearchLimits {
 public:
  SearchLimits();
  OnigMatchParamStruct* get() const { return p_.get(); }
  // Sets the bound of the searches over `span` bytes.
  void fit(std::size_t span);

 private:
  unsigned long in_search_ = RETRY_LIMIT_IN_SEARCH;
  struct Deleter {
    void operator()(OnigMatchParamStruct* p) const;
  };
  std::unique_ptr<OnigMatchParamStruct, Deleter> p_;
};

class Regex {
 public:
  // `filtered` false leaves out the start filter (to check it against the plain search).
  static std::expected<Regex, std::string> compile(std::string_view pattern, bool filtered = true);

  // Searches subject[0, end) for the leftmost match starting in [start, end). Returns the start,
  // -1 when there is none, or an error text when the search failed (retry limits).
  std::expected<int, std::string> search(std::string_view subject, std::size_t start,
                                         std::size_t end, Region& region, bool not_empty,
                                         const SearchLimits& limits) const;

  // The first position in [start, end) where a match could begin by the start filter; `end`
  // when there is none, `start` when the pattern has no filter.
  std::size_t first_candidate(std::string_view subject, std::size_t start, std::size_t end) const;

  bool has_filter() const { return filter_.has_value(); }

  // False when a line whose bytes are `present` cannot hold a match (required_bytes).
  bool may_match(const std::bitset<256>& present) const {
    for (const auto& r : required_) {
      if ((r & present).none()) return false;
    }
    return true;
  }

  // Whether a result found from one start stays valid for a later start (no \G).
  bool start_independent() const { return start_independent_; }

 private:
  // The leftmost match of the literal alternatives from a start the filter allows.
  int match_literals(std::string_view subject, std::size_t start, std::size_t end, Region& region) const;

  struct Deleter {
    void operator()(re_pattern_buffer* r) const;
  };
  std::unique_ptr<re_pattern_buffer, Deleter> reg_;
  bool start_independent_ = true;
  // Lets a search skip to the first byte where a match can start, or give up without
  // running the regex at all: Oniguruma pays about as much per position as a byte scan does
  // per line.
  std::optional<StartFilter> filter_;
  std::vector<std::bitset<256>> required_;
  // A pattern of literal text alone is matched without Oniguruma, whose every call costs more
  // than comparing a few bytes.
  std::vector<std::string> literals_;
};

}  // namespace highlight::engine
