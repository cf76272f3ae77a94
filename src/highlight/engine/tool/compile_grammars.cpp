// Build-time tool: reads the built-in Sublime-syntax grammars in set order, checks them (every
// regex compiles, every reference resolves) and writes their compact form.
//   pravell_compile_grammars OUTPUT_DIR GRAMMAR...
// Writes OUTPUT_DIR/index.bin, OUTPUT_DIR/scopes.bin and OUTPUT_DIR/<grammar file>.bin; any
// fault is printed and fails the build.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "highlight/engine/grammar_codec.hpp"
#include "highlight/engine/grammar_yaml.hpp"

namespace {

std::string base_name(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool write(const std::string& path, const std::string& data) {
  std::ofstream out(path, std::ios::binary);
  out << data;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: pravell_compile_grammars OUTPUT_DIR GRAMMAR...\n");
    return 2;
  }
  const std::string dir = argv[1];
  highlight::engine::ScopeTable scopes;
  std::vector<highlight::engine::Grammar> grammars;
  int failures = 0;
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "%s: cannot read\n", argv[i]);
      ++failures;
      continue;
    }
    const std::string yaml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto g = highlight::engine::load_grammar_yaml(yaml, base_name(argv[i]), scopes);
    if (!g) {
      std::fprintf(stderr, "error: %s\n", g.error().c_str());
      ++failures;
      continue;
    }
    grammars.push_back(std::move(*g));
  }
  for (const auto& e : highlight::engine::check_grammar_set(grammars)) {
    std::fprintf(stderr, "error: %s\n", e.c_str());
    ++failures;
  }
  if (failures > 0) return 1;
  std::vector<highlight::engine::GrammarInfo> infos;
  for (const auto& g : grammars) {
    infos.push_back(highlight::engine::info_of(g));
    if (!write(dir + "/" + g.file + ".bin", highlight::engine::encode_grammar(g))) return 1;
  }
  if (!write(dir + "/index.bin", highlight::engine::encode_index(infos))) return 1;
  return write(dir + "/scopes.bin", highlight::engine::encode_scopes(scopes)) ? 0 : 1;
}
