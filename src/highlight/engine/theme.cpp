// Reading `.tmTheme` files into a Theme, and resolving the style of a scope stack.
#include "highlight/engine/theme.hpp"

#include <utility>

#include "highlight/engine/plist.hpp"

namespace highlight::engine {
namespace {

// Pairs a plist key with a pointer to the ThemeSettings member it fills, so merge_settings can set
// any colour field through one loop instead of a branch per key.
struct ColorKey {
  std::string_view key;
  std::optional<Color> ThemeSettings::*field;
};

// The keys merge_settings reads as colours; a key found in neither this table nor TEXT_KEYS is
// ignored without a warning.
constexpr ColorKey COLOR_KEYS[] = {
    {"foreground", &ThemeSettings::foreground},
    {"background", &ThemeSettings::background},
    {"caret", &ThemeSettings::caret},
    {"selection", &ThemeSettings::selection},
    {"invisibles", &ThemeSettings::invisibles},
    {"lineHighlight", &ThemeSettings::line_highlight},
    {"selectionBorder", &ThemeSettings::selection_border},
    {"selectionForeground", &ThemeSettings::selection_foreground},
    {"inactiveSelection", &ThemeSettings::inactive_selection},
    {"findHighlight", &ThemeSettings::find_highlight},
    {"findHighlightForeground", &ThemeSettings::find_highlight_foreground},
    {"gutter", &ThemeSettings::gutter},
    {"gutterForeground", &ThemeSettings::gutter_foreground},
    {"guide", &ThemeSettings::guide},
    {"activeGuide", &ThemeSettings::active_guide},
    {"stackGuide", &ThemeSettings::stack_guide},
    {"bracketsForeground", &ThemeSettings::brackets_foreground},
    {"bracketContentsForeground", &ThemeSettings::bracket_contents_foreground},
    {"tagsForeground", &ThemeSettings::tags_foreground},
    {"highlight", &ThemeSettings::highlight},
    {"highlightForeground", &ThemeSettings::highlight_foreground},
    {"shadow", &ThemeSettings::shadow},
};

// Same shape as ColorKey, for settings that are kept as raw text rather than parsed.
struct TextKey {
  std::string_view key;
  std::optional<std::string> ThemeSettings::*field;
};

// These values are copied as written when scalar; a dict or array under one of these keys is
// dropped without a warning.
constexpr TextKey TEXT_KEYS[] = {
    {"bracketsOptions", &ThemeSettings::brackets_options},
    {"bracketContentsOptions", &ThemeSettings::bracket_contents_options},
    {"tagsOptions", &ThemeSettings::tags_options},
    {"shadowWidth", &ThemeSettings::shadow_width},
};

// Anything that is neither a dict nor an array counts as scalar, and its `text` is used directly.
bool is_scalar(const PlistValue& value) {
  return value.kind != PlistKind::dict && value.kind != PlistKind::array;
}

std::string at_line(const PlistValue& value) { return "line " + std::to_string(value.line) + ": "; }

// A colour value; an invalid one is a warning and leaves the property unset.
std::optional<Color> read_color(const PlistValue& value, std::string_view key, std::vector<std::string>& warnings) {
  // A dict or array never reaches parse_color and is reported the same way as unparsable text.
  std::optional<Color> color = is_scalar(value) ? parse_color(value.text) : std::nullopt;
  if (!color) warnings.push_back(at_line(value) + "invalid colour for " + std::string(key) + ": \"" + value.text + "\"");
  return color;
}

// Later keys win, so several scope-less items merge in order.
void merge_settings(const PlistValue& dict, ThemeSettings& settings, std::vector<std::string>& warnings) {
  // Entries are applied in order, so a key repeated here or in a later scope-less item replaces
  // the earlier value; an invalid colour is only warned about and leaves an earlier valid one in
  // place.
  for (const auto& [key, value] : dict.entries) {
    for (const ColorKey& entry : COLOR_KEYS) {
      if (key == entry.key) {
        if (auto color = read_color(value, key, warnings)) settings.*entry.field = color;
      }
    }
    for (const TextKey& entry : TEXT_KEYS) {
      // A non-scalar value under a text key is skipped silently.
      if (key == entry.key && is_scalar(value)) settings.*entry.field = value.text;
    }
  }
}

// The rule's selector text: a string, or an array of strings taken as alternatives.
std::optional<std::string> scope_text(const PlistValue& scope) {
  // An array such as ["string", "comment"] becomes "string, comment"; a nested dict or array
  // inside it rejects the whole rule, and an empty array yields "" for parse_selector to judge.
  if (is_scalar(scope)) return scope.text;
  if (scope.kind != PlistKind::array) return std::nullopt;
  std::string joined;
  for (const PlistValue& item : scope.items) {
    if (!is_scalar(item)) return std::nullopt;
    if (!joined.empty()) joined += ", ";
    joined += item.text;
  }
  return joined;
}

// The rule is appended only when its scope gives selector text that parses; a bad colour or font
// style loses just that value, not the rule.
void read_rule(const PlistValue& item, const PlistValue& scope, Theme& theme) {
  auto text = scope_text(scope);
  if (!text) {
    theme.warnings.push_back(at_line(scope) + "scope must be a string; rule skipped");
    return;
  }
  auto selector = parse_selector(*text);
  if (!selector) {
    theme.warnings.push_back(at_line(scope) + selector.error() + "; rule skipped");
    return;
  }
  ThemeRule rule;
  rule.scope = std::move(*text);
  rule.selector = std::move(*selector);
  // Computed once here so style_for can skip most rules with one AND instead of a full selector
  // match.
  rule.heads = selector_heads(rule.selector.root);
  if (const PlistValue* name = item.find("name"); name && is_scalar(*name)) rule.name = name->text;
  if (const PlistValue* settings = item.find("settings"); settings && settings->kind == PlistKind::dict) {
    for (const auto& [key, value] : settings->entries) {
      // Unlike merge_settings, assignment is unconditional, so a repeated key with an invalid
      // colour resets an earlier valid one to unset; other keys and a non-scalar fontStyle are
      // ignored.
      if (key == "foreground") rule.foreground = read_color(value, key, theme.warnings);
      else if (key == "background") rule.background = read_color(value, key, theme.warnings);
      else if (key == "fontStyle" && is_scalar(value)) rule.font_style = parse_font_style(value.text);
    }
  }
  theme.rules.push_back(std::move(rule));
}

// Keeps the best-ranked candidate seen so far; `>=` lets the later rule win a tie.
template <typename T>
struct Best {
  // Empty until a candidate is accepted; style_for tests it to decide between the rule's value and
  // the global fallback.
  std::optional<Score> score;
  T value{};

