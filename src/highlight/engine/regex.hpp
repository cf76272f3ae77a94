// A compiled Oniguruma pattern (Ruby syntax, UTF-8) and the bounded search the parser runs.
#pragma once

#include <expected>
#include <memory>
#include <string>
#include <string_view>

#include <oniguruma.h>

namespace highlight::engine {

// Work bounds of one search: past them the search fails and the line is reported as an error.
inline constexpr unsigned long RETRY_LIMIT_IN_MATCH = 100'000;
inline constexpr unsigned long RETRY_LIMIT_IN_SEARCH = 1'000'000;

struct RegionDeleter {
  void operator()(OnigRegion* r) const { onig_region_free(r, 1); }
};
using Region = std::unique_ptr<OnigRegion, RegionDeleter>;
Region make_region();

// The work bounds for searches; one per parser, since Oniguruma writes nothing into it but it is
// cheaper to set up once.
class SearchLimits {
 public:
  SearchLimits();
  ~SearchLimits();
  SearchLimits(const SearchLimits&) = delete;
  SearchLimits& operator=(const SearchLimits&) = delete;
  OnigMatchParam* get() const { return p_; }

 private:
  OnigMatchParam* p_;
};

class Regex {
 public:
  static std::expected<Regex, std::string> compile(std::string_view pattern);

  // Searches subject[0, end) for the leftmost match starting in [start, end). Returns the start,
  // -1 when there is none, or an error text when the search failed (retry limits).
  std::expected<int, std::string> search(std::string_view subject, std::size_t start,
                                         std::size_t end, OnigRegion* region,
                                         bool not_empty, const SearchLimits& limits) const;

  // Whether a result found from one start stays valid for a later start (no \G).
  bool start_independent() const { return start_independent_; }

 private:
  struct Deleter {
    void operator()(regex_t* r) const { onig_free(r); }
  };
  std::unique_ptr<regex_t, Deleter> reg_;
  bool start_independent_ = true;
};

}  // namespace highlight::engine
