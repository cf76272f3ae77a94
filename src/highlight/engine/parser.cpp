// The matching loop. Per line: the leftmost match among the top frame's rules wins (ties go to
// the earlier rule); active escapes of embedded frames win over anything at or after them.
#include "highlight/engine/parser.hpp"

#include <algorithm>

#include "highlight/engine/pattern.hpp"
#include "text/utf8.hpp"

namespace highlight::engine {

// ---- StackTable ----

std::size_t StackTable::Hash::operator()(const Scopes& s) const {
  // These are the 64-bit FNV-1a offset basis and prime. Each scope id is folded in by xor and then
  // multiply, so order matters: {1,2} and {2,1} hash differently.
  std::size_t h = 0xcbf29ce484222325ull;
  for (ScopeId id : s) h = (h ^ id) * 0x100000001b3ull;
  return h;
}

// Ids are dense from 0 in first-seen order, so an id indexes stacks_ directly. A stack seen before
// gets its old id. A new one is stored twice: in the vector for get, and as the map key.
std::uint32_t StackTable::intern(const Scopes& stack) {
  if (auto it = ids_.find(stack); it != ids_.end()) return it->second;
  const auto id = static_cast<std::uint32_t>(stacks_.size());
  stacks_.push_back(stack);
  ids_.emplace(stack, id);
  return id;
}

// ---- candidates ----

namespace {

// One rule as offered by a frame: the grammar and rule index identify it, the compiled regex and
// its memory slot are what searches use.
struct Candidate {
  const LoadedGrammar* grammar;
  std::uint32_t rule;
  const Regex* regex;
  MatchSlot* slot;
};

}  // namespace

// The rules a frame offers, in order, each with its match memory, and its escape if embedded.
struct Parser::Offer {
  std::vector<Candidate> candidates;
  // The indices of the candidates that may match in the line numbered `viable_line`: most rules
  // need some byte that a given line lacks, and are passed over at no cost for the rest of it.
  std::vector<std::uint32_t> viable;
  // The number 0 means "never computed". MatchMemory numbers lines from 1, after its first
  // start_line, so the first find_best always builds the list.
  std::uint64_t viable_line = 0;
  const Regex* escape = nullptr;
  MatchSlot* escape_slot = nullptr;
};

// The offer of the frame at one depth, valid while the frame at that depth equals `frame`.
struct Parser::Level {
  bool valid = false;
  Frame frame;
  // Points either at `own` or at a shared offer in offers_. Both live as long as the parser.
  Offer* offer = nullptr;
  Offer own;  // a frame whose patterns depend on captured text or injections
};

std::size_t Parser::OfferKeyHash::operator()(const OfferKey& k) const {
  std::size_t h = std::hash<const void*>()(k.grammar);
  h = h * 31 + k.context;
  h = h * 31 + std::hash<const void*>()(k.embed_grammar);
  return h * 31 + k.embed_rule;
}

struct Parser::Hit {
  bool found = false;
  bool escape = false;
  std::size_t depth = 0;  // escape: depth of the embedded frame
  std::size_t index = 0;  // candidate index
  std::size_t start = 0;
  std::size_t end = 0;
  const Region* region = nullptr;
  const LoadedGrammar* grammar = nullptr;
  std::uint32_t rule = 0;
};

// The starting state is one frame: the grammar's main context, with no captures, injection or
// embed. frames_changed then builds stack_ and its id.
Parser::Parser(const SyntaxSet& set, std::size_t grammar, bool remember_matches)
    : set_(set), root_scope_(set.grammar(grammar).model().scope_id), memory_(remember_matches) {
  const LoadedGrammar& g = set.grammar(grammar);
  state_.frames.push_back(Frame{&g, g.model().main, nullptr, nullptr, nullptr, NO_INDEX, false});
  frames_changed(true);
}

Parser::~Parser() = default;

// Any depth may now hold a different frame, so every cached level is invalidated, not just the
// top.
void Parser::set_state(ParseState state) {
  state_ = std::move(state);
  frames_changed(true);
}

std::expected<void, std::string> Parser::parse_line(std::string_view line,
                                                    std::vector<Token>& tokens) {
  // Cleared before the checks, so the early error returns also leave the tokens empty.
  tokens.clear();
  if (line.size() > MAX_LINE_BYTES) return std::unexpected("linha longa demais");
  if (!text::is_valid(line)) return std::unexpected("UTF-8 inválido");
  // The frames are copied before the run mutates them. On failure they are restored and every
  // level is reset, since levels may have been filled from the failed run's frames.
  saved_ = state_.frames;
  auto result = run(line, tokens);
  if (!result) {
    tokens.clear();
    state_.frames = saved_;
    frames_changed(true);
  }
  return result;
}

std::expected<void, std::string> Parser::run(std::string_view line, std::vector<Token>& tokens) {
  // start_line advances the line number. That alone makes every slot and every offer's viable list
  // stale.
  memory_.start_line(line);
  line_ = line;
  seen_.clear();
  std::size_t pos = 0;
  while (true) {
    // Escapes are searched across the whole line. The earliest one's start becomes `cut`, so the
    // top frame's rules are searched only up to it.
    auto esc = find_escape(pos);
    if (!esc) return std::unexpected(esc.error());
    const std::size_t cut = esc->found ? esc->start : line.size();
    auto best = find_best(pos, cut, 0);
    if (!best) return std::unexpected(best.error());
    // The escape wins ties: with an escape at 5 and a rule match at 5, the escape is taken. A rule
    // wins only by starting strictly before the escape.
    Hit hit = (esc->found && (!best->found || best->start >= esc->start)) ? *esc : *best;
    if (!hit.found) {
      emit(tokens, pos, line.size(), stack_id_);
      return {};
    }
    // A match that consumes nothing must lead to a stack not yet seen at this column, or the
    // loop could go on for ever; otherwise the next rule matching here is tried, and failing
    // that one character is passed over.
    bool skip = false;
    while (hit.start == hit.end) {
      // seen_ holds the frame stacks reached at one column. A new column restarts it, with the
      // current frames as its first entry.
      if (seen_.empty() || seen_column_ != hit.start) {
        seen_.clear();
        seen_.push_back(state_.frames);
        seen_column_ = hit.start;
      }
      std::vector<Frame> next;
      frames_after(hit, nullptr, next);
      if (std::find(seen_.begin(), seen_.end(), next) == seen_.end()) {
        // Caps the distinct stacks reachable at one column without consuming anything, so grammars
        // that keep pushing empty matches end in an error.
        if (seen_.size() > MAX_STEPS_AT_ONE_COLUMN) {
          return std::unexpected("passos demais numa coluna");
        }
        seen_.push_back(std::move(next));
        break;
      }
      // An escape has no later candidate to fall back to, so a repeated empty escape skips one
      // character instead.
      if (hit.escape) {
        skip = true;
        break;
      }
      // Only rules after the current one are tried, and a result is accepted only if it starts at
      // the same column. A later-starting match would wrongly jump over text.
      auto other = find_best(pos, cut, hit.index + 1);
      if (!other) return std::unexpected(other.error());
      if (!other->found || other->start != hit.start) {
        skip = true;
        break;
      }
      hit = *other;
    }
    emit(tokens, pos, hit.start, stack_id_);
    if (skip) {
      // At the end of the line there is no character left to skip, and the text before it has
      // already been emitted.
      if (hit.start >= line.size()) return {};
      std::size_t next = hit.start;
      // Steps over one whole UTF-8 character. The line was validated in parse_line, so this never
      // lands inside a sequence.
      text::next_char(line, next);
      emit(tokens, hit.start, next, stack_id_);
      seen_.clear();
      pos = next;
      continue;
    }
    // Consuming text means the column changes, so the record of empty-match stacks no longer
    // applies.
    if (hit.end > hit.start) seen_.clear();
    apply(hit, tokens);
    // The depth is checked after the frames have changed. The error path in parse_line restores
    // saved_.
    if (state_.frames.size() > MAX_STACK_DEPTH) return std::unexpected("pilha de contextos funda demais");
    pos = hit.end;
  }
}

// Rules without back-references, or frames without captured text, use the grammar's precompiled
// regex. Otherwise the captures are substituted into the source and the result is compiled. It is
// cached in variants_ by its final text, so equal substitutions compile once per parser, failures
// included.
const Regex* Parser::pattern(const LoadedGrammar& g, std::uint32_t rule, bool escape,
                             const CaptureTexts* captures) {
  const bool refers = escape ? g.escape_has_backrefs(rule) : g.regex_has_backrefs(rule);
  if (!captures || !refers) {
    const CompiledRegex& c = escape ? g.escape(rule) : g.regex(rule);
    return c.regex ? &*c.regex : nullptr;
  }
  const auto& m = g.model().rules[rule];
  std::string text = substitute_backrefs(escape ? m.escape : m.regex, *captures);
  auto it = variants_.find(text);
  if (it == variants_.end()) {
    auto compiled = std::make_unique<CompiledRegex>(compile_regex(text));
    it = variants_.emplace(std::move(text), std::move(compiled)).first;
  }
  // A pattern that failed to compile gives nullptr, and fill leaves that rule out of the offer.
  return it->second->regex ? &*it->second->regex : nullptr;
}

void Parser::fill(Offer& offer, const Frame& f) {
  const CaptureTexts* caps = f.captures.get();
  offer.candidates.clear();
  offer.viable_line = 0;
  auto add = [&](const FlatContext& flat) {
    for (const FlatRule& r : flat.rules) {
      const Regex* regex = pattern(*r.grammar, r.rule, false, caps);
      if (!regex) continue;
      const auto& m = r.grammar->model().rules[r.rule];
      // A rule with no action and no pop leaves the frames as they are. An empty match from it
      // could never reach a new stack in run, so its empty matches are refused at search time.
      const bool not_empty = m.action == Action::none && m.pop == 0;
      offer.candidates.push_back(Candidate{r.grammar, r.rule, regex,
                                           &memory_.slot(regex, not_empty ? Use::match_not_empty : Use::match)});
    }
  };
  std::vector<const Injection*> injections;
  for (const Injection* i = f.injection.get(); i; i = i->outer.get()) injections.push_back(i);
  // The chain runs from innermost to outermost, so reversing it puts the oldest injection's rules
  // first. The frame's own context goes last. Since ties go to the earlier candidate, injected
  // rules win at equal starts.
  for (auto it = injections.rbegin(); it != injections.rend(); ++it) {
    add((*it)->grammar->flat_plain((*it)->context));
  }
  add(f.grammar->flat(f.context));
  // The escape is compiled with this frame's captured text, so a back-reference in it sees the
  // match that opened the embed.
  offer.escape = f.embed_grammar ? pattern(*f.embed_grammar, f.embed_rule, true, caps) : nullptr;
  offer.escape_slot = offer.escape ? &memory_.slot(offer.escape, Use::escape) : nullptr;
}

Parser::Level& Parser::prepare(std::size_t depth) {
  while (levels_.size() <= depth) levels_.push_back(std::make_unique<Level>());
  Level& level = *levels_[depth];
  const Frame& f = state_.frames[depth];
  // Frame equality compares captured text by content, so a frame rebuilt with the same contents
  // reuses its cached offer.
  if (level.valid && level.frame == f) return level;
  level.frame = f;
  level.valid = true;
  // Captures and injections make the rule list depend on the frame itself. Such a frame gets a
  // private offer, refilled whenever the frame at this depth changes.
  if (f.captures || f.injection) {
    fill(level.own, f);
    level.offer = &level.own;
    return level;
  }
  // Most frames are a context alone, whose offer never changes: it is built once per parser.
  auto& shared = offers_[OfferKey{f.grammar, f.context, f.embed_grammar, f.embed_rule}];
  if (!shared) {
    shared = std::make_unique<Offer>();
    fill(*shared, f);
  }
  level.offer = shared.get();
  return level;
}

Parser::Hit Parser::hit_of(const Found& found) {
  Hit hit;
  hit.found = found.found;
  hit.start = found.start;
  hit.end = found.end;
  hit.region = found.region;
  return hit;
}

std::expected<Parser::Hit, std::string> Parser::find_best(std::size_t pos, std::size_t cut,
                                                          std::size_t first) {
  // Rules come only from the top frame; lower frames take part through their escapes.
  Offer& offer = *prepare(state_.frames.size() - 1).offer;
  // may_match is tested once per line per offer. After that, only candidates whose required bytes
  // occur in the line are visited.
  if (offer.viable_line != memory_.line_number()) {
    offer.viable.clear();
    for (std::uint32_t i = 0; i < offer.candidates.size(); ++i) {
      if (memory_.may_match(*offer.candidates[i].regex)) offer.viable.push_back(i);
    }
    offer.viable_line = memory_.line_number();
  }
  Hit best;
  for (const std::uint32_t i : offer.viable) {
    if (i < first) continue;
    const Candidate& c = offer.candidates[i];
    // A later rule only wins by starting before the best match so far.
    const std::size_t limit = best.found ? best.start : cut + 1;
    auto found = memory_.search(*c.regex, *c.slot, pos, limit, cut);
    if (!found) return std::unexpected(found.error());
    // Only a strictly earlier start replaces the best, which keeps ties with the earlier rule.
    if (!found->found || (best.found && found->start >= best.start)) continue;
    best = hit_of(*found);
    best.index = i;
    best.grammar = c.grammar;
    best.rule = c.rule;
    // `pos` is the earliest possible start, so no later rule can improve on it.
    if (best.start == pos) break;  // nothing later can start earlier
  }
  return best;
}

std::expected<Parser::Hit, std::string> Parser::find_escape(std::size_t pos) {
  Hit best;
  // Frames are scanned from the bottom, and only strictly earlier matches replace the best. On a
  // tie, the shallowest embedded frame's escape wins. Escapes are searched to the end of the line,
  // not to any cut.
  for (std::size_t d = 0; d < state_.frames.size(); ++d) {
    const Frame& f = state_.frames[d];
    if (!f.embed_grammar) continue;
    const Offer& offer = *prepare(d).offer;
    if (!offer.escape) continue;
    const std::size_t limit = best.found ? best.start : line_.size() + 1;
    auto found = memory_.search(*offer.escape, *offer.escape_slot, pos, limit, line_.size());
    if (!found) return std::unexpected(found.error());
    if (!found->found || (best.found && found->start >= best.start)) continue;
    best = hit_of(*found);
    best.escape = true;
    best.depth = d;
    best.grammar = f.embed_grammar;
    best.rule = f.embed_rule;
  }
  return best;
}

// ---- applying a match ----

// The frames after `hit`; with `trigger`, also the scope stack of the matched text (without the
// match's own scope).
void Parser::frames_after(const Hit& hit, Scopes* trigger, std::vector<Frame>& out) {
  const auto& frames = state_.frames;
  const std::size_t n = frames.size();
  // An escape pops its embedded frame and everything above it. The matched text takes the stack of
  // the frames below.
  if (hit.escape) {
    if (trigger) build_stack(*trigger, hit.depth);
    out.assign(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(hit.depth));
    return;
  }
  const LoadedGrammar& g = *hit.grammar;
  const MatchRule& m = g.model().rules[hit.rule];
  // A set removes pop + 1 frames, the replaced top included, and may remove all of them. Otherwise
  // at most n - 1 frames are popped, so one remains. With n = 3, a set with pop 0 keeps 2, and a
  // push with pop 5 keeps 1.
  const std::size_t removed = m.action == Action::set ? std::min<std::size_t>(m.pop + 1, n)
                                                      : std::min<std::size_t>(m.pop, n - 1);
  const std::size_t kept = n - removed;
  out.assign(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(kept));
  if (trigger) {
    // Nothing is popped or pushed, so the matched text has exactly the current stack.
    if (m.action == Action::none && removed == 0) {
      *trigger = stack_;
    } else {
      build_stack(*trigger, kept);
      // Version 1 gives text matched by a set the content scope of the frame it replaces too.
      const bool set_keeps_content = m.action == Action::set && g.model().version < 2;
      if (m.action == Action::none || m.action == Action::set) {
        // Frames a pop or set removes still cover the matched text with their meta_scope. Their
        // content scopes are added only for a set under version 1.
        for (std::size_t i = kept; i < n; ++i) append_frame(*trigger, frames[i], set_keeps_content);
      }
    }
  }
  if (m.action == Action::none) return;

  // New frames take their injections from the frame they will sit on (a push), or from the one
  // they replace (a set).
  const Frame& inherit = m.action == Action::set ? frames[kept] : frames[kept - 1];
  std::shared_ptr<const Injection> injection = inherit.injection;
  if (m.with_prototype != NO_INDEX) {
    // A with_prototype adds one node in front of the inherited chain, so its rules reach every
    // frame pushed above.
    injection = std::make_shared<const Injection>(Injection{&g, m.with_prototype, injection});
  }
  std::vector<ResolvedRef> targets;
  // Captured text is kept only when some escape, injection or target context will substitute
  // back-references from it.
  bool needs_captures = (m.action == Action::embed && g.escape_has_backrefs(hit.rule)) ||
                        (m.with_prototype != NO_INDEX && g.flat_plain(m.with_prototype).has_backrefs);
  for (const ContextRef& ref : m.targets) {
    const ResolvedRef r = g.resolve(ref);
    // Context references that do not resolve to a grammar push nothing.
    if (!r.grammar) continue;
    targets.push_back(r);
    needs_captures = needs_captures || r.grammar->flat(r.context).has_backrefs;
  }
  std::shared_ptr<const CaptureTexts> captures;
  if (needs_captures) {
    CaptureTexts texts;
    // A group that did not take part in the match is stored as empty text, so group numbers still
    // index the vector.
    for (int i = 0; i < hit.region->count(); ++i) {
      const int b = hit.region->begin(i);
      const int e = hit.region->end(i);
      texts.emplace_back(b >= 0 ? line_.substr(static_cast<std::size_t>(b), static_cast<std::size_t>(e - b))
                                : std::string_view());
    }
    captures = std::make_shared<const CaptureTexts>(std::move(texts));
  }
  // Version 1 does not apply a set target's clear_scopes to the text of the set match.
  const bool set_v1 = m.action == Action::set && g.model().version < 2;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const ResolvedRef& r = targets[i];
    Frame f{r.grammar, r.context, captures, injection, nullptr, NO_INDEX, false};
    // Only an external reference to a grammar's main context marks the frame top-level, which
    // later adds that grammar's scope.
    f.top_level = m.targets[i].external && r.context == r.grammar->model().main;
    if (m.action == Action::embed) {
      f.embed_grammar = &g;
      f.embed_rule = hit.rule;
    }
    if (trigger) append_frame(*trigger, f, false, !set_v1);
    out.push_back(std::move(f));
  }
  // A set with no targets may have removed every frame; the bottom frame is put back.
  if (out.empty()) out.push_back(frames.front());  // the stack never empties
}

