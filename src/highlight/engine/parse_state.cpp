// Equality of parse states: by content, never by the identity of shared parts.
#include "highlight/engine/parse_state.hpp"

namespace highlight::engine {

// Walks both injection chains outward in step. A node shared by both means the rest of the chains
// is the same, so the walk stops there. Chains of different length end with one null and one not,
// which compares unequal.
bool same_injections(const Injection* a, const Injection* b) {
  while (a && b) {
    if (a == b) return true;
    if (a->grammar != b->grammar || a->context != b->context) return false;
    a = a->outer.get();
    b = b->outer.get();
  }
  return a == b;
}

bool operator==(const Frame& a, const Frame& b) {
  // Same pointer (both null included) or two non-null pointers to equal texts. One null and one
  // set differ.
  const bool same_captures = a.captures == b.captures ||
                             (a.captures && b.captures && *a.captures == *b.captures);
  return a.grammar == b.grammar && a.context == b.context && same_captures &&
         same_injections(a.injection.get(), b.injection.get()) &&
         a.embed_grammar == b.embed_grammar && a.embed_rule == b.embed_rule &&
         a.top_level == b.top_level;
}

}  // namespace highlight::engine
