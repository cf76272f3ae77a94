// A small reader of XML property lists, enough for TextMate themes: dict, array, string, key,
// integer, real, date, data, true and false; entities and character references; comments, CDATA,
// the XML declaration and a DOCTYPE.
#pragma once

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace highlight::engine {

enum class PlistKind : unsigned char { string, integer, real, boolean, date, data, dict, array };

struct PlistValue {
  PlistKind kind = PlistKind::string;
  // The decoded text of a string, key-less scalar (integer, real, date, data) or "true"/"false".
  std::string text;
  // A dict's entries in file order; a repeated key keeps its last value in the first one's place.
  std::vector<std::pair<std::string, PlistValue>> entries;
  std::vector<PlistValue> items;  // an array's values
  std::size_t line = 1;           // where the value starts, for diagnostics

  // The value of `key` in a dict, or null.
  const PlistValue* find(std::string_view key) const;
};

// The one value inside `<plist>` (a document whose root is a bare value is accepted too).
// Errors read "line L, column C: what".
std::expected<PlistValue, std::string> parse_plist(std::string_view xml);

}  // namespace highlight::engine
