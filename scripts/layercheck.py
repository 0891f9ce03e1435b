#!/usr/bin/env python3
"""Checks the structure of src/ (or the folder given with --root):

- no include reaches a higher layer than the including file's own, and no two
  folders include each other (also through a chain);
- no SQL text in a string literal under windows/: the windows format what the
  data layer reads and writes;
- no control reached by a name written as a string literal outside the layout
  builder (windows/layout/): typed members or checked names instead;
- no empty catch block (comments alone count as empty): failures are
  reported, through the guarded handler where a handler must go on;
- no window state (publicVar.A, editmode, activeTab) under data/ or engine/:
  that code takes the animal it works on as an argument;
- no use of the program-wide object (publicVar) at all under base/, data/ or
  engine/: that code takes the open herd, or the part of it it works on, as
  an argument;
- no question, file chooser or desktop hand-off (QDesktopServices) started
  under data/ or engine/: that code returns what happened, the windows ask;
- no part of the main window includes the window's own header (frmtree.h):
  the parts reach it through the small interfaces it hands them;
- no table of the herd file named by a string literal under widgets/ or
  windows/: they name records through the data layer's typed modules
  (data/db/recordtables.h);
- every record window named in editwindows/recordwindownames.h is declared
  on editwindows::EditWindow (or on a class that is);
- every tool or list window stands on the one tool-window base
  (windows/toolwindow/): a window named in toolwindownames.h is declared on
  toolwindow::ToolWindow (or on a class that is), and no file under windows/
  makes a window frame of its own (a static QPointer to a shared window, a
  menu bar attached by hand, the window's own WA_DeleteOnClose or flags, a
  layout builder made by hand), but for the bases themselves and the few
  windows that are no tool windows (FRAMES_OF_THEIR_OWN);
- no record read as a row of columns named by text (StoredRow) anywhere: a
  record window is filled from its records' typed read;
- no source file directly in data/: each lies in the folder of what it
  holds (data/README.md).

Prints each fault; exits 1 when there is any."""
import argparse
import collections
import os
import re
import sys

ORDER = ['base', 'data', 'engine', 'widgets', 'windows', 'app']
INCLUDE = re.compile(r'#include "(([a-z]+)(?:/[a-z]+)*)/[^/"]+"')

# A string literal's text (no escaped quotes inside the names and SQL the
# program writes, so a plain scan suffices), outside comments.
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
SQL = re.compile(r'\b(?:SELECT\b.*\bFROM|INSERT\s+INTO|UPDATE\s+\w+\s+SET|DELETE\s+FROM|CREATE\s+(?:TEMP\s+|TEMPORARY\s+)?'
                 r'(?:TABLE|INDEX|VIEW)|DROP\s+(?:TABLE|INDEX|VIEW)|ALTER\s+TABLE|PRAGMA\s+\w+)')
SQL_START = re.compile(r'^\s*(?:SELECT|INSERT|UPDATE|DELETE|CREATE|DROP|ALTER|PRAGMA)\b')

# The look-ups of the made controls, and of the windows' own control maps.
ACCESSORS = ('control|findChild|findChildren|get|field|area|combo|check|label|chooser|contact|button|group|list|radio|'
             'caption|showControl|member|comboText|chooserIdFirst|contactName|bindControl|bindSet|designRect|members|'
             'buttonGroup|buttonGroupOf')
NAME_ARGUMENT = r'\s*(?:QStringLiteral\(|QLatin1String\(|QLatin1StringView\(|QString::fromLatin1\(|QString::fromUtf8\()?\s*u?"'
LOOKUP = re.compile(r'(?:(?:\.|->)\s*(?:' + ACCESSORS + r')|\b(?:control|findChild|findChildren))\s*(?:<[^<>;()]*>)?\s*\('
                    + NAME_ARGUMENT)


