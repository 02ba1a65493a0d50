#!/usr/bin/env python3
"""Installs the build to a temporary prefix and checks what a Linux desktop expects of it: the installed game
runs from another working folder and finds its assets and settings beside its prefix (not in the build tree),
the save tool runs, the desktop entry has its keys (and passes desktop-file-validate where that is installed),
every icon size is a PNG of that size, and no font file is installed twice. install_test.py BUILD_DIR"""
import configparser
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile

ICON_SIZES = [16, 24, 32, 48, 64, 128, 256, 512]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def run(args, cwd, env=None):
    result = subprocess.run(args, cwd=cwd, env=env, capture_output=True, text=True, timeout=120)
    return result.returncode, result.stdout + result.stderr


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def main(build):
    work = tempfile.mkdtemp(prefix="brickmere_install_")
    try:
        prefix = os.path.join(work, "prefix")
        code, output = run(["cmake", "--install", build, "--prefix", prefix], cwd=work)
        if code != 0:
            print(output)
            return 1
        game = os.path.join(prefix, "bin", "brickmere-world")
        elsewhere = os.path.join(work, "elsewhere")
        os.makedirs(elsewhere)
        # No display: the installed game must run headless on what it finds from its prefix alone.
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env["HOME"] = work
        env.pop("XDG_DATA_HOME", None)
        dump = os.path.join(work, "dump.json")
        code, output = run([game, "--headless", "--frames", "5", "--dump-state", dump], cwd=elsewhere, env=env)
        check(code == 0, f"the installed game ended with {code}:\n{output}")
        if os.path.exists(dump):
            with open(dump, encoding="utf-8") as f:
                state = json.load(f)
            check(state["language"]["texts"] > 0, f"the installed game loaded no texts: {state['language']}")
            check(state["scene"] == "WorldScene", f"the installed game is in {state['scene']}")
        for line in output.splitlines():
            check("missing" not in line.lower() and "cannot" not in line.lower(),
                  f"the installed game misses something: {line}")
        check(os.path.isfile(os.path.join(work, ".local/share/brickmere-world/prefs.sqlite3")),
              "the installed game kept no data in the user's data folder")

        code, output = run([game, "--version"], cwd=elsewhere, env=env)
        check(code == 0 and output.strip() == "brickmere-world 1.0.0", f"--version gave {code}: {output}")
        code, output = run([os.path.join(prefix, "bin", "brickmere-save"), "prefs", "get", "IsTutorialClear"],
                           cwd=elsewhere, env=env)
        check(code in (0, 1) and "usage" not in output.lower(), f"the installed save tool gave {code}: {output}")

        entry_path = os.path.join(prefix, "share/applications/brickmere-world.desktop")
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str  # keys are case-sensitive
        check(entry.read(entry_path, encoding="utf-8") == [entry_path], f"no desktop entry at {entry_path}")
        if entry.has_section("Desktop Entry"):
            keys = entry["Desktop Entry"]
            for key, value in {"Type": "Application", "Name": "Brickmere World", "Exec": "brickmere-world",
                               "Icon": "brickmere-world", "Terminal": "false"}.items():
                check(keys.get(key) == value, f"desktop entry {key}={keys.get(key)}, not {value}")
            check("Game" in keys.get("Categories", "").split(";"), f"Categories={keys.get('Categories')}")
        validate = shutil.which("desktop-file-validate")
        if validate and os.path.exists(entry_path):
            code, output = run([validate, entry_path], cwd=work)
            check(code == 0 and not output.strip(), f"desktop-file-validate: {output}")

        # A font file two resources share is installed once, the other resource a link to it.
        fonts = os.path.join(prefix, "share/brickmere-world/assets/Fonts")
        seen = {}
        for name in sorted(os.listdir(fonts)) if os.path.isdir(fonts) else []:
            path = os.path.join(fonts, name)
            check(os.path.exists(path), f"{path} is a broken link")
            if os.path.islink(path) or not name.endswith((".ttf", ".ttc", ".otf")):
                continue
            with open(path, "rb") as f:
                key = (os.path.getsize(path), f.read(1 << 16))
            check(key not in seen, f"{name} is a second copy of {seen.get(key)}")
            seen[key] = name

        for size in ICON_SIZES:
            icon = os.path.join(prefix, f"share/icons/hicolor/{size}x{size}/apps/brickmere-world.png")
            check(os.path.isfile(icon) and png_size(icon) == (size, size),
                  f"{icon}: {png_size(icon) if os.path.isfile(icon) else 'missing'}")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(os.path.abspath(sys.argv[1])))
