#!/usr/bin/env python3
"""Every #include of the program's own headers follows the layer table: a layer includes
only its own headers and those of the layers below it, and the window system's internal
headers stay inside the window system. Prints each breach and fails on any."""

import os
import re
import sys

# Each layer with the layers it may use directly; what they may use follows.
LAYERS = {
    "base": [],
    "gfx": ["base"],
    "wm": ["gfx"],
    "wm/headless": ["wm"],
    "wm/x11": ["wm"],
    "vcl": ["wm"],
    "os": ["gfx"],
    "drive": ["os"],
    "skin": ["vcl"],
    "chart": ["os"],
    "chart/control": ["chart", "vcl"],
    "skin/menus": ["skin"],
    "skin/controls": ["skin/menus", "drive"],
    "skin/frame": ["skin/controls"],
    "app": ["skin/frame", "chart/control", "wm/x11"],
}

# The window system's own state: only its implementation and its displays see it. The
# program's start-up is the one place above that builds the window system.
WM_INTERNAL = {"wm/Window.h", "wm/WindowSystem.h", "wm/WindowInternals.h", "wm/DeviceContext.h",
               "wm/VisibleRegion.h", "wm/TimerQueue.h", "wm/SizeMoveLoop.h"}
WM_INTERNAL_ALLOWED = {"wm", "wm/headless", "wm/x11"}
WM_INTERNAL_EXCEPTIONS = {"app/main.cpp"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(relative):
    """The layer of a path below src/: the longest layer name it starts with."""
    best = None
    for name in LAYERS:
        if relative == name or relative.startswith(name + "/"):
            if best is None or len(name) > len(best):
                best = name
    return best


def reachable():
    """Each layer with every layer below it, itself included."""
    closure = {}

    def below(name, seen):
        for used in LAYERS[name]:
            if used not in seen:
                seen.add(used)
                below(used, seen)
        return seen

    for name in LAYERS:
        closure[name] = below(name, {name})
    return closure


def breaches(src):
    allowed = reachable()
    found = []
    for root, _, files in os.walk(src):
        for file in sorted(files):
            if not file.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, file)
            relative = os.path.relpath(path, src)
            layer = layer_of(relative)
            if layer is None:
                found.append(f"{relative}: in no layer of the table")
                continue
            with open(path, encoding="utf-8", errors="replace") as text:
                for number, line in enumerate(text, 1):
                    match = INCLUDE.match(line)
                    if not match or not os.path.exists(os.path.join(src, match.group(1))):
                        continue  # a system header, or one beside the file
                    header = match.group(1)
                    target = layer_of(header)
                    where = f"{relative}:{number}"
                    if target not in allowed[layer]:
                        found.append(f"{where}: {layer} includes {header} of the layer {target} above it")
                    elif (header in WM_INTERNAL and layer not in WM_INTERNAL_ALLOWED
                          and relative not in WM_INTERNAL_EXCEPTIONS):
                        found.append(f"{where}: {header} is internal to the window system")
    return found


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "src")
    found = breaches(src)
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) break the layering")
        return 1
    print("Every include follows the layers.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
