// Oniguruma compilation and searching.
#include "highlight/engine/regex.hpp"

#include <algorithm>

#include "highlight/engine/onig_library.hpp"
#include "highlight/engine/pattern.hpp"

namespace highlight::engine {

namespace {

const OnigLibrary& lib() {
  // Every Regex, Region and SearchLimits is made after a successful compile, so the library is
  // open whenever these run.
  return *onig_library();
}

// The buffer is sized to Oniguruma's longest message. info is null for search errors, which carry
// no pattern details.
std::string error_text(int code, OnigErrorInfo* info) {
  OnigUChar buf[ONIG_MAX_ERROR_MESSAGE_LEN];
  lib().error_code_to_str(buf, code, info);
  return std::string(reinterpret_cast<const char*>(buf));
}

}  // namespace

// Without the library the region pointer stays null.
Region::Region() : r_(onig_library() ? lib().region_new() : nullptr) {}
void Region::Deleter::operator()(re_registers* r) const { lib().region_free(r, 1); }
int Region::count() const { return r_->num_regs; }
// The group index is not checked and must be below count().
int Region::begin(int group) const { return r_->beg[group]; }
int Region::end(int group) const { return r_->end[group]; }

SearchLimits::SearchLimits() {
  if (!onig_library()) return;
  // When the library is missing, p_ stays null and get() returns null.
  p_.reset(lib().new_match_param());
  lib().initialize_match_param(p_.get());
  lib().set_retry_limit_in_match(p_.get(), RETRY_LIMIT_IN_MATCH);
  lib().set_retry_limit_in_search(p_.get(), RETRY_LIMIT_IN_SEARCH);
}
void SearchLimits::fit(std::size_t span) {
  const unsigned long wanted =
      span <= RETRY_LIMIT_FIXED_SPAN ? RETRY_LIMIT_IN_SEARCH : RETRY_LIMIT_PER_BYTE * span;
  // Skips the library call when the bound is unchanged or no match parameters exist.
  if (wanted == in_search_ || !p_) return;
  in_search_ = wanted;
  lib().set_retry_limit_in_search(p_.get(), wanted);
}

void SearchLimits::Deleter::operator()(OnigMatchParamStruct* p) const { lib().free_match_param(p); }

std::size_t Regex::first_candidate(std::string_view subject, std::size_t start,
                                   std::size_t end) const {
  if (!filter_) return start;
  const auto* s = reinterpret_cast<const unsigned char*>(subject.data());
  const auto& first = filter_->first;
  if (!filter_->word_start) {
    while (start < end && !first[s[start]]) ++start;
    return start;
  }
  const auto is_word = [](unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  };
  while (start < end && !(first[s[start]] && (start == 0 || !is_word(s[start - 1])))) ++start;
  return start;
}

void Regex::Deleter::operator()(re_pattern_buffer* r) const { lib().free_regex(r); }

std::expected<Regex, std::string> Regex::compile(std::string_view pattern, bool filtered) {
  if (!onig_library()) return std::unexpected("libonig.so.5 não pôde ser aberta");
  regex_t* reg = nullptr;
  OnigErrorInfo info;
  const auto compile_text = [&](std::string_view text) {
    const auto* p = reinterpret_cast<const OnigUChar*>(text.data());
    return lib().new_regex(&reg, p, p + text.size(), ONIG_OPTION_CAPTURE_GROUP, lib().utf8,
                           lib().ruby, &info);
  };
  // The factored form where Oniguruma takes it (a look-behind may refuse it), else the pattern.
  const std::string factored = filtered ? factor_word_lists(pattern) : std::string();
  // The factored text is compiled only when filtering is on and factoring changed the pattern.
  // ONIG_MISMATCH here is only a code other than ONIG_NORMAL, which sends control to the plain
  // compile.
  int rc = factored.empty() || factored == pattern ? ONIG_MISMATCH : compile_text(factored);
  if (rc != ONIG_NORMAL) rc = compile_text(pattern);
  // A reported error comes from compiling the pattern as written, not the factored text.
  if (rc != ONIG_NORMAL) return std::unexpected(error_text(rc, &info));
  Regex r;
  r.reg_.reset(reg);
  r.start_independent_ = !has_search_anchor(pattern);
  // \G ties a match to where the search starts, so a pattern using it gets no start filter.
  if (filtered && r.start_independent_) r.filter_ = start_filter(pattern);
  // Required bytes are worked out from the pattern as written, not the factored text.
  if (filtered) r.required_ = required_bytes(pattern);
  if (r.filter_) {
    // A match begins with one of these bytes, so the line must hold one of them too.
    std::bitset<256> first;
    for (std::size_t c = 0; c < 256; ++c) first[c] = r.filter_->first[c];
    r.required_.push_back(first);
  }
  if (r.filter_) {
    // The literal shortcut is only set up when a filter exists, because match_literals steps
    // through its candidates.
    if (auto literals = literal_alternatives(pattern)) r.literals_ = std::move(*literals);
  }
  return r;
}

int Regex::match_literals(std::string_view subject, std::size_t start, std::size_t end,
                          Region& region) const {
  // After a failed start, the next start is the next position the filter allows.
  for (; start < end; start = first_candidate(subject, start + 1, end)) {
    for (const std::string& l : literals_) {
      // The slice is clipped at `end`, so a literal that would run past `end` never compares
      // equal.
      if (subject.substr(start, std::min(l.size(), end - start)) != l) continue;
      // Only group 0 is filled. Alternatives are tried in order, so the first that fits at the
      // leftmost start wins.
      lib().region_resize(region.get(), 1);
      region.get()->beg[0] = static_cast<int>(start);
      region.get()->end[0] = static_cast<int>(start + l.size());
      return static_cast<int>(start);
    }
  }
  return -1;
}

std::expected<int, std::string> Regex::search(std::string_view subject, std::size_t start,
                                              std::size_t end, Region& region, bool not_empty,
                                              const SearchLimits& limits) const {
  const auto* s = reinterpret_cast<const OnigUChar*>(subject.data());
  // ONIG_OPTION_FIND_NOT_EMPTY makes Oniguruma reject empty matches.
  const OnigOptionType options = not_empty ? ONIG_OPTION_FIND_NOT_EMPTY : ONIG_OPTION_NONE;
  if (filter_) {
    start = first_candidate(subject, start, end);
    // No allowed start remains, so the search reports -1 without calling Oniguruma.
    if (start >= end) return -1;
  }
  if (!literals_.empty()) return match_literals(subject, start, end, region);
  if (filter_ && filter_->word_start) {
    // Oniguruma would try the pattern at every byte of every word; only word starts can match,
    // and the first that does is the leftmost match.
    for (; start < end; start = first_candidate(subject, start + 1, end)) {
      // Each call tries a match only at `start`. The string still begins at s, so look-behinds can
      // see the bytes before `start`.
      const int rc = lib().match(reg_.get(), s, s + end, s + start, region.get(), options, limits.get());
      if (rc >= 0) return static_cast<int>(start);
      if (rc != ONIG_MISMATCH) return std::unexpected(error_text(rc, nullptr));
    }
    return -1;
  }
  const int rc = lib().search(reg_.get(), s, s + end, s + start, s + end, region.get(), options,
                              limits.get());
  if (rc >= 0) return rc;
  if (rc == ONIG_MISMATCH) return -1;
  return std::unexpected(error_text(rc, nullptr));
}

}  // namespace highlight::engine
