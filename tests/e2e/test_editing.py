"""The main roads of the terminal program in a real terminal: quick open, typing and saving,
closing tabs, quitting with unsaved changes, and find."""

import os
import tempfile
import time
import unittest

from harness import Session


class Editing(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name
        os.makedirs(os.path.join(self.root, "src", "deep"))
        self.files = {
            "src/deep/target_file.rs": "fn main() {}\n",
            "src/other.txt": "alpha\nbeta\ngamma beta\n",
            "notes.md": "# Notas\n",
        }
        for rel, content in self.files.items():
            with open(os.path.join(self.root, rel), "w") as f:
                f.write(content)

    def tearDown(self):
        self.tmp.cleanup()

    def path(self, rel):
        return os.path.join(self.root, rel)

    def read(self, rel):
        with open(self.path(rel), "rb") as f:
            return f.read()

    def quit(self, s):
        s.send("C-q")
        self.assertEqual(s.wait_for_exit(), 0)

    def test_quick_open_by_typed_characters(self):
        with Session([self.root], cwd=self.root, width=160) as s:
            s.wait_for_text("Pasta aberta")
            s.send("C-p")
            s.wait_for_text("Quick Open")
            s.type("trgfl")
            s.wait_for_text("src/deep/target_file.rs")
            s.send("Enter")
            s.wait_for_text("Ln 1, Col 1")
            self.assertTrue(s.lines()[0].startswith(" target_file.rs"))
            self.assertIn("   Rust   UTF-8", s.lines()[23])
            self.quit(s)

    def test_type_save_and_check_the_bytes(self):
        with Session([self.path("src/other.txt")], cwd=self.root, width=160) as s:
            s.wait_for_text("Ln 1, Col 1")
            s.send("End")
            s.type("!")
            s.send("Enter")
            s.type("ção")
            s.wait_for_text("● other.txt")
            s.send("C-s")
            s.wait_for_text("Salvo: other.txt")
            self.assertNotIn("●", s.lines()[0])
            self.quit(s)
        self.assertEqual(self.read("src/other.txt"), "alpha!\nção\nbeta\ngamma beta\n".encode())

    def test_close_is_refused_until_saved(self):
        with Session([self.path("notes.md")], cwd=self.root, width=160) as s:
            s.wait_for_text("Ln 1, Col 1")
            s.type("x")
            s.send("C-w")
            s.wait_for_text("Arquivo modificado: salve (Ctrl+S) antes de fechar")
            s.send("C-s")
            s.wait_for_text("Salvo: notes.md")
            s.send("C-w")
            s.wait_for_text("Fechado: notes.md")
            s.wait_for_text("Ctrl+P para abrir um arquivo")
            self.quit(s)

    def test_quit_twice_with_unsaved_changes(self):
        with Session([self.path("notes.md")], cwd=self.root, width=160) as s:
            s.wait_for_text("Ln 1, Col 1")
            s.type("x")
            s.send("C-q")
            s.wait_for_text("Há arquivos não salvos")
            self.assertIsNone(s.exit_status())
            s.send("C-q")
            self.assertEqual(s.wait_for_exit(), 0)
        self.assertEqual(self.read("notes.md"), b"# Notas\n")

    def test_find_moves_the_cursor_and_enter_goes_on(self):
        with Session([self.path("src/other.txt")], cwd=self.root, width=160) as s:
            s.wait_for_text("Ln 1, Col 1")
            s.send("C-f")
            s.wait_for_text("Buscar:")
            s.type("b")
            s.wait_for_text("Ln 2, Col 1")
            s.send("Enter")
            s.wait_for_text("Ln 3, Col 7")
            s.send("Enter")
            s.wait_for_text("Ln 2, Col 1")
            s.send("Escape")
            s.wait_until(lambda: "Buscar:" not in s.screen(), "the find bar to close")
            self.quit(s)


if __name__ == "__main__":
    unittest.main()