void Parser::apply(const Hit& hit, std::vector<Token>& tokens) {
  // Computed once so that an unchanged state skips frames_after and reuses the current stack as
  // the base.
  const bool changes = hit.escape || [&] {
    const MatchRule& m = hit.grammar->model().rules[hit.rule];
    return m.action != Action::none || m.pop > 0;
  }();
  if (changes) {
    frames_after(hit, &scratch_, next_);
  } else {
    scratch_ = stack_;
  }
  // For an escape, the hit's grammar and rule are the embed rule, so its escape_captures apply.
  const MatchRule& m = hit.grammar->model().rules[hit.rule];
  if (hit.escape) {
    emit_match(tokens, scratch_, *hit.region, m.escape_captures);
  } else {
    // Only a rule match adds its own scope over the base. An escape's text gets only its capture
    // scopes on top of the frames below.
    scratch_.insert(scratch_.end(), m.scope.begin(), m.scope.end());
    emit_match(tokens, scratch_, *hit.region, m.captures);
  }
  if (!changes) return;
  // The swap hands the old frames to next_, which is reused as a buffer for the next match.
  state_.frames.swap(next_);
  // Levels are kept. prepare revalidates them lazily by comparing frames, so unchanged lower
  // depths keep their offers.
  frames_changed(false);
}

