// The parse state that carries from one line to the next: the context stack. It is a value
// that compares with ==, so a caller can keep the state at the end of each line and resume.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "highlight/engine/grammar.hpp"

namespace highlight::engine {

class LoadedGrammar;

using CaptureTexts = std::vector<std::string>;

// Entries injected by a with_prototype into every frame above the one that introduced them.
struct Injection {
  const LoadedGrammar* grammar = nullptr;
  std::uint32_t context = 0;
  std::shared_ptr<const Injection> outer;
};

bool same_injections(const Injection* a, const Injection* b);

struct Frame {
  const LoadedGrammar* grammar = nullptr;
  std::uint32_t context = 0;
  // Text of the match that pushed the frame, kept only when its patterns refer to it.
  std::shared_ptr<const CaptureTexts> captures;
  std::shared_ptr<const Injection> injection;
  // An embedded frame: the embed rule whose escape ends it.
  const LoadedGrammar* embed_grammar = nullptr;
  std::uint32_t embed_rule = NO_INDEX;
  // Entered as another grammar's main: that grammar's scope covers the frame's text.
  bool top_level = false;

  friend bool operator==(const Frame& a, const Frame& b);
};

struct ParseState {
  std::vector<Frame> frames;
  friend bool operator==(const ParseState&, const ParseState&) = default;
};

}  // namespace highlight::engine
