// Unicode case mapping for the case-insensitive comparisons (tree order, quick open, find) and for
// upper-cased titles. The simple mappings come from utf8proc; the few multi-character entries are ours.
#pragma once

#include <string>
#include <string_view>

namespace text {

// Full lower-case mapping of a whole text: the simple mapping, U+0130 to "i" U+0307, and a capital
// sigma at the end of a word to the final sigma U+03C2.
std::string to_lower(std::string_view s);

// The first character of one character's full lower-case mapping, without context
// (U+0130 gives "i"); used where texts are compared character by character.
char32_t lower_first(char32_t c);

// The text's characters, each replaced by `lower_first` of itself: as many characters as the text,
// so an index is still a column of it.
std::u32string lower_each(std::string_view s);

// Full upper-case mapping of a whole text: the simple mapping plus the unconditional
// multi-character entries ("ß" to "SS", "ﬁ" to "FI", ...).
std::string to_upper(std::string_view s);

}  // namespace text