void Parser::frames_changed(bool reset_levels) {
  if (reset_levels) {
    for (auto& level : levels_) level->valid = false;
  }
  build_stack(stack_, state_.frames.size());
  stack_id_ = stacks_.intern(stack_);
}

// ---- scope stacks ----

void Parser::append_frame(Scopes& out, const Frame& f, bool content, bool clear) const {
  // clear_scopes trims the stack built so far, root scope included. CLEAR_ALL empties it; a count
  // removes that many from the end, never more than are present.
  const Context& c = f.grammar->model().contexts[f.context];
  if (clear && c.clear_scopes == CLEAR_ALL) {
    out.clear();
  } else if (clear && c.clear_scopes > 0) {
    out.resize(out.size() - std::min<std::size_t>(out.size(), static_cast<std::size_t>(c.clear_scopes)));
  }
  if (content) {
    const MatchRule* embed = f.embed_grammar ? &f.embed_grammar->model().rules[f.embed_rule] : nullptr;
    // Version 2 lets an embed scope replace the embedded grammar's own scope; version 1 keeps both.
    const bool replaced = embed && embed->has_embed_scope && f.embed_grammar->model().version >= 2;
    if (embed && embed->has_embed_scope) {
      out.insert(out.end(), embed->embed_scope.begin(), embed->embed_scope.end());
    }
    // A top-level frame adds its grammar's scope unless, under version 2, the embed scope has
    // taken its place.
    if (f.top_level && !replaced) out.push_back(f.grammar->model().scope_id);
  }
  out.insert(out.end(), c.meta_scope.begin(), c.meta_scope.end());
  if (content) out.insert(out.end(), c.meta_content_scope.begin(), c.meta_content_scope.end());
}

