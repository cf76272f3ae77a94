// Command-line reading for pravell.
#include "app/cli.hpp"

#include <algorithm>

namespace app {

const std::string_view USAGE =
    "pravell — editor de código no terminal inspirado no Orvick\n"
    "\n"
    "USO:\n"
    "    pravell [ARQUIVO_OU_PASTA]\n"
    "\n"
    "ATALHOS:\n"
    "    Ctrl+P          Quick open (abrir arquivo pelo nome)\n"
    "    Ctrl+F          Buscar no arquivo (Enter = próxima, Esc = fechar)\n"
    "    Ctrl+S          Salvar arquivo\n"
    "    Ctrl+Z / Ctrl+Y Desfazer / refazer\n"
    "    Ctrl+B          Mostrar/ocultar explorador\n"
    "    Ctrl+E          Alternar foco explorador <-> editor\n"
    "    Ctrl+W          Fechar aba\n"
    "    Ctrl+Tab        Próxima aba (Ctrl+PageUp = anterior)\n"
    "    Ctrl+Q          Sair (duas vezes se houver alterações não salvas)\n"
    "\n"
    "Na árvore de arquivos: setas para navegar, Enter abre, Ctrl+E volta ao editor.\n"
    "\n";

const std::string_view VERSION = "pravell 0.1.0\n";

Command parse_command_line(std::span<const std::string_view> args) {
  // Scans every argument for either spelling, so a flag counts wherever it stands, even after the
  // path.
  const auto has = [&](std::string_view a, std::string_view b) {
    return std::any_of(args.begin(), args.end(), [&](std::string_view x) { return x == a || x == b; });
  };
  if (has("-h", "--help")) return ShowHelp{};
  if (has("-V", "--version")) return ShowVersion{};
  for (std::string_view a : args) {
    // The first argument that is empty or lacks a leading dash wins, and later ones are ignored.
    // For -x notes.txt b the result is Run holding notes.txt, and -x is skipped.
    if (a.empty() || a.front() != '-') return Run{std::string(a)};
  }
  // With no such argument, as with no arguments at all or only flags, the result is Run without a
  // path, which App::create turns into the working folder.
  return Run{};
}

}  // namespace app
