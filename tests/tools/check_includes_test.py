#!/usr/bin/env python3
"""The include check passes on the tree and fails, naming the file and the
include, on each planted wrong include. Usage: check_includes_test.py ROOT"""

import os
import shutil
import subprocess
import sys
import tempfile

# (file the include is planted in, the include, a word the report must give)
PLANTED = [
    ("engine/core/log.cpp", "core/text.h", "engine/ includes nothing from the game"),
    ("src/core/text.cpp", "ui/board_hud.h", "src/core includes nothing"),
    ("src/core/equipment.h", "board/board_graph.h", "src/core includes nothing"),
    ("src/board/board_graph.cpp", "board/board_scene.h", "board rules may not include board"),
    ("src/net/backend.cpp", "ui/varendali_theme.h", "net may not include ui"),
    ("src/board/board_scene_match.cpp", "scenes/game_scenes.h", "board may not include scenes"),
    # Allowed one way each, but together a loop between two folders' classes.
    ("src/ui/varendali_theme.cpp", "tutorial/tutorial_coach.h", "a loop between classes of different folders"),
]


def run(checker, root):
    done = subprocess.run([sys.executable, checker, root], capture_output=True, text=True)
    return done.returncode, done.stdout + done.stderr


def main(argv):
    source_root = argv[1]
    checker = os.path.join(source_root, "tools", "check_includes")
    failures = []
    code, output = run(checker, source_root)
    if code != 0:
        failures.append("the tree itself fails the check:\n" + output)
    with tempfile.TemporaryDirectory() as scratch:
        for top in ("engine", "src"):
            shutil.copytree(os.path.join(source_root, top), os.path.join(scratch, top))
        for path, include, why in PLANTED:
            target = os.path.join(scratch, path)
            with open(target, encoding="utf-8") as f:
                original = f.read()
            with open(target, "a", encoding="utf-8") as f:
                f.write(f'\n#include "{include}"\n')
            code, output = run(checker, scratch)
            with open(target, "w", encoding="utf-8") as f:
                f.write(original)
            named = f'{path}:' in output and f'includes "{include}"' in output
            if code != 1 or not named or why not in output:
                failures.append(f'planting "{include}" in {path} gave status {code}, wanted 1 naming both and '
                                f'"{why}":\n{output}')
    for failure in failures:
        print(failure)
    if failures:
        return 1
    print(f"check_includes_test: the tree passes and all {len(PLANTED)} planted includes fail")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