void Parser::build_stack(Scopes& out, std::size_t frames) const {
  out.clear();
  // Every stack starts with the root grammar's scope, then each frame's scopes in order from the
  // bottom.
  out.push_back(root_scope_);
  for (std::size_t i = 0; i < frames; ++i) append_frame(out, state_.frames[i], true);
}

// ---- tokens ----

void Parser::emit(std::vector<Token>& tokens, std::size_t start, std::size_t end,
                  std::uint32_t stack) {
  // Empty ranges are dropped. A range that continues the last token with the same stack extends
  // it: [0,3) and then [3,5), both with stack 7, become one token [0,5).
  if (start >= end) return;
  if (!tokens.empty() && tokens.back().end == start && tokens.back().stack == stack) {
    tokens.back().end = static_cast<std::uint32_t>(end);
    return;
  }
  tokens.push_back(Token{static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(end), stack});
}

void Parser::emit_match(std::vector<Token>& tokens, const Scopes& base, const Region& region,
                        const std::vector<Capture>& captures) {
  const std::size_t ms = static_cast<std::size_t>(region.begin(0));
  const std::size_t me = static_cast<std::size_t>(region.end(0));
  // An empty match produces no token; the loop has already emitted the text before it.
  if (ms >= me) return;
  struct Span {
    std::size_t start, end;
    std::uint32_t group;
    const Scopes* scopes;
  };
  Span spans[16];
  std::size_t count = 0;
  std::vector<Span> many;
  for (const Capture& c : captures) {
    // Skipped: captures of groups the region lacks, captures with no scopes, groups that did not
    // match or matched nothing, and groups outside the whole match.
    if (c.group >= static_cast<std::uint32_t>(region.count()) || c.scopes.empty()) continue;
    const int b = region.begin(static_cast<int>(c.group));
    const int e = region.end(static_cast<int>(c.group));
    if (b < 0 || e <= b) continue;
    const auto s = static_cast<std::size_t>(b);
    const auto t = static_cast<std::size_t>(e);
    if (s < ms || t > me) continue;
    const Span span{s, t, c.group, &c.scopes};
    if (count < 16) {
      spans[count++] = span;
    } else {
      many.push_back(span);
    }
  }
  // With no usable capture, the whole match is one token with the base stack.
  if (count == 0) {
    emit(tokens, ms, me, stacks_.intern(base));
    return;
  }
  many.insert(many.begin(), spans, spans + count);
  // Sorting by start, then longest first, then group number makes an enclosing group's scopes go
  // below those of the groups nested in it.
  std::sort(many.begin(), many.end(), [](const Span& a, const Span& b) {
    if (a.start != b.start) return a.start < b.start;
    if (a.end - a.start != b.end - b.start) return a.end - a.start > b.end - b.start;
    return a.group < b.group;
  });
  // Every span boundary and the match ends become cut points, and each piece between neighbours
  // gets the base plus every span covering it. A match [0,10) with group 1 [2,8) and group 2 [4,6)
  // gives pieces 0,2,4,6,8,10, and [4,6) gets base + group 1 + group 2.
  std::vector<std::size_t> cuts{ms, me};
  for (const Span& s : many) {
    cuts.push_back(s.start);
    cuts.push_back(s.end);
  }
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  Scopes stack;
  for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
    const std::size_t a = cuts[k];
    const std::size_t b = cuts[k + 1];
    stack = base;
    for (const Span& s : many) {
      if (s.start <= a && b <= s.end) stack.insert(stack.end(), s.scopes->begin(), s.scopes->end());
    }
    emit(tokens, a, b, stacks_.intern(stack));
  }
}

}  // namespace highlight::engine
