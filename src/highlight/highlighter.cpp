// Choosing grammars, feeding lines to the engine, and the process-wide Highlighter.
#include "highlight/highlighter.hpp"

#include <algorithm>
#include <stdexcept>

#include "highlight/engine/theme_set.hpp"
#include "highlight/line_highlighter.hpp"

namespace highlight {

namespace {

Rgb rgb_or(const std::optional<engine::Color>& c, Rgb fallback) {
  return c ? Rgb{c->r, c->g, c->b} : fallback;
}

}  // namespace

std::size_t Highlighter::choose_grammar(std::string_view hint) const {
  if (auto i = syntax_set.find_by_extension(hint)) return *i;
  if (auto i = syntax_set.find_by_name(hint)) return *i;
  return syntax_set.plain_text();
}

std::string Highlighter::syntax_name(std::string_view hint) const {
  return syntax_set.info(choose_grammar(hint)).name;
}

std::vector<std::vector<StyledSpan>> Highlighter::highlight_lines(std::string_view hint,
                                                                  std::span<const std::string> lines,
                                                                  std::size_t count) const {
  LineHighlighter lh(syntax_set, choose_grammar(hint), theme);
  const std::size_t n = std::min(count, lines.size());
  std::vector<std::vector<StyledSpan>> out(n);
  for (std::size_t i = 0; i < n; ++i) lh.highlight(lines[i], out[i]);
  return out;
}

std::vector<std::vector<StyledSpan>> Highlighter::highlight_lines(std::string_view hint,
                                                                  const text::Lines& lines,
                                                                  std::size_t count) const {
  const std::vector<SpanList> shared = highlight_range(hint, lines, 0, count);
  std::vector<std::vector<StyledSpan>> out;
  out.reserve(shared.size());
  for (const SpanList& spans : shared) out.push_back(*spans);
  return out;
}

std::vector<SpanList> Highlighter::highlight_range(std::string_view hint, const text::Lines& lines,
                                                   std::size_t first, std::size_t end, std::size_t budget) const {
  return cache->highlight(syntax_set, theme, choose_grammar(hint), lines, first, end, budget);
}

WarmResult Highlighter::warm(std::string_view hint, const text::Lines& lines, std::size_t budget) const {
  return cache->warm(syntax_set, theme, choose_grammar(hint), lines, budget);
}

std::vector<StyledSpan> Highlighter::highlight_text(std::string_view hint, std::string_view text) const {
  return text_cache->highlight(syntax_set, theme, choose_grammar(hint), text);
}

Highlighter make_highlighter(engine::SyntaxSet syntax_set, std::optional<engine::Theme> theme) {
  if (!theme) throw std::logic_error("tema base16-ocean.dark não encontrado");
  const Rgb fg = rgb_or(theme->settings.foreground, FALLBACK_FOREGROUND);
  const Rgb bg = rgb_or(theme->settings.background, FALLBACK_BACKGROUND);
  return Highlighter{std::move(syntax_set), std::move(*theme), fg, bg};
}

const Highlighter& highlighter() {
  // The one global of the program: built on first use, exactly once even when several threads
  // ask at the same time (the language's rule for function-local statics), and kept until exit.
  // The rest of the theme set is never read: themes stay compressed until taken out.
  static const Highlighter HIGHLIGHTER =
      make_highlighter(engine::SyntaxSet::builtin(), engine::builtin_theme_set().get("base16-ocean.dark"));
  return HIGHLIGHTER;
}

}  // namespace highlight
