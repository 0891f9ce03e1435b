#!/usr/bin/env python3
"""Installs the build into a temporary prefix and checks what a desktop user
gets: an optimised program without symbols or debug information, the square
mark as the icon at the sizes the hicolor theme looks for, and a menu entry the
desktop's own checker accepts.

Usage: install_program_check.py BUILD_FOLDER
"""

import json
import os
import re
import shlex
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
ICON_SIZES = (48, 128, 256)


def installed(build, prefix):
    result = subprocess.run(["cmake", "--install", build, "--prefix", prefix],
                            capture_output=True, text=True)
    if result.returncode != 0:
        return [f"cmake --install failed: {result.stderr.strip()}"]
    return []


def symbol_faults(program):
    if not os.path.isfile(program):
        return [f"not installed: {program}"]
    sections = subprocess.run(["readelf", "-S", "-W", program], capture_output=True, text=True, check=True).stdout
    names = set(re.findall(r"\]\s+(\.\S+)", sections))
    kept = sorted(name for name in names if name == ".symtab" or name.startswith(".debug"))
    return [f"the installed program still holds {', '.join(kept)}"] if kept else []


def last_optimisation(command):
    levels = [word for word in command if re.fullmatch(r"-O(\d|s|z|fast|g)?", word)]
    return levels[-1] if levels else "-O0"


def optimisation_faults(build):
    # Every object the program is linked from is compiled with optimisation;
    # the compile commands say how each was built.
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    source_root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    folders = tuple(os.path.join(root, "src") + os.sep for root in (source_root, build))
    program = [entry for entry in entries if os.path.abspath(entry["file"]).startswith(folders)]
    if not program:
        return ["no compile command for the program's sources"]
    faults = []
    for entry in program:
        command = entry.get("arguments") or shlex.split(entry["command"])
        level = last_optimisation(command)
        if level in ("-O0", "-Og", "-O"):
            faults.append(f"{entry['file']} is compiled with {level}")
    return faults[:5]


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != PNG_SIGNATURE or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def svg_is_square(path):
    root = ET.parse(path).getroot()
    if not root.tag.endswith("svg"):
        return False
    view_box = root.get("viewBox")
    if view_box:
        _, _, width, height = (float(v) for v in view_box.replace(",", " ").split())
    else:
        width, height = (float(re.match(r"[\d.]+", root.get(a, "0")).group()) for a in ("width", "height"))
    return width > 0 and width == height


def icon_faults(prefix):
    themes = os.path.join(prefix, "share", "icons", "hicolor")
    faults = []
    scalable = os.path.join(themes, "scalable", "apps", "ostrevane.svg")
    if not os.path.isfile(scalable):
        faults.append("not installed: the scalable icon")
    elif not svg_is_square(scalable):
        faults.append("the scalable icon is no square SVG picture")
    for size in ICON_SIZES:
        path = os.path.join(themes, f"{size}x{size}", "apps", "ostrevane.png")
        if not os.path.isfile(path):
            faults.append(f"not installed: the {size} px icon")
        elif png_size(path) != (size, size):
            faults.append(f"the {size} px icon is a PNG of {png_size(path)}")
    return faults


def entry_faults(prefix):
    entry = os.path.join(prefix, "share", "applications", "ostrevane.desktop")
    if not os.path.isfile(entry):
        return ["not installed: the desktop entry"]
    result = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
    faults = [] if result.returncode == 0 else [f"desktop-file-validate refused the entry: {result.stdout.strip()}"]
    with open(entry, encoding="utf-8") as f:
        if "Icon=ostrevane" not in f.read().splitlines():
            faults.append("the entry names no Icon=ostrevane")
    return faults


def main():
    build = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as prefix:
        faults = installed(build, prefix)
        if not faults:
            faults = (symbol_faults(os.path.join(prefix, "bin", "ostrevane")) + optimisation_faults(build)
                      + icon_faults(prefix) + entry_faults(prefix))
    for fault in faults:
        print(fault)
    if not faults:
        print("installed stripped and optimised, with the icon at every size")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
