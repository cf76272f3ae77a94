// UTF-8 helpers shared by every module: decoding for display, validation, counting characters,
// and the one conversion from a character column to a byte offset.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

inline constexpr char32_t REPLACEMENT = U'\uFFFD';

// Decodes the character that starts at byte `pos` and advances `pos` past it. An invalid sequence
// (a maximal invalid subpart, as Unicode recommends) yields U+FFFD and is skipped as one unit.
char32_t next_char(std::string_view s, std::size_t& pos);

bool is_valid(std::string_view s);

// The text with every invalid sequence replaced by U+FFFD.
std::string to_display(std::string_view bytes);

// Characters (Unicode scalar values) of valid UTF-8; each invalid unit counts as one.
std::size_t char_count(std::string_view s);

// The byte offset where `col` characters from the start end; the text's length when `col` is at or
// beyond its character count.
std::size_t byte_offset(std::string_view s, std::size_t col);

void append_utf8(std::string& out, char32_t c);
std::string encode(char32_t c);
std::u32string decode(std::string_view s);

}  // namespace text
