"""The screen frame in a real terminal: layout numbers, texts, prompt geometry, carets and colours."""

import os
import re
import tempfile
import unittest

from harness import Session, styled_cells

ACTIVE_BG = "55;63;82"
MATCH_BG = "250;214;92"
MATCH_FG = "25;28;36"
KEYWORD = "180;142;173"  # B48EAD in base16-ocean.dark


def cell(s, x, y):
    return styled_cells(s.screen(colors=True).split("\n")[y])[x]


def reversed_cells(line):
    """Which cells of one captured line (with escapes) are in reverse video."""
    out = []
    on = False
    for m in re.finditer(r"\x1b\[([0-9;]*)m|([^\x1b])", line):
        if m.group(2) is not None:
            out.append(on)
            continue
        for p in (m.group(1) or "0").split(";"):
            if p in ("", "0", "27"):
                on = False
            elif p == "7":
                on = True
    return out


def is_reversed(s, x, y):
    return reversed_cells(s.screen(colors=True).split("\n")[y])[x]


class Frame(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = os.path.join(self.tmp.name, "proj")
        os.makedirs(self.root)
        for i in range(25):
            with open(os.path.join(self.root, f"file{i:02}.txt"), "w") as f:
                f.write("alpha beta alpha\n")
        with open(os.path.join(self.root, "main.c"), "w") as f:
            f.write("int main(void) {\n    return 0;\n}\n")

    def tearDown(self):
        self.tmp.cleanup()

    def start(self, *args, width=80, height=24):
        s = Session(list(args) or [self.root], cwd=self.root, width=width, height=height)
        s.wait_for_text("│")
        return s

    def test_explorer_and_editor_widths(self):
        for width, border in [(80, 27), (50, 24), (40, 19)]:
            with self.subTest(width=width), self.start(width=width) as s:
                self.assertEqual(s.lines()[1][border], "│")
                self.assertTrue(s.lines()[1][border + 1:].startswith("pravell — editor"[:width - border - 1]))
                s.send("C-b")
                s.wait_until(lambda: s.lines()[1].startswith("pravell — editor"), "the editor at column 0")

    def test_title_tabs_welcome_and_status(self):
        with self.start() as s:
            lines = s.lines()
            self.assertTrue(lines[0].startswith(" pravell"))
            self.assertTrue(lines[1].startswith(" PROJ "))
            self.assertEqual(lines[3][28:].rstrip(), "Ctrl+P  abrir arquivo (quick open)")
            self.assertTrue(lines[23].startswith("pravell   —   Pasta aberta: "))
            self.assertTrue(lines[23].endswith("  Ctrl+P para abrir um arquivo"))
            s.send("C-p")
            s.type("main")
            s.send("Enter")
            s.wait_for_text("Ln 1, Col 1")
            s.type("x")
            s.wait_for_text(" ● main.c")
            s.send("C-s")
            s.wait_until(lambda: s.lines()[0].startswith(" main.c"), "the modified marker to go")

    def test_find_bar_geometry_caret_and_marks(self):
        with self.start(os.path.join(self.root, "file00.txt")) as s:
            s.wait_for_text("Ln 1, Col 1")
            s.send("C-f")
            s.type("alp")
            s.wait_for_text("Buscar: alp")
            row = s.lines()[21]
            self.assertEqual(row.index("Buscar:"), 14)
            self.assertEqual(cell(s, 13, 21)[2], ACTIVE_BG)
            self.assertEqual(cell(s, 65, 21)[2], ACTIVE_BG)
            self.assertNotEqual(cell(s, 66, 21)[2], ACTIVE_BG)
            self.assertEqual(s.cursor()[:2], (25, 21))
            # "alpha beta alpha" starts at x 28 + gutter 3; both matches are marked.
            for x in (31, 33, 42):
                self.assertEqual(cell(s, x, 1)[1:], (MATCH_FG, MATCH_BG), x)
            self.assertNotEqual(cell(s, 34, 1)[2], MATCH_BG)
            s.type("x" * 57)
            s.wait_until(lambda: s.cursor()[:2] == (65, 21), "the caret at the bar's last cell")

    def test_quick_open_geometry(self):
        with self.start() as s:
            s.send("C-p")
            s.type("zzz")
            s.wait_for_text("Quick Open")
            lines = s.lines()
            self.assertEqual(lines[7].index("┌"), 16)
            self.assertEqual(lines[7].rindex("┐"), 63)
            self.assertEqual(lines[9].index("└"), 16)
            self.assertEqual(s.cursor()[:2], (16 + 4 + 3, 8))
            for _ in range(3):
                s.send("BSpace")
            s.type("file")
            s.wait_until(lambda: "┌" in s.lines()[3], "the window of 25 results")
            lines = s.lines()
            self.assertEqual(lines[15].index("└"), 16)
            self.assertIn("file00.txt", lines[5])
            for _ in range(12):
                s.send("Down")
            s.wait_until(lambda: "file12.txt" in s.lines()[14], "result 12 on the last row")
            self.assertIn("file03.txt", s.lines()[5])
            self.assertEqual(cell(s, 20, 14)[2], ACTIVE_BG)

    def test_selected_explorer_row_and_hidden_cursor(self):
        with self.start() as s:
            s.send("C-e")
            s.send("Down")
            s.wait_until(lambda: cell(s, 0, 3)[2] == ACTIVE_BG, "the second row selected")
            self.assertEqual(cell(s, 26, 3)[2], ACTIVE_BG)
            self.assertFalse(s.cursor()[2], "no cursor while the explorer has the focus")

    def test_without_colours_selections_and_marks_are_reversed(self):
        env = {"NO_COLOR": "1"}
        with Session([self.root], cwd=self.root, env=env) as s:
            s.wait_for_text("│")
            s.send("C-e")
            s.send("Down")
            s.wait_until(lambda: is_reversed(s, 0, 3), "the second explorer row reversed")
            self.assertFalse(is_reversed(s, 0, 2))
            self.assertNotIn("38;2", s.screen(colors=True))
            s.send("C-p")
            s.type("file")
            s.wait_until(lambda: "┌" in s.lines()[3], "the window of results")
            s.wait_until(lambda: is_reversed(s, 20, 5), "the first result reversed")
            self.assertFalse(is_reversed(s, 20, 6))
        with Session([os.path.join(self.root, "file00.txt")], cwd=self.root, env=env) as s:
            s.wait_for_text("Ln 1, Col 1")
            s.send("C-f")
            s.type("alp")
            s.wait_for_text("Buscar: alp")
            self.assertEqual([is_reversed(s, x, 1) for x in (31, 33, 34, 42)], [True, True, False, True])

    def test_keyword_colour(self):
        with self.start(os.path.join(self.root, "main.c")) as s:
            s.wait_for_text("Ln 1, Col 1")
            self.assertIn("   C   UTF-8", s.lines()[23])
            self.assertEqual(cell(s, 28 + 3 + 4, 2)[1], KEYWORD)  # "return"


if __name__ == "__main__":
    unittest.main()
