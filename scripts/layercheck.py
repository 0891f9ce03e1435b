#!/usr/bin/env python3
"""Checks the include structure of src/: no include reaches a higher layer
than the including file's own, and no two folders include each other (also
through a chain). Prints each fault; exits 1 when there is any."""
import collections
import os
import re
import sys

ORDER = ['base', 'data', 'engine', 'widgets', 'windows', 'app']
root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'src')
include = re.compile(r'#include "(([a-z]+)(?:/[a-z]+)*)/[^/"]+"')

faults = 0
edges = collections.defaultdict(set)
for folder, _, files in os.walk(root):
    here = os.path.relpath(folder, root)
    layer = here.split(os.sep)[0]
    if layer not in ORDER:
        continue
    for name in sorted(files):
        path = os.path.join(folder, name)
        for number, line in enumerate(open(path, encoding='utf-8'), 1):
            match = include.match(line.strip())
            if not match or match.group(2) not in ORDER:
                continue
            if ORDER.index(match.group(2)) > ORDER.index(layer):
                print(f'{os.path.relpath(path, root)}:{number}: includes a higher layer: {line.strip()}')
                faults += 1
            if match.group(1) != here:
                edges[here].add(match.group(1))


def reaches(start, goal, seen):
    for nxt in edges.get(start, ()):
        if nxt == goal or (nxt not in seen and (seen.add(nxt) or reaches(nxt, goal, seen))):
            return True
    return False


for folder in sorted(edges):
    for other in sorted(edges[folder]):
        if folder < other and reaches(other, folder, set()):
            print(f'folders {folder} and {other} include each other')
            faults += 1
sys.exit(1 if faults else 0)
