// Styling parsed lines; the style of each distinct scope stack is resolved once.
#include "highlight/line_highlighter.hpp"

namespace highlight {

LineHighlighter::LineHighlighter(const engine::SyntaxSet& set, std::size_t grammar,
                                 const engine::Theme& theme)
    : parser_(set, grammar), theme_(theme) {}

const engine::Style& LineHighlighter::style_of(std::uint32_t stack) {
  // Stack numbers index `styles_` directly, so it grows to fit; entries stay empty until first
  // asked for, so each stack is resolved against the theme only once per line highlighter.
  if (styles_.size() <= stack) styles_.resize(stack + 1);
  auto& slot = styles_[stack];
  if (!slot) {
    names_.clear();
    for (engine::ScopeId id : parser_.stack(stack)) names_.push_back(parser_.syntax_set().scope_name(id));
    slot = theme_.style_for(names_);
  }
  return *slot;
}

bool LineHighlighter::highlight(std::string_view line, std::vector<StyledSpan>& out) {
  // On failure nothing is appended, leaving `out` as it was.
  if (!parser_.parse_line(line, tokens_)) return false;
  const std::size_t first = out.size();
  for (const engine::Token& t : tokens_) {
    const engine::Style& style = style_of(t.stack);
    const std::string_view piece = line.substr(t.start, t.end - t.start);
    // Joins only with pieces this call appended, so the previous line's last piece is never
    // extended.
    if (out.size() > first && out.back().style == style) {
      out.back().text += piece;
    } else {
      out.push_back(StyledSpan{style, std::string(piece)});
    }
  }
  return true;
}

}  // namespace highlight
