// The body repeats with the function's number woven in, so no two functions are alike but the
// line lengths stay those of ordinary C (about 33 bytes a line).
#include "c_source.hpp"

#include <fstream>
#include <stdexcept>
#include <string>

namespace bench_core {
namespace {

// The number appears in the comment, the function name and the expression k % 7, and the totals
// index is n % 13; for n = 20 the body reads "line_count += 20 % 7" and "totals[7]".
std::string function_text(std::size_t n) {
  const std::string k = std::to_string(n);
  return "/* Reads record " + k +
         " from the input buffer and updates the running totals (see the format notes). */\n"
         "static int process_record_" + k +
         "(struct parser_state *state, const char *buffer, size_t length)\n"
         "{\n"
         "\tint line_count = 0, tab_count = 0;\n"
         "\tsize_t index;\n"
         "\n"
         "\tif (state == NULL || buffer == NULL)\n"
         "\t\treturn -EINVAL; /* nothing to read here */\n"
         "\tfor (index = 0; index < length; index++) {\n"
         "\t\tif (buffer[index] == '\\n') {\n"
         "\t\t\tline_count += " + k + " % 7;\n"
         "\t\t\tstate->lines_seen++;\n"
         "\t\t} else if (buffer[index] == '\\t') {\n"
         "\t\t\ttab_count += 1; // keep going until the end of the buffer\n"
         "\t\t}\n"
         "\t}\n"
         "\tstate->totals[" + std::to_string(n % 13) + "] += line_count + tab_count;\n"
         "\treturn line_count > 0 ? line_count : 0;\n"
         "}\n"
         "\n";
}

}  // namespace

// Only whole functions are written: the loop stops before the first one that would pass `bytes`,
// so the file never exceeds it and ends on a function's trailing blank line. A `bytes` smaller
// than the first function leaves an empty file. An exception is thrown if the file cannot be
// opened.
void write_c_source(const std::filesystem::path& path, std::size_t bytes) {
  std::ofstream out(path, std::ios::binary);
  if (!out) throw std::runtime_error("cannot write " + path.string());
  std::size_t written = 0;
  for (std::size_t n = 0;; ++n) {
    const std::string f = function_text(n);
    if (written + f.size() > bytes) break;
    out << f;
    written += f.size();
  }
}

// An existing file is reused as it is, with no check of its size or content; write_c_source runs
// only when the path is absent.
std::filesystem::path big_c_file(const std::filesystem::path& folder) {
  const auto p = std::filesystem::temp_directory_path() / folder / "big.c";
  std::filesystem::create_directories(p.parent_path());
  if (!std::filesystem::exists(p)) write_c_source(p);
  return p;
}

}  // namespace bench_core
