"""Plants faults in a small tree, and sees that scripts/check-layers finds each."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "check-layers"

SOUND = {
    "src/engine/host/window.cpp": "<SDL.h>",
    "src/core/price.h": '"engine/base/text.h"',
    "src/features/shop/shop.h": '"features/hud/hud.h"',
    "src/app/main.cpp": '"server/server.h"',
    "server/server.cpp": "<httplib.h>",
}

FAULTS = [
    ("src/core/cost.h", '"ui/theme.h"', "core may include only"),
    ("src/core/cost.h", "<ui/theme.h>", "core may include only"),
    ("src/core/cost.h", '"core/../ui/theme.h"', "core may include only"),
    ("src/core/cost.h", '"server/server.h"', "core may include only"),
    ("server/routes.cpp", '"core/price.h"', "server may include only"),
    ("src/sdk/client.cpp", "<curl/curl.h>", "only the engine"),
    ("src/engine/data/json.h", "<nlohmann/json.hpp>", "heavy headers"),
    ("src/misc/tools.h", "<string>", "in no layer"),
    ("src/features/hud/hud.h", '"features/shop/shop.h"', "features include each other"),
]


def check(includes):
    with tempfile.TemporaryDirectory() as root:
        for name, target in includes.items():
            file = Path(root, name)
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(f"#include {target}\n")
        return subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)


class CheckLayersTest(unittest.TestCase):
    def test_a_sound_tree_passes(self):
        self.assertEqual(check(SOUND).returncode, 0)

    def test_each_fault_fails(self):
        for name, target, message in FAULTS:
            with self.subTest(file=name, include=target):
                result = check(SOUND | {name: target})
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)


if __name__ == "__main__":
    unittest.main()
