#!/usr/bin/env python3
"""The include checker's loop search, on small made-up trees."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPTS = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(SCRIPTS))

import check_includes  # noqa: E402


class IncludeLoops(unittest.TestCase):
    def test_loops_are_found_and_named(self):
        cases = [
            (
                "a header and the other's source file",
                {"m/a.h": [], "m/a.cpp": ["m/a.h", "m/b.h"], "m/b.h": ["m/a.h"]},
                ["include loop: m/a -> m/b -> m/a (m/a.cpp:2 includes m/b.h; "
                 "m/b.h:1 includes m/a.h)"],
            ),
            (
                "a ring of three through headers and a source file",
                {"m/x.h": ["m/y.h"], "m/y.cpp": ["m/y.h", "m/z.h"], "m/y.h": [],
                 "m/z.h": ["m/x.h"]},
                ["include loop: m/x -> m/y -> m/z -> m/x (m/x.h:1 includes m/y.h; "
                 "m/y.cpp:2 includes m/z.h; m/z.h:1 includes m/x.h)"],
            ),
            (
                "two pairs that share a unit are two loops",
                {"m/i.cpp": ["m/d.h", "m/p.h"], "m/d.h": ["m/i.h"], "m/p.h": ["m/i.h"],
                 "m/i.h": []},
                ["include loop: m/d -> m/i -> m/d (m/d.h:1 includes m/i.h; "
                 "m/i.cpp:1 includes m/d.h)",
                 "include loop: m/i -> m/p -> m/i (m/i.cpp:2 includes m/p.h; "
                 "m/p.h:1 includes m/i.h)"],
            ),
            (
                "layers that only point down, and a source including its own header",
                {"m/low.h": [], "m/low.cpp": ["m/low.h"], "m/high.h": ["m/low.h"],
                 "m/high.cpp": ["m/high.h", "m/low.h", "std/missing.h"],
                 "m/tests/high_test.cpp": ["m/high.h", "m/low.h"]},
                [],
            ),
        ]
        for name, files, expected in cases:
            with self.subTest(name):
                includes = {path: list(enumerate(headers, 1)) for path, headers in files.items()}
                self.assertEqual(check_includes.include_loops(includes), expected)

    def test_a_loop_fails_the_check(self):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            (root / "m").mkdir()
            (root / "m/README.md").write_text("May include: the standard library, `m/`.\n")
            (root / "m/a.h").write_text('#pragma once\n#include "m/b.h"\n')
            (root / "m/b.cpp").write_text('#include "m/b.h"\n#include "m/a.h"\n')
            (root / "m/b.h").write_text("#pragma once\n")
            run = subprocess.run(
                [sys.executable, str(SCRIPTS / "check_includes.py"), folder],
                capture_output=True, text=True, check=False)
            self.assertEqual(run.returncode, 1, run.stdout)
            self.assertIn("include loop: m/a -> m/b -> m/a", run.stdout)
            # Without the loop the same tree passes.
            (root / "m/b.cpp").write_text('#include "m/b.h"\n')
            run = subprocess.run(
                [sys.executable, str(SCRIPTS / "check_includes.py"), folder],
                capture_output=True, text=True, check=False)
            self.assertEqual(run.returncode, 0, run.stdout)


if __name__ == "__main__":
    unittest.main()
