// TextMate themes: global colours and scope rules read from a `.tmTheme` property list, and the
// style a theme gives a scope stack.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "highlight/engine/color.hpp"
#include "highlight/engine/selector.hpp"

namespace highlight::engine {

// The scope-less settings of a theme: editor colours. Every field is optional; values that are not
// valid colours are left unset.
struct ThemeSettings {
  std::optional<Color> foreground;
  std::optional<Color> background;
  std::optional<Color> caret;
  std::optional<Color> selection;
  std::optional<Color> invisibles;
  std::optional<Color> line_highlight;
  std::optional<Color> selection_border;
  std::optional<Color> selection_foreground;
  std::optional<Color> inactive_selection;
  std::optional<Color> find_highlight;
  std::optional<Color> find_highlight_foreground;
  std::optional<Color> gutter;
  std::optional<Color> gutter_foreground;
  std::optional<Color> guide;
  std::optional<Color> active_guide;
  std::optional<Color> stack_guide;
  std::optional<Color> brackets_foreground;
  std::optional<Color> bracket_contents_foreground;
  std::optional<Color> tags_foreground;
  std::optional<Color> highlight;
  std::optional<Color> highlight_foreground;
  std::optional<Color> shadow;
  // Words such as "underline foreground", and the shadow's width, kept as written.
  std::optional<std::string> brackets_options;
  std::optional<std::string> bracket_contents_options;
  std::optional<std::string> tags_options;
  std::optional<std::string> shadow_width;
};

inline constexpr std::uint64_t ALL_HEADS = ~std::uint64_t{0};

// A selector name of one label matches only scopes with that first label, and a longer name only
// scopes with its first two labels ("keyword.operator" never matches "keyword.control.c"). Each such
// head hashes to one bit; the heads of a stack are the bits of the first label and of the first two
// labels of each of its scopes.
std::uint64_t scope_heads(ScopeStack scopes);

// The heads a selector needs: a stack that holds none of them cannot match it.
std::uint64_t selector_heads(const SelectorNode& node);

struct ThemeRule {
  std::string name;   // the rule's label, informational
  std::string scope;  // the selector as written
  Selector selector;
  std::optional<Color> foreground;
  std::optional<Color> background;
  // Font flags (FontStyle); an empty set when the theme says "" or only unknown words.
  std::optional<std::uint8_t> font_style;
  // A quick test before matching (see scope_heads): the bits of first labels of which a stack must
  // hold one for the selector to match; ALL_HEADS when the selector gives no such hint. Set by
  // parse_tmtheme from the selector.
  std::uint64_t heads = ALL_HEADS;
};

// Used when a theme has no valid global foreground or background.
inline constexpr Color DEFAULT_FOREGROUND{0, 0, 0, 255};
inline constexpr Color DEFAULT_BACKGROUND{255, 255, 255, 255};

struct Theme {
  std::string name;
  std::string author;
  ThemeSettings settings;
  std::vector<ThemeRule> rules;  // in file order
  // What was skipped while reading: rules with bad selectors, bad colours, repeated globals.
  std::vector<std::string> warnings;

  // The style of text with the scope stack `scopes` (outermost first). Foreground, background and
  // font style are resolved each on its own: from the best-ranked matching rule that sets it, the
  // later rule on a tie; without one, the global foreground and background (DEFAULT_FOREGROUND and
  // DEFAULT_BACKGROUND when missing) and no font flags. Alpha is composited, so the result is
  // opaque: the global background is taken as opaque, a rule's background is blended over it and
  // the foreground over the resulting background.
  Style style_for(ScopeStack scopes) const;

  // The style where no rule applies.
  Style default_style() const;
};

// Reads a `.tmTheme`. Fails only on malformed XML or when there is no `settings` array; problems
// inside single rules or values skip that rule or value and are listed in `Theme::warnings`.
std::expected<Theme, std::string> parse_tmtheme(std::string_view xml);

}  // namespace highlight::engine
