#!/usr/bin/env python3
"""tools/check_layers on a tiny tree holding one allowed and one forbidden edge of each kind.
Every line marked FORBIDDEN must be reported, and nothing else."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECKER = pathlib.Path(__file__).resolve().parents[2] / "tools" / "check_layers"

# One row per file of the fake tree. A problem is reported on the line where its command starts.
TREE = {
    # includes down the levels, and a listed edge inside a level
    "imaging/a.cpp": '#include "platform/pixmap.h"\n#include "layouts/paper.h" // FORBIDDEN\n',
    "decor/d.cpp": '#include "effects/object_spec.h"\n',
    "effects/e.cpp": '#include "decor/border.h" // FORBIDDEN\n#include "art/art_file.h"\n',
    # the host rooms: app/ and tests may use them; the rest, the other room and platform/ may not
    "app/m.cpp": '#include "platform/qt/qt_host.h"\n#include "platform/headless/headless_host.h"\n',
    "ui/u.cpp": '#include "platform/headless/headless_host.h" // FORBIDDEN\n',
    "platform/p.cpp": '#include "platform/qt/qt_image_codec.h" // FORBIDDEN\n#include "platform/types.h"\n',
    "platform/qt/q.cpp": '#include "platform/types.h"\n#include "platform/headless/script.h" // FORBIDDEN\n'
                         "#include <QImage>\n",
    "tests/x/t.cpp": '#include "platform/qt/qt_host.h"\n#include <QImage>\n',
    # Qt outside platform/qt/
    "render/r.cpp": "#include <cstdint>\nQImage picture; // FORBIDDEN\n",
    # link edges of the CMake files
    "platform/CMakeLists.txt": "tamrin_library(tamrin_platform)\n",
    "platform/qt/CMakeLists.txt": "tamrin_library(tamrin_platform_qt QT DEPS tamrin_platform Qt6::Network)\n",
    "platform/headless/CMakeLists.txt": "tamrin_library(tamrin_platform_headless DEPS tamrin_platform # FORBIDDEN\n"
                                        "  tamrin_platform_qt)\n",
    "imaging/CMakeLists.txt": "# target_link_libraries(tamrin_imaging PUBLIC tamrin_ui) is a comment\n"
                              "tamrin_library(tamrin_imaging DEPS tamrin_platform)\n"
                              "foreach(sub platform layouts)\n"
                              "  target_link_libraries(tamrin_imaging PUBLIC tamrin_${sub}) # FORBIDDEN\n"
                              "endforeach()\n",
    "layouts/CMakeLists.txt": "tamrin_library(tamrin_layouts DEPS tamrin_imaging tamrin_ui) # FORBIDDEN\n",
    "art/CMakeLists.txt": "tamrin_library(tamrin_art DEPS tamrin_imaging)\n"
                          "target_link_libraries(tamrin_art PRIVATE tamrin_platform_qt) # FORBIDDEN\n",
    "ui/CMakeLists.txt": "tamrin_library(tamrin_ui QT DEPS tamrin_platform) # FORBIDDEN\n"
                         "target_link_libraries(tamrin_ui PUBLIC Qt6::Gui) # FORBIDDEN\n",
    "app/CMakeLists.txt": "add_library(tamrin_app STATIC m.cpp)\n"
                          "target_link_libraries(tamrin_app PUBLIC tamrin_platform_qt tamrin_platform_headless\n"
                          "                      tamrin_ui)\n",
    "tools/gen/CMakeLists.txt": "add_executable(gen main.cpp)\n"
                                "target_link_libraries(gen PRIVATE Qt6::Gui tamrin_platform_qt tamrin_app)\n",
    "tests/x/CMakeLists.txt": "tamrin_test(tests_x DEPS tamrin_platform_headless tamrin_app Qt6::Test)\n",
}


class Check_Layers(unittest.TestCase):
    def test_reports_every_forbidden_edge_and_no_allowed_one(self):
        # catches: a kind of edge the checker stops seeing (includes, host rooms, Qt uses, library
        # dependencies, links inside loops) or an allowed edge reported as a problem
        with tempfile.TemporaryDirectory() as tmp:
            root = pathlib.Path(tmp)
            expected = set()
            for rel, text in TREE.items():
                (root / rel).parent.mkdir(parents=True, exist_ok=True)
                (root / rel).write_text(text)
                expected |= {f"{rel}:{n}" for n, line in enumerate(text.splitlines(), 1) if "FORBIDDEN" in line}
            run = subprocess.run([sys.executable, str(CHECKER), tmp], capture_output=True, text=True)
        reported = {line.split(": ", 1)[0] for line in run.stdout.splitlines()[:-1]}
        self.assertEqual(reported, expected, run.stdout)
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.stdout.splitlines()[-1], f"{len(expected)} layer problems")


if __name__ == "__main__":
    unittest.main()
