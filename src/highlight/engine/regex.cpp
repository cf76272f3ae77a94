// Oniguruma compilation and searching.
#include "highlight/engine/regex.hpp"

#include <mutex>

#include <oniguruma.h>

#include "highlight/engine/pattern.hpp"

namespace highlight::engine {

namespace {

std::string error_text(int code, OnigErrorInfo* info) {
  OnigUChar buf[ONIG_MAX_ERROR_MESSAGE_LEN];
  onig_error_code_to_str(buf, code, info);
  return std::string(reinterpret_cast<const char*>(buf));
}

void initialize_once() {
  static std::once_flag once;
  std::call_once(once, [] {
    OnigEncoding enc = ONIG_ENCODING_UTF8;
    onig_initialize(&enc, 1);
  });
}

}  // namespace

Region::Region() : r_(onig_region_new()) {}
void Region::Deleter::operator()(re_registers* r) const { onig_region_free(r, 1); }
int Region::count() const { return r_->num_regs; }
int Region::begin(int group) const { return r_->beg[group]; }
int Region::end(int group) const { return r_->end[group]; }

SearchLimits::SearchLimits() : p_(onig_new_match_param()) {
  onig_initialize_match_param(p_.get());
  onig_set_retry_limit_in_match_of_match_param(p_.get(), RETRY_LIMIT_IN_MATCH);
  onig_set_retry_limit_in_search_of_match_param(p_.get(), RETRY_LIMIT_IN_SEARCH);
}
void SearchLimits::Deleter::operator()(OnigMatchParamStruct* p) const { onig_free_match_param(p); }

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

void Regex::Deleter::operator()(re_pattern_buffer* r) const { onig_free(r); }

std::expected<Regex, std::string> Regex::compile(std::string_view pattern, bool filtered) {
  initialize_once();
  regex_t* reg = nullptr;
  OnigErrorInfo info;
  const auto* p = reinterpret_cast<const OnigUChar*>(pattern.data());
  const int rc = onig_new(&reg, p, p + pattern.size(), ONIG_OPTION_CAPTURE_GROUP,
                          ONIG_ENCODING_UTF8, ONIG_SYNTAX_RUBY, &info);
  if (rc != ONIG_NORMAL) return std::unexpected(error_text(rc, &info));
  Regex r;
  r.reg_.reset(reg);
  r.start_independent_ = !has_search_anchor(pattern);
  if (filtered && r.start_independent_) r.filter_ = start_filter(pattern);
  return r;
}

std::expected<int, std::string> Regex::search(std::string_view subject, std::size_t start,
                                              std::size_t end, Region& region, bool not_empty,
                                              const SearchLimits& limits) const {
  const auto* s = reinterpret_cast<const OnigUChar*>(subject.data());
  if (filter_) {
    start = first_candidate(subject, start, end);
    if (start >= end) return -1;
  }
  const int rc = onig_search_with_param(reg_.get(), s, s + end, s + start, s + end, region.get(),
                                        not_empty ? ONIG_OPTION_FIND_NOT_EMPTY : ONIG_OPTION_NONE,
                                        limits.get());
  if (rc >= 0) return rc;
  if (rc == ONIG_MISMATCH) return -1;
  return std::unexpected(error_text(rc, nullptr));
}

}  // namespace highlight::engine
