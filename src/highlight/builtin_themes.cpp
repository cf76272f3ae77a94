// The built-in theme set. For now it holds "base16-ocean.dark" alone, built from its rule table;
// the packed .tmTheme set replaces this.
#include "highlight/builtin_themes.hpp"

#include <stdexcept>

namespace highlight {

namespace {

// The table is kept as C strings so it can be constexpr; ocean() turns each row into an
// engine::ThemeRule, leaving a null background unset.
struct RuleRow {
  const char* scope;
  const char* foreground;
  const char* background;
  const char* font;  // nullptr: leaves the font style to other rules
};

// Rows become rules in table order; a scope string can list several selectors separated by commas,
// all parsed by engine::parse_selector.
constexpr RuleRow OCEAN_RULES[] = {
    {"variable.parameter.function", "#C0C5CE", nullptr, nullptr},
    {"comment, punctuation.definition.comment", "#65737E", nullptr, nullptr},
    {"punctuation.definition.string, punctuation.definition.variable, punctuation.definition.string, "
     "punctuation.definition.parameters, punctuation.definition.string, punctuation.definition.array",
     "#C0C5CE", nullptr, nullptr},
    {"none", "#C0C5CE", nullptr, nullptr},
    {"keyword.operator", "#C0C5CE", nullptr, nullptr},
    {"keyword", "#B48EAD", nullptr, nullptr},
    {"variable, variable.other.dollar.only.js", "#BF616A", nullptr, nullptr},
    {"entity.name.function, meta.require, support.function.any-method, variable.function", "#8FA1B3", nullptr, nullptr},
    {"support.class, entity.name.class, entity.name.type.class", "#EBCB8B", nullptr, nullptr},
    {"meta.class", "#EFF1F5", nullptr, nullptr},
    {"keyword.other.special-method", "#8FA1B3", nullptr, nullptr},
    {"storage", "#B48EAD", nullptr, nullptr},
    {"support.function", "#96B5B4", nullptr, nullptr},
    {"string, constant.other.symbol, entity.other.inherited-class", "#A3BE8C", nullptr, nullptr},
    {"constant.numeric", "#D08770", nullptr, nullptr},
    {"none", "#D08770", nullptr, nullptr},
    {"none", "#D08770", nullptr, nullptr},
    {"constant", "#D08770", nullptr, nullptr},
    {"entity.name.tag", "#BF616A", nullptr, nullptr},
    {"entity.other.attribute-name", "#D08770", nullptr, nullptr},
    {"entity.other.attribute-name.id, punctuation.definition.entity", "#8FA1B3", nullptr, nullptr},
    {"meta.selector", "#B48EAD", nullptr, nullptr},
    {"none", "#D08770", nullptr, nullptr},
    {"markup.heading punctuation.definition.heading, entity.name.section", "#8FA1B3", nullptr, ""},
    {"keyword.other.unit", "#D08770", nullptr, nullptr},
    {"markup.bold, punctuation.definition.bold", "#EBCB8B", nullptr, "bold"},
    {"markup.italic, punctuation.definition.italic", "#B48EAD", nullptr, "italic"},
    {"markup.raw.inline", "#A3BE8C", nullptr, nullptr},
    {"string.other.link", "#BF616A", nullptr, nullptr},
    {"meta.link", "#D08770", nullptr, nullptr},
    {"meta.image", "#D08770", nullptr, nullptr},
    {"markup.list", "#BF616A", nullptr, nullptr},
    {"markup.quote", "#D08770", nullptr, nullptr},
    {"meta.separator", "#C0C5CE", "#4F5B66", nullptr},
    {"markup.inserted, markup.inserted.git_gutter", "#A3BE8C", nullptr, nullptr},
    {"markup.deleted, markup.deleted.git_gutter", "#BF616A", nullptr, nullptr},
    {"markup.changed, markup.changed.git_gutter", "#B48EAD", nullptr, nullptr},
    {"markup.ignored, markup.ignored.git_gutter", "#4F5B66", nullptr, nullptr},
    {"markup.untracked, markup.untracked.git_gutter", "#4F5B66", nullptr, nullptr},
    {"constant.other.color", "#96B5B4", nullptr, nullptr},
    {"string.regexp", "#96B5B4", nullptr, nullptr},
    {"constant.character.escape", "#96B5B4", nullptr, nullptr},
    {"punctuation.section.embedded, variable.interpolation", "#AB7967", nullptr, nullptr},
    {"invalid.illegal", "#2B303B", "#BF616A", nullptr},
    {"markup.deleted.git_gutter", "#F92672", nullptr, nullptr},
    {"markup.inserted.git_gutter", "#A6E22E", nullptr, nullptr},
    {"markup.changed.git_gutter", "#967EFB", nullptr, nullptr},
    {"markup.ignored.git_gutter", "#565656", nullptr, nullptr},
    {"markup.untracked.git_gutter", "#565656", nullptr, nullptr},
};

// Sets the theme's own foreground and background first, then appends one rule per table row.
engine::Theme ocean() {
  engine::Theme t;
  t.name = "Base16 Ocean Dark";
  t.settings.foreground = engine::parse_color("#C0C5CE");
  t.settings.background = engine::parse_color("#2B303B");
  for (const RuleRow& row : OCEAN_RULES) {
    engine::ThemeRule rule;
    // The scope text is kept beside the parsed selector built from it.
    rule.scope = row.scope;
    auto selector = engine::parse_selector(row.scope);
    // The table is fixed in the program, so a selector that fails to parse means a bad row; it
    // throws on the first call to builtin_themes.
    if (!selector) throw std::logic_error("seletor inválido no tema embutido: " + rule.scope);
    rule.selector = std::move(*selector);
    rule.foreground = engine::parse_color(row.foreground);
    // Only rows that give a background or a font style set them; a null pointer leaves the rule's
    // optional field empty.
    if (row.background) rule.background = engine::parse_color(row.background);
    if (row.font) rule.font_style = engine::parse_font_style(row.font);
    t.rules.push_back(std::move(rule));
  }
  return t;
}

}  // namespace

// The map's key is the theme's identifier, not its display name "Base16 Ocean Dark"; each call
// builds the theme again and parses the whole table anew.
std::map<std::string, engine::Theme> builtin_themes() {
  std::map<std::string, engine::Theme> themes;
  themes.emplace("base16-ocean.dark", ocean());
  return themes;
}

}  // namespace highlight
