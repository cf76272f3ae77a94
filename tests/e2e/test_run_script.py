"""scripts/run with stand-ins for the build tools: a build with work to do shows its progress and its
errors, and a failing build ends the script with a failure."""

import os
import stat
import subprocess
import tempfile
import unittest

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

TOOLS = {
    # Every package counts as installed, so set-up installs nothing.
    "dpkg": "exit 0",
    "cmake": """case " $* " in
  *" --build "*) echo "[1/2] Building CXX object src/main.cpp.o"; echo "main.cpp:1:1: error: boom" >&2; exit 1;;
esac
exit 0""",
    "ninja": 'echo "[1/2] Building CXX object src/main.cpp.o"',
}


class RunScript(unittest.TestCase):
    def test_a_failing_build_shows_its_progress_and_errors(self):
        with tempfile.TemporaryDirectory() as bin_dir:
            for name, body in TOOLS.items():
                path = os.path.join(bin_dir, name)
                with open(path, "w") as f:
                    f.write("#!/bin/sh\n" + body + "\n")
                os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
            env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ.get("PATH", ""))
            r = subprocess.run(["bash", os.path.join(REPO, "scripts", "run"), "--version"], env=env,
                               capture_output=True, text=True, timeout=60)
        self.assertEqual(r.returncode, 1)
        self.assertIn("[1/2] Building CXX object", r.stdout)
        self.assertIn("error: boom", r.stderr)


if __name__ == "__main__":
    unittest.main()
