// Character, word and line boundaries of UTF-8 text.
#include "gui/widgets/text_nav.hpp"

#include <utf8proc.h>

#include <algorithm>

#include "text/utf8.hpp"

namespace gui::widgets {

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// UTF-8 continuation bytes have the form 10xxxxxx; stepping back over them reaches a sequence's
// first byte.
bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool crlf_at(std::string_view text, std::size_t pos) {
  return pos + 1 < text.size() && text[pos] == '\r' && text[pos + 1] == '\n';
}

bool is_word(char32_t c) {
  // `c | 0x20` folds ASCII upper case onto lower case, so 'A' (0x41) tests as 'a' (0x61).
  if (c < 0x80) return c == '_' || (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
  const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(c));
  // Letters, combining marks and numbers count as word characters, so an accent mark stays with
  // the word it follows.
  switch (category) {
    case UTF8PROC_CATEGORY_LU: case UTF8PROC_CATEGORY_LL: case UTF8PROC_CATEGORY_LT: case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO: case UTF8PROC_CATEGORY_MN: case UTF8PROC_CATEGORY_MC: case UTF8PROC_CATEGORY_ND:
    case UTF8PROC_CATEGORY_NL: case UTF8PROC_CATEGORY_NO:
      return true;
    default:
      return false;
  }
}

bool word_after(std::string_view text, std::size_t pos) {
  std::size_t p = pos;
  return pos < text.size() && is_word(text::next_char(text, p));
}

bool word_before(std::string_view text, std::size_t pos) {
  if (pos <= text_start(text)) return false;
  // At a CR LF, prev_char lands on the CR, which is not a word character.
  std::size_t p = prev_char(text, pos);
  return is_word(text::next_char(text, p));
}

}  // namespace

std::size_t text_start(std::string_view text) {
  return text.starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0;
}

std::size_t prev_char(std::string_view text, std::size_t pos) {
  pos = std::min(pos, text.size());
  const std::size_t start = text_start(text);
  if (pos <= start) return start;
  --pos;
  while (pos > 0 && continuation(text[pos])) --pos;
  // Taking "a\r\n" with pos 3: the decrement reaches 2 (the LF), a CR LF starts at 1, so the
  // result is 1 and the pair is one step.
  if (pos > 0 && crlf_at(text, pos - 1)) --pos;
  return std::max(pos, start);
}

std::size_t next_char(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return text.size();
  // A position inside the byte-order mark goes to just after it.
  if (pos < text_start(text)) return text_start(text);
  if (crlf_at(text, pos)) return pos + 2;
  text::next_char(text, pos);
  return pos;
}

std::size_t floor_boundary(std::string_view text, std::size_t pos) {
  pos = std::min(pos, text.size());
  while (pos > 0 && pos < text.size() && continuation(text[pos])) --pos;
  // A position between CR and LF moves back onto the CR.
  if (pos > 0 && crlf_at(text, pos - 1)) --pos;
  return std::max(pos, text_start(text));
}

std::size_t prev_word(std::string_view text, std::size_t pos) {
  const std::size_t start = text_start(text);
  while (pos > start && !word_before(text, pos)) pos = prev_char(text, pos);
  while (pos > start && word_before(text, pos)) pos = prev_char(text, pos);
  return std::max(pos, start);
}

std::size_t next_word(std::string_view text, std::size_t pos) {
  while (pos < text.size() && !word_after(text, pos)) pos = next_char(text, pos);
  while (pos < text.size() && word_after(text, pos)) pos = next_char(text, pos);
  return pos;
}

Span word_at(std::string_view text, std::size_t pos) {
  std::size_t at = std::min(pos, text.size());
  // A cursor just after a word, with no word character after it, counts as inside that word.
  if (!word_after(text, at) && word_before(text, at)) at = prev_char(text, at);  // just after a word
  if (word_after(text, at)) {
    Span span{at, at};
    while (word_before(text, span.begin)) span.begin = prev_char(text, span.begin);
    while (span.end < text.size() && word_after(text, span.end)) span.end = next_char(text, span.end);
    return span;
  }
  // Outside a word the span is the single character there, except on a line break, where it is
  // empty.
  if (at < text.size() && text[at] != '\n' && !crlf_at(text, at)) return Span{at, next_char(text, at)};
  return Span{at, at};
}

std::size_t line_start(std::string_view text, std::size_t pos) {
  pos = std::min(pos, text.size());
  // Searching from pos - 1 leaves a line feed at `pos` itself to the line it ends; in the first
  // line the start is after a byte-order mark.
  const std::size_t lf = pos == 0 ? std::string_view::npos : text.rfind('\n', pos - 1);
  return lf == std::string_view::npos ? text_start(text) : lf + 1;
}

std::size_t line_end(std::string_view text, std::size_t pos) {
  const std::size_t lf = text.find('\n', std::min(pos, text.size()));
  return lf == std::string_view::npos ? text.size() : lf;
}

std::size_t caret_line_end(std::string_view text, std::size_t pos) {
  const std::size_t end = line_end(text, pos);
  // In "ab\r\n" from 0, line_end is 3 and a CR LF starts at 2, so the caret stops at 2; `end >
  // pos` keeps a caret already at the line feed from being moved back.
  return end > pos && crlf_at(text, end - 1) ? end - 1 : end;
}

std::string_view line_break_at(std::string_view text, std::size_t pos) {
  std::size_t end = line_end(text, pos);
  if (end == text.size()) {
    const std::size_t start = line_start(text, pos);
    // A last line without a line feed takes the line break of the line before it, or a plain LF
    // when there is none.
    if (start == 0 || text[start - 1] != '\n') return "\n";
    end = start - 1;
  }
  return end > 0 && text[end - 1] == '\r' ? "\r\n" : "\n";
}

std::size_t char_index(std::string_view text, std::size_t pos) {
  // A position past the end counts the whole text.
  return text::char_count(text.substr(0, std::min(pos, text.size())));
}

}  // namespace gui::widgets
