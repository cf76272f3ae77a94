// Writing and reading the compact grammar form.
#include "highlight/engine/grammar_codec.hpp"

#include <cstdint>
#include <stdexcept>

namespace highlight::engine {

namespace {

// Appends to `out`; each method has a Reader counterpart that must be called in the same order for
// a blob to read back.
struct Writer {
  std::string out;

  // Writes LEB128 with 7 low bits per byte, setting the high bit on every byte except the last.
  // For example, 300 (0x12C) becomes 0xAC 0x02.
  void u32(std::uint32_t v) {
    while (v >= 0x80) {
      out += static_cast<char>((v & 0x7F) | 0x80);
      v >>= 7;
    }
    out += static_cast<char>(v);
  }
  // A negative value is written as its unsigned bit pattern, so CLEAR_ALL (-1) takes five bytes;
  // Reader::i32 casts it back.
  void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
  void flag(bool b) { u32(b ? 1 : 0); }
  // Writes a length prefix followed by the raw bytes, with no terminator.
  void text(std::string_view s) {
    u32(static_cast<std::uint32_t>(s.size()));
    out += s;
  }
  void texts(const std::vector<std::string>& v) {
    u32(static_cast<std::uint32_t>(v.size()));
    for (const auto& s : v) text(s);
  }
  void scopes(const Scopes& s) {
    u32(static_cast<std::uint32_t>(s.size()));
    for (ScopeId id : s) u32(id);
  }
  void ref(const ContextRef& r) {
    flag(r.external);
    u32(r.index);
  }
  void captures(const std::vector<Capture>& v) {
    u32(static_cast<std::uint32_t>(v.size()));
    for (const auto& c : v) {
      u32(c.group);
      scopes(c.scopes);
    }
  }
};

struct Reader {
  std::string_view in;
  std::size_t pos = 0;

  // Every malformed-input path ends here, so a blob either decodes fully or throws
  // std::logic_error.
  [[noreturn]] static void fail() { throw std::logic_error("gramática embutida corrompida"); }

