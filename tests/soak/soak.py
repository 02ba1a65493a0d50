#!/usr/bin/env python3
"""Seeded random play on one data folder: runs of the game with moves, items, undo, pause and resume, restarts
and the back key, some cut short by kill -9 at a random moment. After every run each stored record must decode
(brickmere-save export), and the next run must continue the stored board.

soak.py BUILD_DIR [--seconds S] [--seed N]; exits non-zero on the first fault, printing what led to it."""
import argparse
import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import time

KEYS = ["Up", "Down", "Left", "Right"]
HUD = "PlaySceneUI/_bottomUIAnchorArea/_bottomUIAnchor/"


def random_replay(rng, frames):
    """A replay of `frames` frames: mostly moves, with every other kind of input mixed in."""
    lines = []
    frame = 2
    while frame < frames - 10:
        r = rng.random()
        if r < 0.45:
            lines.append(f"{frame} key {rng.choice(KEYS)}")
        elif r < 0.55:
            x0, y0 = rng.randint(100, 440), rng.randint(300, 700)
            lines.append(f"{frame} swipe {x0} {y0} {x0 + rng.choice([-80, 80])} {y0 + rng.choice([-80, 80])}")
        elif r < 0.62:
            lines.append(f"{frame} tap-widget {HUD}_itemButtons_{rng.choice(['Undo', 'Broom'])}")
        elif r < 0.70:
            # the hammer or the wand, then a tap somewhere on the board
            item = rng.choice([f"tap-widget {HUD}_itemButtons_Hammer", f"tap-widget {HUD}_itemButtons_MagicStick", "key E"])
            lines.append(f"{frame} {item}")
            frame += 12
            lines.append(f"{frame} tap {rng.randint(120, 420)} {rng.randint(380, 640)}")
        elif r < 0.76:
            lines.append(f"{frame} pause")
            frame += rng.randint(1, 20)
            lines.append(f"{frame} resume")
        elif r < 0.80:
            lines.append(f"{frame} tap-widget _settingButton")
            frame += 30
            lines.append(f"{frame} tap-widget _restartButton")
            frame += 30
            lines.append(f"{frame} tap-widget OkButton")
        elif r < 0.85:
            lines.append(f"{frame} key Escape")
        else:
            lines.append(f"{frame} tap {rng.randint(0, 540)} {rng.randint(0, 960)}")
        frame += rng.randint(3, 25)
    return "\n".join(lines) + "\n"


def export(build, data):
    out = subprocess.run([os.path.join(build, "brickmere-save"), "--data-dir", data, "export"],
                         capture_output=True, text=True, timeout=60)
    if out.returncode != 0:
        raise AssertionError(f"export failed ({out.returncode}): {out.stderr.strip()}")
    prefs = json.loads(out.stdout)["prefs"]
    for key in ("GameData", "PrevData"):
        if key in prefs and prefs[key].get("kind") != "record":
            raise AssertionError(f"{key} does not decode as a record: {json.dumps(prefs[key])[:200]}")
    return prefs


def stored_board(prefs):
    """The last stored board, or None when no game is stored."""
    if "PrevData" not in prefs:
        return None
    boards = prefs["PrevData"]["value"]["fields"]["_prevRideIndexList"]["items"]
    if not boards or not boards[-1]:
        return None
    return boards[-1]["items"][:16]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--seconds", type=float, default=30.0)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    game = os.path.join(args.build, "brickmere-world")
    rng = random.Random(args.seed)
    runs = kills = 0
    typical = 0.3  # seconds a whole run takes here, learnt as the soak goes, so the kills land inside runs
    with tempfile.TemporaryDirectory(prefix="brickmere-soak-") as data:
        subprocess.run([os.path.join(args.build, "brickmere-save"), "--data-dir", data, "prefs", "set",
                        "IsTutorialClear", "1", "int"], check=True, capture_output=True)
        replay = os.path.join(data, "replay.txt")
        dump = os.path.join(data, "dump.json")
        end = time.monotonic() + args.seconds
        while time.monotonic() < end:
            runs += 1
            frames = rng.randint(120, 900)
            script = random_replay(rng, frames)
            with open(replay, "w") as f:
                f.write(script)
            command = [game, "--headless", "--start-scene", "InGameScene", "--data-dir", data, "--seed", str(rng.randint(0, 1 << 30)),
                       "--replay", replay, "--frames", str(frames), "--dump-state", dump]
            if os.path.exists(dump):
                os.remove(dump)
            with open(os.path.join(data, "run.log"), "w") as log:
                started = time.monotonic()
                child = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT)
                killed = rng.random() < 0.4
                if killed:
                    time.sleep(rng.uniform(0.0, typical))
                    child.send_signal(signal.SIGKILL)
                code = child.wait(timeout=300)
            if killed and code == -signal.SIGKILL:
                kills += 1
            elif code != 0:
                raise AssertionError(f"run {runs} exited {code}; replay:\n{script}\n" + open(os.path.join(data, "run.log")).read()[-3000:])
            else:
                typical = 0.7 * typical + 0.3 * (time.monotonic() - started)
                state = json.load(open(dump))
                # A run may leave for the world (the pause menu's leave); on the board it must never end empty.
                if state["scene"] == "InGameScene" and not any(state["board"]):
                    raise AssertionError(f"run {runs} ended on an empty board; replay:\n{script}")
            prefs = export(args.build, data)
            board = stored_board(prefs)
            if board is not None:
                # The next start must show exactly the stored board.
                check = subprocess.run([game, "--headless", "--start-scene", "InGameScene", "--data-dir", data, "--frames", "2", "--dump-state", dump],
                                       capture_output=True, text=True, timeout=120)
                if check.returncode != 0:
                    raise AssertionError(f"the game did not start after run {runs}: {check.stdout[-2000:]}{check.stderr[-2000:]}")
                shown = json.load(open(dump))["board"]
                if shown != board:
                    raise AssertionError(f"after run {runs} the stored board {board} came back as {shown}; replay:\n{script}")
    print(f"soak: {runs} runs ({kills} killed), every record decoded and every stored board continued")


if __name__ == "__main__":
    try:
        main()
    except AssertionError as fault:
        print(f"soak: FAILED: {fault}", file=sys.stderr)
        sys.exit(1)
