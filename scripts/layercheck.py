#!/usr/bin/env python3
"""Lists includes that reach a higher layer than the including file's own."""
import os, re, sys
ORDER = ['base', 'data', 'engine', 'widgets', 'windows', 'app']
root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'src')
inc = re.compile(r'#include "([a-z]+)/[^"]+"')
bad = 0
for dp, _, files in os.walk(root):
    for f in sorted(files):
        path = os.path.join(dp, f)
        layer = os.path.relpath(path, root).split(os.sep)[0]
        if layer not in ORDER: continue
        for n, line in enumerate(open(path, encoding='utf-8'), 1):
            m = inc.match(line.strip())
            if m and m.group(1) in ORDER and ORDER.index(m.group(1)) > ORDER.index(layer):
                print(f'{os.path.relpath(path, root)}:{n}: {line.strip()}')
                bad += 1
sys.exit(1 if bad else 0)
