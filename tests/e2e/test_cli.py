"""The command line's texts, byte for byte, and that they leave the terminal alone."""

import subprocess
import unittest

from harness import PRAVELL

USAGE = (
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
    "\n"
).encode()


def run(*args):
    return subprocess.run([PRAVELL, *args], capture_output=True, stdin=subprocess.DEVNULL, timeout=10)


class CommandLine(unittest.TestCase):
    def test_texts(self):
        cases = [
            (["--help"], USAGE),
            (["-h"], USAGE),
            (["-V", "--help"], USAGE),
            (["-V"], b"pravell 0.1.0\n"),
            (["x", "--version"], b"pravell 0.1.0\n"),
        ]
        for args, expected in cases:
            with self.subTest(args=args):
                r = run(*args)
                self.assertEqual(r.returncode, 0)
                self.assertEqual(r.stdout, expected)
                self.assertEqual(r.stderr, b"")


if __name__ == "__main__":
    unittest.main()
