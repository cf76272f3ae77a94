"""Starting pravell in a real terminal (tmux), quitting, and redrawing after a resize."""

import os
import stat
import tempfile
import unittest

from harness import Session


class Start(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name
        os.makedirs(os.path.join(self.root, "src"))
        with open(os.path.join(self.root, "src", "main.c"), "w") as f:
            f.write("int main(void) {\n    return 0;\n}\n")

    def tearDown(self):
        self.tmp.cleanup()

    def test_folder_file_missing_and_none(self):
        cases = [
            ([self.root], "Pasta aberta: " + self.root),
            ([os.path.join(self.root, "src", "main.c")], "main.c"),
            ([os.path.join(self.root, "nope")], "Caminho não encontrado: " + os.path.join(self.root, "nope")),
            ([], "Ctrl+P para abrir um arquivo"),
        ]
        for args, text in cases:
            with self.subTest(args=args), Session(args, cwd=self.root, width=120) as s:
                s.wait_for_text(text)
                s.send("C-q")
                self.assertEqual(s.wait_for_exit(), 0)

    def test_quit_gives_back_the_normal_screen_with_the_cursor(self):
        with Session([self.root], cwd=self.root) as s:
            s.wait_for_text("Pasta aberta")
            self.assertTrue(s.alternate_screen())
            s.send("C-q")
            self.assertEqual(s.wait_for_exit(), 0)
            self.assertFalse(s.alternate_screen())
            self.assertTrue(s.cursor()[2], "cursor shown after quitting")

    def test_ending_signals_give_the_terminal_back(self):
        import signal
        import subprocess
        for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT):
            with self.subTest(signal=sig.name), Session([self.root], cwd=self.root) as s:
                s.wait_for_text("Pasta aberta")
                s.type("x")  # nothing is saved behind the user's back
                os.kill(s.program_pid(), sig)
                self.assertEqual(s.wait_for_exit(), 128 + sig)
                self.assertFalse(s.alternate_screen())
                self.assertTrue(s.cursor()[2], "cursor shown")
                modes = subprocess.run(["stty", "-a", "-F", s.pane_tty()], capture_output=True,
                                       text=True).stdout.split()
                self.assertIn("icanon", modes)
                self.assertIn("echo", modes)

    def test_resize_redraws_the_whole_screen(self):
        with Session([self.root], cwd=self.root, width=80, height=24) as s:
            s.wait_for_text("Pasta aberta")
            s.resize(100, 30)
            s.wait_until(lambda: s.lines()[29].rstrip().endswith("Ctrl+P para abrir um arquivo"),
                         "the status line at the new bottom row")
            s.send("C-q")
            self.assertEqual(s.wait_for_exit(), 0)

    def test_not_a_terminal_fails_at_once(self):
        import subprocess
        from harness import PRAVELL
        r = subprocess.run([PRAVELL, self.root], stdin=subprocess.DEVNULL, capture_output=True, timeout=10)
        self.assertEqual(r.returncode, 1)
        self.assertTrue(r.stderr.startswith(b"Error: "), r.stderr)


if __name__ == "__main__":
    unittest.main()