EMPTY_CATCH = re.compile(r'\bcatch\s*\([^)]*\)\s*\{\s*\}')
WINDOW_STATE = re.compile(r'\bpublicVar\s*\.\s*(?:A|editmode|activeTab)\b')
HAND_OFF = re.compile(r'\bQDesktopServices\b|\bmessages::ask\w*\s*\(|\bchoosers::choose\w*\s*\(|'
                      r'\bdesktop::(?:showWrittenFile|openAddress)\b')
PROGRAM_WIDE = re.compile(r'\bpublicVar\b')
OPEN_FILE = re.compile(r'\bpublicVar\s*\.\s*(?:(?:db|U)\b|(?:settings|herd)\s*\(\s*\))')
MAIN_WINDOW_HEADER = re.compile(r'#include "windows/mainwindow/frmtree\.h"')
STORED_ROW = re.compile(r'\bStoredRow\b')

# The herd file's tables, as the schema names them.
SCHEMA_TABLE = re.compile(r'\bTable\{"(\w+)"')
TABLE_LITERAL = r'\b(?:QStringLiteral|QLatin1String|QLatin1StringView|QString::fromLatin1|QString::fromUtf8)\(\s*"({})"\s*\)'
# Words that are a table's name but mean something else where they stand.
NOT_TABLES = {
    ('windows/mainwindow/helptexts.cpp', 'journal'),      # the Journal tab's help key
    ('windows/mainwindow/financesection.cpp', 'produce'),  # the chart's mode word
}
# What each tool window used to copy: the base makes it once.
FRAME_COPY = re.compile(r'\bstatic\s+QPointer\s*<|\bMenuAddEdit::attachTo\s*\(|(?<![\w.>])setAttribute\s*\(\s*Qt::WA_DeleteOnClose\b|'
                        r'(?<![\w.>])setWindowFlags\s*\(|\blayout::Builder\s*>\s*\(|\bnew\s+layout::Builder\b')
TOOL_WINDOW_NAME = re.compile(r'\bX\((\w+)\)')
CLASS_BASES = re.compile(r'\bclass\s+(\w+)\s*(?:final\s*)?:\s*([^{;]*)\{')
TOOL_BASES = ('windows/toolwindow/', 'windows/editwindows/', 'windows/layout/')
# Windows that are no tool windows and make their frame as they must: the
# main window, the animal record window, the weight chart (a panel built from
# its table), the splash screen (frameless, shown once at the start), and
# record windows on the record-window base.
FRAMES_OF_THEIR_OWN = ('windows/mainwindow/', 'windows/records/frmaddrecord', 'windows/weightchart/', 'windows/splash')


def without_comments(text):
    """The text with // and /* */ comments blanked, string literals kept."""
    out = []
    i = 0
    while i < len(text):
        if text.startswith('//', i):
            end = text.find('\n', i)
            i = len(text) if end < 0 else end
        elif text.startswith('/*', i):
            end = text.find('*/', i + 2)
            stop = len(text) if end < 0 else end + 2
            out.append(re.sub(r'[^\n]', ' ', text[i:stop]))
            i = stop
        elif text[i] == '"':
            match = LITERAL.match(text, i)
            if not match:
                out.append(text[i])
                i += 1
                continue
            out.append(match.group(0))
            i = match.end()
        elif text[i] == "'":
            end = i + 1
            while end < len(text) and text[end] != "'":
                end += 2 if text[end] == '\\' else 1
            out.append(text[i:end + 1])
            i = end + 1
        else:
            out.append(text[i])
            i += 1
    return ''.join(out)


def without_literals(code):
    """The code with the insides of its string literals blanked."""
    return LITERAL.sub(lambda match: '"' + ' ' * (len(match.group(0)) - 2) + '"', code)


def line_of(text, offset):
    return text.count('\n', 0, offset) + 1