  void offer(const std::optional<T>& candidate, const Score& candidate_score) {
    // An unset candidate never competes, so a rule that sets only a background cannot decide the
    // foreground.
    if (!candidate || (score && candidate_score < *score)) return;
    score = candidate_score;
    value = *candidate;
  }
};

struct HeadBits {
  std::uint64_t first = 0;      // the first label
  std::uint64_t first_two = 0;  // the first two labels, or the only one
};

// FNV-1a over the bytes; the top six bits of the hash (0 to 63) pick one of 64 bits. At the first
// dot the running hash covers the first label, and the loop stops before a second dot, so
// "keyword.control.c" gives first = bit(hash of "keyword") and first_two = bit(hash of
// "keyword.control"); "source" gives the same bit for both.
HeadBits head_bits(std::string_view name) {
  const auto bit = [](std::uint64_t hash) { return std::uint64_t{1} << (hash >> 58); };
  HeadBits bits;
  std::uint64_t hash = 14695981039346656037u;  // FNV-1a
  bool dotted = false;
  for (const char c : name) {
    if (c == '.') {
      if (dotted) break;
      dotted = true;
      bits.first = bit(hash);
    }
    hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
  }
  bits.first_two = bit(hash);
  if (!dotted) bits.first = bits.first_two;
  return bits;
}

// A one-label name needs its first label and a longer one its first two, matching the two bits
// scope_heads sets for every scope; a hash collision only lets extra rules reach the full match.
std::uint64_t name_head(const SelectorName& name) {
  const HeadBits bits = head_bits(name.text);
  return name.labels == 1 ? bits.first : bits.first_two;
}

}  // namespace

// An empty stack gives 0, so every rule with a hint is skipped for it and only ALL_HEADS rules are
// matched.
std::uint64_t scope_heads(ScopeStack scopes) {
  std::uint64_t heads = 0;
  for (std::string_view scope : scopes) {
    const HeadBits bits = head_bits(scope);
    heads |= bits.first | bits.first_two;
  }
  return heads;
}

std::uint64_t selector_heads(const SelectorNode& node) {
  switch (node.kind) {
    case SelectorKind::path:
      // Every name must match; the deepest one stands for the path.
      return node.names.empty() ? ALL_HEADS : name_head(node.names.back());
    // Any operand may match, so the union is needed; one operand without a hint makes the union
    // ALL_HEADS.
    case SelectorKind::any_of: {
      std::uint64_t heads = 0;
      for (const SelectorNode& operand : node.operands) heads |= selector_heads(operand);
      return node.operands.empty() ? ALL_HEADS : heads;
    }
    case SelectorKind::all_of: {
      // Every operand must match, so any one of them with a hint will do.
      for (const SelectorNode& operand : node.operands) {
        // The first operand with a hint is used rather than an intersection of all of them.
        if (const std::uint64_t heads = selector_heads(operand); heads != ALL_HEADS) return heads;
      }
      return ALL_HEADS;
    }
    // Only the left operand has to match; the excluded part adds no requirement.
    case SelectorKind::except:
      return node.operands.empty() ? ALL_HEADS : selector_heads(node.operands.front());
    case SelectorKind::everything:
    case SelectorKind::negate:
      break;
  }
  return ALL_HEADS;
}

std::expected<Theme, std::string> parse_tmtheme(std::string_view xml) {
  auto root = parse_plist(xml);
  if (!root) return std::unexpected(root.error());
  if (root->kind != PlistKind::dict) return std::unexpected(at_line(*root) + "the theme must be a <dict>");
  const PlistValue* items = root->find("settings");
  if (!items || items->kind != PlistKind::array) {
    return std::unexpected(at_line(*root) + "the theme has no settings array");
  }
  Theme theme;
  if (const PlistValue* name = root->find("name"); name && is_scalar(*name)) theme.name = name->text;
  if (const PlistValue* author = root->find("author"); author && is_scalar(*author)) theme.author = author->text;
  // The first scope-less item merges silently only at index 0; any other scope-less item,
  // including a first one found later, still merges but adds a warning.
  bool seen_global = false;
  for (std::size_t i = 0; i < items->items.size(); ++i) {
    const PlistValue& item = items->items[i];
    if (item.kind != PlistKind::dict) {
      theme.warnings.push_back(at_line(item) + "a settings item must be a <dict>; skipped");
      continue;
    }
    // The mere presence of "scope", of any kind, makes the item a rule; scope_text rejects
    // unusable kinds.
    if (const PlistValue* scope = item.find("scope")) {
      read_rule(item, *scope, theme);
      continue;
    }
    if (i != 0 || seen_global) theme.warnings.push_back(at_line(item) + "scope-less settings item merged into the global settings");
    seen_global = true;
    // A scope-less item without a settings dict still sets seen_global, so a later one is warned
    // about.
    if (const PlistValue* settings = item.find("settings"); settings && settings->kind == PlistKind::dict) {
      merge_settings(*settings, theme.settings, theme.warnings);
    }
  }
  return theme;
}

Style Theme::default_style() const {
  Color background = settings.background.value_or(DEFAULT_BACKGROUND);
  // Forcing full alpha makes the background opaque, so every colour blended over it is opaque too.
  background.a = 255;
  return Style{blend(settings.foreground.value_or(DEFAULT_FOREGROUND), background), background, 0};
}

Style Theme::style_for(ScopeStack scopes) const {
  Best<Color> foreground;
  Best<Color> background;
  Best<std::uint8_t> font_style;
  const std::uint64_t heads = scope_heads(scopes);
  for (const ThemeRule& rule : rules) {
    // Rules that set nothing are skipped before the costlier head test and selector match.
    if (!rule.foreground && !rule.background && !rule.font_style) continue;
    // The rule can match only when it shares at least one head bit with the stack.
    if (rule.heads != ALL_HEADS && (rule.heads & heads) == 0) continue;
    const std::optional<Score> score = rule.selector.match(scopes);
    if (!score) continue;
    foreground.offer(rule.foreground, *score);
    background.offer(rule.background, *score);
    font_style.offer(rule.font_style, *score);
  }
  Style style = default_style();
  // A translucent rule background shows the global one beneath it, and the foreground, from a rule
  // or the global settings, is blended over that result.
  if (background.score) style.background = blend(background.value, style.background);
  const Color text = foreground.score ? foreground.value : settings.foreground.value_or(DEFAULT_FOREGROUND);
  style.foreground = blend(text, style.background);
  if (font_style.score) style.font_style = font_style.value;
  return style;
}

}  // namespace highlight::engine