  std::uint32_t u32() {
    std::uint32_t v = 0;
    // Reads at most five bytes (shifts 0 to 28). A fifth byte that still has the continuation bit
    // set, or input that runs out, fails.
    for (int shift = 0; shift < 35; shift += 7) {
      if (pos >= in.size()) fail();
      const auto b = static_cast<unsigned char>(in[pos++]);
      v |= static_cast<std::uint32_t>(b & 0x7F) << shift;
      if ((b & 0x80) == 0) return v;
    }
    fail();
  }
  std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
  bool flag() { return u32() != 0; }
  std::size_t count() {
    const std::size_t n = u32();
    // Every element of a counted list takes at least one byte, so a count larger than the
    // remaining input must be corrupt. Rejecting it keeps a bad count from allocating a huge
    // vector before the reads fail.
    if (n > in.size() - pos) fail();  // every element takes at least one byte
    return n;
  }
  std::string text() {
    const std::size_t n = count();
    // `count` has already ensured that n bytes remain, so this substring is never cut short.
    std::string s(in.substr(pos, n));
    pos += n;
    return s;
  }
  std::vector<std::string> texts() {
    std::vector<std::string> v(count());
    for (auto& s : v) s = text();
    return v;
  }
  Scopes scopes() {
    Scopes s(count());
    for (auto& id : s) id = u32();
    return s;
  }
  ContextRef ref() {
    ContextRef r;
    r.external = flag();
    r.index = u32();
    return r;
  }
  std::vector<Capture> captures() {
    std::vector<Capture> v(count());
    for (auto& c : v) {
      c.group = u32();
      c.scopes = scopes();
    }
    return v;
  }
  // Trailing bytes after the last field also count as corruption.
  void done() const {
    if (pos != in.size()) fail();
  }
};

// This field order must match `read_info` exactly; it is shared by the index entries and the start
// of every grammar blob.
void write_info(Writer& w, const GrammarInfo& i) {
  w.text(i.name);
  w.text(i.file);
  w.texts(i.file_extensions);
  w.text(i.first_line_match);
  w.text(i.scope);
  w.flag(i.hidden);
}

GrammarInfo read_info(Reader& r) {
  GrammarInfo i;
  i.name = r.text();
  i.file = r.text();
  i.file_extensions = r.texts();
  i.first_line_match = r.text();
  i.scope = r.text();
  i.hidden = r.flag();
  return i;
}

// The targets count is written as a plain number, and `read_rule` reads it through `count` so that
// it is bounds-checked.
void write_rule(Writer& w, const MatchRule& m) {
  w.text(m.regex);
  w.scopes(m.scope);
  w.captures(m.captures);
  w.u32(m.pop);
  w.u32(static_cast<std::uint32_t>(m.action));
  w.u32(static_cast<std::uint32_t>(m.targets.size()));
  for (const auto& t : m.targets) w.ref(t);
  w.u32(m.with_prototype);
  w.text(m.escape);
  w.scopes(m.embed_scope);
  w.flag(m.has_embed_scope);
  w.captures(m.escape_captures);
}

MatchRule read_rule(Reader& r) {
  MatchRule m;
  m.regex = r.text();
  m.scope = r.scopes();
  m.captures = r.captures();
  m.pop = r.u32();
  const auto action = r.u32();
  // The range is checked before the cast, so `Action` never holds a value outside none to embed.
  if (action > static_cast<std::uint32_t>(Action::embed)) Reader::fail();
  m.action = static_cast<Action>(action);
  m.targets.resize(r.count());
  for (auto& t : m.targets) t = r.ref();
  m.with_prototype = r.u32();
  m.escape = r.text();
  m.embed_scope = r.scopes();
  m.has_embed_scope = r.flag();
  m.escape_captures = r.captures();
  return m;
}

// Each entry is a flag followed by either a context reference (include) or a rule index (match),
// mirrored by `read_context`.
void write_context(Writer& w, const Context& c) {
  w.text(c.name);
  w.scopes(c.meta_scope);
  w.scopes(c.meta_content_scope);
  w.flag(c.include_prototype);
  w.i32(c.clear_scopes);
  w.u32(static_cast<std::uint32_t>(c.entries.size()));
  for (const auto& e : c.entries) {
    w.flag(e.include);
    if (e.include) {
      w.ref(e.context);
    } else {
      w.u32(e.rule);
    }
  }
}

Context read_context(Reader& r) {
  Context c;
  c.name = r.text();
  c.meta_scope = r.scopes();
  c.meta_content_scope = r.scopes();
  c.include_prototype = r.flag();
  c.clear_scopes = r.i32();
  c.entries.resize(r.count());
  for (auto& e : c.entries) {
    e.include = r.flag();
    if (e.include) {
      e.context = r.ref();
    } else {
      e.rule = r.u32();
    }
  }
  return c;
}

// Indices must point inside the grammar, so that the parser can trust them.
void check(const Grammar& g) {
  // An external reference indexes `externals` and an internal one indexes `contexts`, so each must
  // be below the size of its own table.
  const auto ref_ok = [&](const ContextRef& ref) {
    return ref.external ? ref.index < g.externals.size() : ref.index < g.contexts.size();
  };
  if (g.main >= g.contexts.size()) Reader::fail();
  if (g.prototype != NO_INDEX && g.prototype >= g.contexts.size()) Reader::fail();
  for (const auto& c : g.contexts) {
    for (const auto& e : c.entries) {
      // An include entry must have a valid context reference, and a match entry must name an
      // existing rule.
      if (e.include ? !ref_ok(e.context) : e.rule >= g.rules.size()) Reader::fail();
    }
  }
  for (const auto& m : g.rules) {
    for (const auto& t : m.targets) {
      if (!ref_ok(t)) Reader::fail();
    }
    if (m.with_prototype != NO_INDEX && m.with_prototype >= g.contexts.size()) Reader::fail();
    // Push, set and embed rules need at least one target for the parser to enter.
    if (m.action != Action::none && m.targets.empty()) Reader::fail();
  }
}

}  // namespace

// A count followed by each header in set order; `decode_index` reads it the same way.
std::string encode_index(const std::vector<GrammarInfo>& infos) {
  Writer w;
  w.u32(static_cast<std::uint32_t>(infos.size()));
  for (const auto& i : infos) write_info(w, i);
  return w.out;
}

// Only the names are stored, in id order; `decode_scopes` rebuilds each id from its position.
std::string encode_scopes(const ScopeTable& table) {
  Writer w;
  w.texts(table.names);
  return w.out;
}

// Written in this order: header, scope id, version, main, prototype, then the counted contexts,
// rules and externals. `decode_grammar` reads them in exactly this order.
std::string encode_grammar(const Grammar& g) {
  Writer w;
  write_info(w, info_of(g));
  w.u32(g.scope_id);
  w.u32(g.version);
  w.u32(g.main);
  w.u32(g.prototype);
  w.u32(static_cast<std::uint32_t>(g.contexts.size()));
  for (const auto& c : g.contexts) write_context(w, c);
  w.u32(static_cast<std::uint32_t>(g.rules.size()));
  for (const auto& m : g.rules) write_rule(w, m);
  w.u32(static_cast<std::uint32_t>(g.externals.size()));
  for (const auto& e : g.externals) {
    w.text(e.scope);
    w.text(e.context);
  }
  return w.out;
}

std::vector<GrammarInfo> decode_index(std::string_view data) {
  Reader r{data};
  std::vector<GrammarInfo> infos(r.count());
  for (auto& i : infos) i = read_info(r);
  r.done();
  return infos;
}

ScopeTable decode_scopes(std::string_view data) {
  Reader r{data};
  ScopeTable t;
  t.names = r.texts();
  r.done();
  t.ids.reserve(t.names.size());
  // With `emplace`, a name that appears twice keeps the id of its first position.
  for (std::size_t i = 0; i < t.names.size(); ++i) t.ids.emplace(t.names[i], static_cast<ScopeId>(i));
  return t;
}

Grammar decode_grammar(std::string_view data) {
  Reader r{data};
  Grammar g;
  // The header is read into a GrammarInfo and its fields are moved into the grammar.
  GrammarInfo i = read_info(r);
  g.name = std::move(i.name);
  g.file = std::move(i.file);
  g.file_extensions = std::move(i.file_extensions);
  g.first_line_match = std::move(i.first_line_match);
  g.scope = std::move(i.scope);
  g.hidden = i.hidden;
  g.scope_id = r.u32();
  g.version = r.u32();
  g.main = r.u32();
  g.prototype = r.u32();
  g.contexts.resize(r.count());
  for (auto& c : g.contexts) c = read_context(r);
  g.rules.resize(r.count());
  for (auto& m : g.rules) m = read_rule(r);
  g.externals.resize(r.count());
  for (auto& e : g.externals) {
    e.scope = r.text();
    e.context = r.text();
  }
  r.done();
  // Bounds are checked only once the whole blob has been read, because contexts refer to rules and
  // externals that come after them.
  check(g);
  return g;
}

}  // namespace highlight::engine