def failure_faults(shown, here, name, text, code):
    """The rules on swallowed failures, window state and questions below the
    windows, and the main window's parts."""
    faults = []
    folder = here.replace(os.sep, '/')
    for match in EMPTY_CATCH.finditer(code):
        faults.append(f'{shown}:{line_of(code, match.start())}: an empty catch block swallows the failure')
    if folder.split('/')[0] in ('data', 'engine'):
        for match in WINDOW_STATE.finditer(code):
            faults.append(f'{shown}:{line_of(code, match.start())}: window state under {folder.split("/")[0]}/: '
                          f'{match.group(0)}')
        for match in HAND_OFF.finditer(code):
            faults.append(f'{shown}:{line_of(code, match.start())}: a question or desktop hand-off under '
                          f'{folder.split("/")[0]}/: {match.group(0).rstrip("( ")}')
    if folder.split('/')[0] in ('base', 'data', 'engine'):
        for match in PROGRAM_WIDE.finditer(without_literals(code)):
            faults.append(f'{shown}:{line_of(code, match.start())}: the program-wide object under '
                          f'{folder.split("/")[0]}/: the open herd is handed down as an argument')
    for match in OPEN_FILE.finditer(without_literals(code)):
        member = ''.join(match.group(0).split())
        faults.append(f'{shown}:{line_of(code, match.start())}: the open file read from the program-wide object: '
                      f'{member}; the window is handed its herd')
    for match in STORED_ROW.finditer(without_literals(code)):
        faults.append(f'{shown}:{line_of(code, match.start())}: a record read by column names: StoredRow; '
                      f'read it through its records\' typed read')
    if folder == 'windows/mainwindow' and not name.startswith('frmtree'):
        for match in MAIN_WINDOW_HEADER.finditer(text):
            faults.append(f'{shown}:{line_of(text, match.start())}: a part of the main window includes frmtree.h')
    return faults


def schema_tables(root):
    """The table names of the schema under the root's data/ folder."""
    names = set()
    for folder, _, files in os.walk(os.path.join(root, 'data')):
        if 'schema.cpp' in files:
            with open(os.path.join(folder, 'schema.cpp'), encoding='utf-8') as schema:
                names.update(SCHEMA_TABLE.findall(schema.read()))
    return sorted(names)


def table_faults(shown, here, code, table_literal):
    """The rule on tables named as text above the data layer."""
    faults = []
    folder = here.replace(os.sep, '/')
    if folder.split('/')[0] not in ('widgets', 'windows'):
        return faults
    if table_literal:
        for match in table_literal.finditer(code):
            if (shown.replace(os.sep, '/'), match.group(1)) not in NOT_TABLES:
                faults.append(f'{shown}:{line_of(code, match.start())}: a table named by a string literal: '
                              f'"{match.group(1)}"')
    return faults


def tool_window_faults(root, sources):
    """The rules of the tool-window base over the windows' files, given as
    (shown path, code without comments)."""
    faults = []
    windows = [(shown.replace(os.sep, '/'), code) for shown, code in sources if shown.startswith('windows' + os.sep)]
    bases = {}
    declared_in = {}
    for shown, code in windows:
        for match in CLASS_BASES.finditer(code):
            bases[match.group(1)] = match.group(2)
            declared_in[match.group(1)] = shown

    def on_base(name, seen, base=r'\btoolwindow::ToolWindow\s*<'):
        listed = bases.get(name, '')
        if re.search(base, listed):
            return True
        return any(other not in seen and (seen.add(other) or on_base(other, seen, base))
                   for other in re.findall(r'\b(?:public|protected|private)\s+([\w:]+)', listed))

    def exempt(shown, extra=()):
        return shown.startswith(TOOL_BASES + FRAMES_OF_THEIR_OWN + tuple(extra))

    def listed_faults(names_file, kind, base, exempted=lambda shown: False):
        path = os.path.join(root, 'windows', names_file)
        if not os.path.exists(path):
            return
        with open(path, encoding='utf-8') as listed:
            names = TOOL_WINDOW_NAME.findall(without_comments(listed.read()))
        for name in names:
            if name not in declared_in:
                faults.append(f'windows/{names_file}: the {kind} window {name} is declared nowhere')
            elif not exempted(declared_in[name]) and not on_base(name, set(), base):
                faults.append(f'{declared_in[name]}: the {kind} window {name} does not stand on the {kind}-window base')

    listed_faults(os.path.join('toolwindow', 'toolwindownames.h'), 'tool', r'\btoolwindow::ToolWindow\s*<', exempt)
    listed_faults(os.path.join('editwindows', 'recordwindownames.h'), 'record', r'\beditwindows::EditWindow\b')
    record_windows = [shown.rsplit('.', 1)[0] for name, shown in declared_in.items()
                      if re.search(r'\beditwindows::EditWindow\b', bases[name])]
    for shown, code in windows:
        if exempt(shown, record_windows):
            continue
        for match in FRAME_COPY.finditer(code):
            faults.append(f'{shown}:{line_of(code, match.start())}: a window frame made by hand, not by the '
                          f'tool-window base: {match.group(0).rstrip("( ")}')
    return faults


