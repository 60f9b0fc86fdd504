#!/usr/bin/env python3
"""The real program's drive list: `--list-drives --json` read with a JSON parser and
checked against the machine (statvfs of each mount point) and against the tab-separated
`--list-drives`; `--help` and a wrong argument."""
import json
import os
import subprocess
import sys

velmora = sys.argv[1]


def run(*args):
    return subprocess.run([velmora, *args], capture_output=True, text=True, timeout=20)


def check(condition, message):
    if not condition:
        print("FAILED:", message)
        sys.exit(1)


listed = run("--list-drives", "--json")
check(listed.returncode == 0, f"exit code {listed.returncode}: {listed.stderr}")
drives = json.loads(listed.stdout)
check(isinstance(drives, list) and drives, f"not a non-empty array: {listed.stdout!r}")
keys = {"letter", "text", "type", "filesystem", "serial", "mountpoint", "source", "total", "free", "answered"}
letters = []
for d in drives:
    check(set(d) == keys, f"keys {sorted(d)}")
    check(d["text"][:1] == d["letter"] and d["text"][1:2] == ":", f"text {d['text']!r} and letter {d['letter']!r}")
    check(isinstance(d["answered"], bool), "answered is a truth value")
    check(len(d["serial"]) == 8, f"serial {d['serial']!r}")
    check(d["mountpoint"].startswith("/"), f"mount point {d['mountpoint']!r}")
    letters.append(d["letter"])
    if d["total"] is not None:
        st = os.statvfs(d["mountpoint"])
        check(d["total"] == st.f_blocks * st.f_frsize, f"total of {d['mountpoint']}: {d['total']}")
        check(isinstance(d["free"], int) and 0 <= d["free"] <= d["total"], f"free {d['free']}")
check(letters == sorted(set(letters)), f"letters {letters}")
check(drives[0]["letter"] == "c" and drives[0]["mountpoint"] == "/", "c is the root")

# The same drives, the same figures, in the tab-separated form.
text = run("--list-drives")
rows = [line.split("\t") for line in text.stdout.splitlines()]
check(len(rows) == len(drives), f"{len(rows)} lines for {len(drives)} drives")
for row, d in zip(rows, drives):
    check(len(row) == 8, f"columns {row}")
    check(row[0] == d["text"] and row[2] == d["filesystem"] and row[6] == d["mountpoint"] and row[7] == d["source"],
          f"{row} against {d}")
    check(int(row[4]) == (d["total"] if d["total"] is not None else -1), f"total {row[4]} against {d['total']}")

usage = run("--help")
check(usage.returncode == 0 and "--list-drives --json" in usage.stdout, f"--help: {usage.returncode} {usage.stdout!r}")
wrong = run("--no-such-option")
check(wrong.returncode == 2 and "Aufruf" in wrong.stderr and not wrong.stdout, f"wrong option: {wrong.returncode}")
print(f"{len(drives)} drives listed and checked")
