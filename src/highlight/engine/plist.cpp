// Reading XML property lists: a recursive descent over the few XML constructs they use.
#include "highlight/engine/plist.hpp"

#include <algorithm>
#include <optional>

#include "text/utf8.hpp"

namespace highlight::engine {
namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool is_name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-' || c == '.' || c == ':';
}

struct Tag {
  std::string_view name;
  bool closing = false;
  bool empty = false;  // `<name/>`
  std::size_t start = 0;
};

class Reader {
 public:
  explicit Reader(std::string_view xml) : xml_(xml) {
    for (std::size_t i = 0; i < xml.size(); ++i) {
      // line_starts_ begins as {0}, and each '\n' adds the offset just after it. For "a\nb" it
      // holds {0, 2}.
      if (xml[i] == '\n') line_starts_.push_back(i + 1);
    }
  }

  std::expected<PlistValue, std::string> document() {
    // Skips a UTF-8 byte order mark before the first tag.
    if (xml_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
    auto root = next_tag();
    if (!root) return fail();
    if (root->closing) return fail_at(root->start, "unexpected </" + std::string(root->name) + ">");
    std::optional<PlistValue> value;
    // A <plist> root wraps exactly one value. Any other root is parsed as the value itself. An
    // empty <plist/> takes that path and is then reported by parse_value as an unknown element.
    if (root->name == "plist" && !root->empty) {
      auto inner = next_tag();
      if (!inner) return fail();
      if (inner->closing) return fail_at(inner->start, "<plist> holds no value");
      value = parse_value(*inner);
      if (!value) return fail();
      auto close = next_tag();
      if (!close) return fail();
      if (!close->closing || close->name != "plist") return fail_at(close->start, "expected </plist>");
    } else {
      value = parse_value(*root);
      if (!value) return fail();
    }
    // After the value, only blanks, comments, processing instructions and a DOCTYPE may follow.
    if (!skip_misc()) return fail();
    if (pos_ != xml_.size()) return fail_at(pos_, "unexpected content after the property list");
    return std::move(*value);
  }

 private:
  std::string_view xml_;
  std::size_t pos_ = 0;
  std::vector<std::size_t> line_starts_{0};
  std::string error_;

  std::size_t line_of(std::size_t offset) const {
    return static_cast<std::size_t>(std::upper_bound(line_starts_.begin(), line_starts_.end(), offset) -
                                    line_starts_.begin());
  }

  // Records an error at `offset`; false so callers can return it.
  bool error_at(std::size_t offset, std::string_view what) {
    const std::size_t line = line_of(offset);
    const std::size_t column = offset - line_starts_[line - 1] + 1;
    error_ = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + std::string(what);
    return false;
  }

  std::nullopt_t none_at(std::size_t offset, std::string_view what) {
    error_at(offset, what);
    return std::nullopt;
  }

  // Returns the text that an earlier helper recorded through error_at. Every helper that returns
  // false or nullopt must have set it first.
  std::unexpected<std::string> fail() { return std::unexpected(error_); }
  std::unexpected<std::string> fail_at(std::size_t offset, std::string_view what) {
    error_at(offset, what);
    return fail();
  }

  // Skips `from` .. `to` starting at pos_ (which is at `from`).
  bool skip_past(std::string_view to, std::string_view what) {
    const std::size_t start = pos_;
    const std::size_t end = xml_.find(to, pos_);
    if (end == std::string_view::npos) return error_at(start, "unterminated " + std::string(what));
    pos_ = end + to.size();
    return true;
  }

  bool skip_doctype() {
    const std::size_t start = pos_;
    // Depth counts brackets, so a '>' inside an internal subset "[ ... ]" does not end the
    // DOCTYPE.
    int depth = 0;
    for (; pos_ < xml_.size(); ++pos_) {
      const char c = xml_[pos_];
      if (c == '[') ++depth;
      else if (c == ']') --depth;
      else if (c == '>' && depth <= 0) {
        ++pos_;
        return true;
      }
    }
    return error_at(start, "unterminated DOCTYPE");
  }

  // Blanks, comments, processing instructions and the DOCTYPE.
  bool skip_misc() {
    // Repeats until none of these constructs starts at pos_, so any mix of them, in any order, is
    // passed over.
    while (true) {
      while (pos_ < xml_.size() && is_space(xml_[pos_])) ++pos_;
      const std::string_view rest = xml_.substr(pos_);
      if (rest.starts_with("<!--")) {
        if (!skip_past("-->", "comment")) return false;
      } else if (rest.starts_with("<?")) {
        if (!skip_past("?>", "processing instruction")) return false;
      } else if (rest.starts_with("<!DOCTYPE")) {
        if (!skip_doctype()) return false;
      } else {
        return true;
      }
    }
  }

  // The next element tag after blanks and comments; other text there is an error.
  std::optional<Tag> next_tag() {
    if (!skip_misc()) return std::nullopt;
    if (pos_ == xml_.size()) return none_at(pos_, "unexpected end of the document");
    // Bare text is only allowed inside an element, through read_text, never between tags.
    if (xml_[pos_] != '<') return none_at(pos_, "unexpected text");
    return read_tag();
  }

  // A tag at pos_ (on its '<'): its name, attributes skipped.
  std::optional<Tag> read_tag() {
    Tag tag;
    tag.start = pos_;
    ++pos_;
    if (pos_ < xml_.size() && xml_[pos_] == '/') {
      tag.closing = true;
      ++pos_;
    }
    const std::size_t name_start = pos_;
    while (pos_ < xml_.size() && is_name_char(xml_[pos_])) ++pos_;
    tag.name = xml_.substr(name_start, pos_ - name_start);
    if (tag.name.empty()) return none_at(tag.start, "malformed tag");
    // Quoted attribute values are jumped over whole, so a '>' or "/>" inside quotes does not end
    // the tag. An unclosed quote stops the loop, and the tag is then reported as unterminated.
    while (pos_ < xml_.size() && xml_[pos_] != '>') {
      const char c = xml_[pos_];
      if (c == '"' || c == '\'') {
        const std::size_t close = xml_.find(c, pos_ + 1);
        if (close == std::string_view::npos) break;
        pos_ = close + 1;
        continue;
      }
      // A '<' before any '>' means this tag was never closed.
      if (c == '<') break;
      // The '/' is only counted when '>' follows it immediately. That '>' then ends the loop on
      // the next pass.
      if (c == '/' && pos_ + 1 < xml_.size() && xml_[pos_ + 1] == '>') tag.empty = true;
      ++pos_;
    }
    if (pos_ >= xml_.size() || xml_[pos_] != '>') {
      return none_at(tag.start, "unterminated tag <" + std::string(tag.name) + ">");
    }
    ++pos_;
    // A form such as "</name/>" is both closing and empty, which is not valid.
    if (tag.closing && tag.empty) return none_at(tag.start, "malformed tag");
    return tag;
  }

  // An entity at pos_ (on its '&'), decoded onto `out`.
  bool read_entity(std::string& out) {
    const std::size_t start = pos_;
    const std::size_t end = xml_.find(';', pos_);
    // The ';' must come within 12 bytes of the '&'. Otherwise the reference is rejected rather
    // than scanned further.
    if (end == std::string_view::npos || end - pos_ > 12) return error_at(start, "malformed entity");
    const std::string_view name = xml_.substr(pos_ + 1, end - pos_ - 1);
    pos_ = end + 1;
    const std::pair<std::string_view, char> named[] = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    for (auto [entity, c] : named) {
      if (name == entity) {
        out.push_back(c);
        return true;
      }
    }
    if (name.size() < 2 || name[0] != '#') {
      return error_at(start, "unknown entity &" + std::string(name) + ";");
    }
    // Both forms give the same character: "&#x41;" reads the hex digits "41" and "&#65;" reads the
    // decimal digits "65", and both yield 'A'.
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    std::uint32_t code = 0;
    for (char c : digits) {
      int d = -1;
      if (c >= '0' && c <= '9') d = c - '0';
      else if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
      else if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
      if (d < 0) return error_at(start, "malformed character reference");
      code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
      // Stops reading digits once the value passes the largest code point, so code cannot
      // overflow. The check below then rejects it.
      if (code > 0x10FFFF) break;
    }
    // Rejects "&#;" and "&#x;" (no digits), zero, values past U+10FFFF, and the surrogate range.
    if (digits.empty() || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return error_at(start, "invalid character reference");
    }
    text::append_utf8(out, static_cast<char32_t>(code));
    return true;
  }

  // The text content of an element whose start tag was just read, up to its end tag.
  std::optional<std::string> read_text(const Tag& open) {
    std::string out;
    // An element written as <name/> has no text and no end tag, so nothing more is read.
    if (open.empty) return out;
    while (pos_ < xml_.size()) {
      const char c = xml_[pos_];
      if (c == '&') {
        if (!read_entity(out)) return std::nullopt;
        continue;
      }
      // Plain bytes, whitespace included, are kept unchanged.
      if (c != '<') {
        out.push_back(c);
        ++pos_;
        continue;
      }
      const std::string_view rest = xml_.substr(pos_);
      if (rest.starts_with("<!--")) {
        if (!skip_past("-->", "comment")) return std::nullopt;
      } else if (rest.starts_with("<![CDATA[")) {
        // The 9 bytes of "<![CDATA[" are skipped. After skip_past, pos_ is past "]]>", so pos_ - 3
        // is where "]]>" starts, and the bytes between are copied without entity decoding.
        const std::size_t start = pos_ + 9;
        if (!skip_past("]]>", "CDATA section")) return std::nullopt;
        out.append(xml_.substr(start, pos_ - 3 - start));
      } else {
        // Any other '<' must be this element's own end tag. Nested elements are errors in text
        // content.
        auto tag = read_tag();
        if (!tag) return std::nullopt;
        if (!tag->closing || tag->name != open.name) {
          error_at(tag->start, "unexpected tag inside <" + std::string(open.name) + ">");
          return std::nullopt;
        }
        return out;
      }
    }
    // The input ran out before the end tag.
    error_at(open.start, "unterminated <" + std::string(open.name) + ">");
    return std::nullopt;
  }

  std::optional<PlistValue> parse_value(const Tag& open) {
    PlistValue value;
    // The line comes from the start tag, so messages about the value point at its opening.
    value.line = line_of(open.start);
    const std::pair<std::string_view, PlistKind> scalars[] = {
        {"string", PlistKind::string}, {"integer", PlistKind::integer}, {"real", PlistKind::real},
        {"date", PlistKind::date},     {"data", PlistKind::data}};
    for (auto [name, kind] : scalars) {
      if (open.name == name) {
        value.kind = kind;
        auto content = read_text(open);
        if (!content) return std::nullopt;
        value.text = std::move(*content);
        return value;
      }
    }
    if (open.name == "true" || open.name == "false") {
      value.kind = PlistKind::boolean;
      // The kind is boolean, and text holds the tag name itself, "true" or "false".
      value.text = std::string(open.name);
      auto content = read_text(open);
      if (!content) return std::nullopt;
      // Whitespace alone is allowed, so "<true> </true>" is accepted.
      if (content->find_first_not_of(" \t\r\n") != std::string::npos) {
        return none_at(open.start, "<" + value.text + "> must be empty");
      }
      return value;
    }
    if (open.name == "dict") {
      value.kind = PlistKind::dict;
      // <dict/> has no children and no end tag, so nothing is read after it.
      if (!open.empty && !read_dict(value)) return std::nullopt;
      return value;
    }
    if (open.name == "array") {
      value.kind = PlistKind::array;
      if (!open.empty && !read_array(value)) return std::nullopt;
      return value;
    }
    return none_at(open.start, "unknown element <" + std::string(open.name) + ">");
  }

  bool read_dict(PlistValue& dict) {
    while (true) {
      auto tag = next_tag();
      if (!tag) return false;
      if (tag->closing) {
        // An end tag of any other element here means the nesting does not match.
        if (tag->name != "dict") return error_at(tag->start, "expected </dict>");
        return true;
      }
      if (tag->name != "key") return error_at(tag->start, "expected <key> in <dict>");
      auto key = read_text(*tag);
      if (!key) return false;
      auto value_tag = next_tag();
      if (!value_tag) return false;
      if (value_tag->closing) return error_at(value_tag->start, "key \"" + *key + "\" has no value");
      auto value = parse_value(*value_tag);
      if (!value) return false;
      // Each new key is checked against all earlier ones. A repeated key replaces the earlier
      // value in its original position.
      auto same = std::find_if(dict.entries.begin(), dict.entries.end(),
                               [&](const auto& entry) { return entry.first == *key; });
      if (same != dict.entries.end()) same->second = std::move(*value);
      else dict.entries.emplace_back(std::move(*key), std::move(*value));
    }
  }

  bool read_array(PlistValue& array) {
    while (true) {
      auto tag = next_tag();
      if (!tag) return false;
      if (tag->closing) {
        if (tag->name != "array") return error_at(tag->start, "expected </array>");
        return true;
      }
      auto value = parse_value(*tag);
      if (!value) return false;
      array.items.push_back(std::move(*value));
    }
  }
};

}  // namespace

// Linear scan, returning the first match. read_dict keeps keys unique, so it is the only match.
const PlistValue* PlistValue::find(std::string_view key) const {
  for (const auto& [name, value] : entries) {
    if (name == key) return &value;
  }
  return nullptr;
}

// Each call builds a fresh Reader, so no position or error state carries over between documents.
std::expected<PlistValue, std::string> parse_plist(std::string_view xml) { return Reader(xml).document(); }

}  // namespace highlight::engine
