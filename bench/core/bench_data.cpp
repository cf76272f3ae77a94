// Generated inputs for the core benchmarks; the folder is removed when the program ends.
#include "bench_data.hpp"

#include "c_source.hpp"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace bench_core {
namespace {

namespace fs = std::filesystem;

// Owns a fresh folder made by mkdtemp from the template; mkdtemp replaces the six X in the
// string's own buffer, so dir is taken from that string after the call, and an exception is thrown
// if no folder can be made.
struct Scratch {
  fs::path dir;
  Scratch() {
    std::string tmpl = (fs::temp_directory_path() / "pravell-bench-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir = tmpl;
  }
  // The error_code overload is used so that a failed removal is dropped instead of throwing from a
  // destructor that runs at program exit.
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

// The function-local static makes the folder on first use and removes it at exit; all three inputs
// below are made inside this one folder.
Scratch& scratch() {
  static Scratch s;
  return s;
}

// 20 modules × 5 parts × 39 files gives 3900 files in 100 part folders under 20 module folders,
// 4020 entries below the root; the extension cycles with f % 6, so file 7 gets ".cpp".
fs::path make_workspace() {
  const char* exts[] = {".rs", ".cpp", ".hpp", ".md", ".toml", ".py"};
  const fs::path root = scratch().dir / "workspace";
  for (int m = 0; m < 20; ++m) {
    for (int p = 0; p < 5; ++p) {
      const fs::path part = root / numbered("module_", m) / numbered("part_", p);
      fs::create_directories(part);
      for (int f = 0; f < 39; ++f) {
        std::ofstream(part / (numbered("source_file_", f) + exts[f % 6])) << "x\n";
      }
    }
  }
  return root;
}

// Both links point at ".", the root itself, so a walk that follows links comes back into the root
// through a and through b.
fs::path make_link_loop_workspace() {
  const fs::path root = scratch().dir / "loops";
  fs::create_directories(root / "src");
  for (int f = 0; f < 3; ++f) std::ofstream(root / "src" / (numbered("part_", f) + ".c")) << "x\n";
  std::ofstream(root / "README.md") << "x\n";
  for (int h = 0; h < 20000; ++h) std::ofstream(root / numbered(".hidden_", h));
  fs::create_directory_symlink(".", root / "a");
  fs::create_directory_symlink(".", root / "b");
  return root;
}

fs::path make_big_file() {
  const fs::path path = scratch().dir / "big.c";
  write_c_source(path);
  return path;
}

}  // namespace

// Each getter builds its input on the first call only, and later calls return the same stored
// path.
const fs::path& workspace() {
  static const fs::path p = make_workspace();
  return p;
}

const fs::path& link_loop_workspace() {
  static const fs::path p = make_link_loop_workspace();
  return p;
}

const fs::path& big_file() {
  static const fs::path p = make_big_file();
  return p;
}

}  // namespace bench_core
