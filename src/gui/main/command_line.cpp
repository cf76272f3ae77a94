// Reading the command line.
#include "gui/main/command_line.hpp"

#include <algorithm>

namespace gui {

// Defined here and declared extern in the header, so the program keeps a single copy of the text.
const std::string_view USAGE_TEXT =
    "pravell — editor de código inspirado no Orvick\n"
    "\n"
    "USO:\n"
    "    pravell-gui [ARQUIVO_OU_PASTA]\n"
    "\n"
    "ATALHOS:\n"
    "    Ctrl+P          Quick open (abrir arquivo pelo nome)\n"
    "    Ctrl+S          Salvar arquivo\n"
    "    Ctrl+W          Fechar aba\n"
    "    Ctrl+B          Mostrar/ocultar explorador\n"
    "    Ctrl+Q          Sair\n"
    "    Ctrl+Z / Ctrl+Y Desfazer / refazer (nativo do editor)\n"
    "\n";

CommandLine parse_command_line(std::span<const std::string_view> args) {
  // Every argument is scanned, so the position of a flag does not matter: for "a.txt --help" the
  // result is usage.
  auto any_of = [&](std::string_view a, std::string_view b) {
    return std::any_of(args.begin(), args.end(), [&](std::string_view arg) { return arg == a || arg == b; });
  };
  CommandLine line;
  if (any_of("-h", "--help")) {
    line.action = CommandLine::Action::usage;
    return line;
  }
  if (any_of("-V", "--version")) {
    line.action = CommandLine::Action::version;
    return line;
  }
  // Any argument starting with "-", even "--" alone, is skipped, so for "-x f g" the path is "f"
  // and "g" is ignored.
  for (std::string_view arg : args) {
    if (arg.empty() || arg.front() != '-') {
      line.path = std::string(arg);
      break;
    }
  }
  return line;
}

}  // namespace gui
