// Generated inputs for the core benchmarks; the folder is removed when the program ends.
#include "bench_data.hpp"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace bench_core {
namespace {

namespace fs = std::filesystem;

struct Scratch {
  fs::path dir;
  Scratch() {
    std::string tmpl = (fs::temp_directory_path() / "pravell-bench-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir = tmpl;
  }
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

Scratch& scratch() {
  static Scratch s;
  return s;
}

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

fs::path make_big_file() {
  const fs::path path = scratch().dir / "big.rs";
  std::ofstream out(path, std::ios::binary);
  const std::string lines[] = {
      "fn handle_key(app: &mut App, key: KeyEvent) -> Result<(), Error> {",
      "    let row = app.buffer.cursor_row; // the current line",
      "        if let Some(tree) = &mut app.tree { tree.move_selection(1); }",
      "    }",
      "",
  };
  std::size_t written = 0;
  for (std::size_t i = 0; written < (8u << 20) - 128; ++i) {
    const std::string& line = lines[i % 5];
    out << line << '\n';
    written += line.size() + 1;
  }
  return path;
}

}  // namespace

const fs::path& workspace() {
  static const fs::path p = make_workspace();
  return p;
}

const fs::path& big_file() {
  static const fs::path p = make_big_file();
  return p;
}

}  // namespace bench_core
