// The shared match memory and the bounded, memoised search over it.
#include "highlight/engine/match_memory.hpp"

#include <functional>

namespace highlight::engine {

std::size_t MatchMemory::KeyHash::operator()(const Key& k) const {
  return std::hash<const Regex*>()(k.regex) * 3 + static_cast<std::size_t>(k.use);
}

MatchSlot& MatchMemory::slot(const Regex* regex, Use use) {
  auto [it, added] = index_.try_emplace(Key{regex, use}, nullptr);
  if (added) {
    MatchSlot& s = slots_.emplace_back();
    s.not_empty = use == Use::match_not_empty;
    s.start_independent = regex->start_independent();
    it->second = &s;
  }
  return *it->second;
}

void MatchMemory::start_line(std::string_view line) {
  ++line_number_;
  line_ = line;
  present_.reset();
  for (unsigned char c : line) present_.set(c);
}

std::expected<Found, std::string> MatchMemory::search_afresh(const Regex& regex, MatchSlot& slot,
                                                            std::size_t pos, std::size_t limit,
                                                            std::size_t cut) {
  Found hit;
  const bool known = remember_ && slot.line == line_number_ && slot.cut == cut && slot.from <= pos &&
                     regex.start_independent();
  if (known && slot.searched && (slot.start < 0 || static_cast<std::size_t>(slot.start) >= pos)) {
    if (slot.start < 0) return hit;
    return Found{true, static_cast<std::size_t>(slot.start), static_cast<std::size_t>(slot.end),
                 &slot.region};
  }
  if (remember_ && !regex.may_match(present_)) {
    slot.line = line_number_;
    slot.from = 0;
    slot.cut = cut;
    slot.searched = true;
    slot.start = -1;
    return hit;
  }
  // Where a match could begin at the earliest; a pattern that cannot begin before `limit` cannot
  // win, and is left unsearched.
  const std::size_t candidate = known && !slot.searched && static_cast<std::size_t>(slot.start) >= pos
                                    ? static_cast<std::size_t>(slot.start)
                                    : regex.first_candidate(line_, pos, cut);
  slot.line = line_number_;
  slot.from = pos;
  slot.cut = cut;
  // Only a filtered pattern is sure to need a byte: others may match empty text at the cut.
  if (candidate >= limit || (regex.has_filter() && candidate >= cut)) {
    slot.searched = regex.has_filter() && candidate >= cut;
    slot.start = slot.searched ? -1 : static_cast<int>(candidate);
    return hit;
  }
  limits_.fit(cut - candidate);
  auto r = regex.search(line_, candidate, cut, slot.region, slot.not_empty, limits_);
  if (!r) {
    slot.line = 0;
    return std::unexpected(r.error());
  }
  slot.searched = true;
  slot.start = *r;
  if (slot.start < 0) return hit;
  slot.end = slot.region.end(0);
  return Found{true, static_cast<std::size_t>(slot.start), static_cast<std::size_t>(slot.end),
               &slot.region};
}

}  // namespace highlight::engine