def check(root, window_rules=True):
    faults = []
    tables = schema_tables(root)
    table_literal = re.compile(TABLE_LITERAL.format('|'.join(tables))) if tables else None
    edges = collections.defaultdict(set)
    window_sources = []
    for folder, _, files in os.walk(root):
        here = os.path.relpath(folder, root)
        layer = here.split(os.sep)[0]
        if layer not in ORDER:
            continue
        for name in sorted(files):
            path = os.path.join(folder, name)
            shown = os.path.relpath(path, root)
            with open(path, encoding='utf-8') as source:
                text = source.read()
            for number, line in enumerate(text.splitlines(), 1):
                match = INCLUDE.match(line.strip())
                if not match or match.group(2) not in ORDER:
                    continue
                if ORDER.index(match.group(2)) > ORDER.index(layer):
                    faults.append(f'{shown}:{number}: includes a higher layer: {line.strip()}')
                if match.group(1) != here:
                    edges[here].add(match.group(1))
            if window_rules and here == 'data' and name.endswith(('.h', '.cpp')):
                faults.append(f'{shown}: a file directly in data/, outside the folders of what it holds')
            code = without_comments(text)
            if layer == 'windows':
                window_sources.append((shown, without_literals(code)))
            if window_rules and layer == 'windows':
                for literal in LITERAL.finditer(code):
                    if SQL.search(literal.group(1)) or SQL_START.match(literal.group(1)):
                        faults.append(f'{shown}:{line_of(code, literal.start())}: SQL text in a window file: '
                                      f'"{literal.group(1)[:60]}"')
            if window_rules:
                faults.extend(failure_faults(shown, here, name, text, code))
                faults.extend(table_faults(shown, here, code, table_literal))
            if window_rules and not here.replace(os.sep, '/').startswith('windows/layout'):
                for lookup in LOOKUP.finditer(code):
                    faults.append(f'{shown}:{line_of(code, lookup.start())}: a control reached by a string literal: '
                                  f'{code[lookup.start():lookup.end() + 30].splitlines()[0]}')

    if window_rules:
        faults.extend(tool_window_faults(root, window_sources))

    def reaches(start, goal, seen):
        for nxt in edges.get(start, ()):
            if nxt == goal or (nxt not in seen and (seen.add(nxt) or reaches(nxt, goal, seen))):
                return True
        return False

    for folder in sorted(edges):
        for other in sorted(edges[folder]):
            if folder < other and reaches(other, folder, set()):
                faults.append(f'folders {folder} and {other} include each other')
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--root', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'src'))
    parser.add_argument('--includes-only', action='store_true', help='only the include rules')
    arguments = parser.parse_args()
    faults = check(arguments.root, window_rules=not arguments.includes_only)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
