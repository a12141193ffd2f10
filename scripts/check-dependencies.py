#!/usr/bin/env python3
"""Holds the includes of the application module to the table of libraries.

The table (docs/architecture.md, section "Libraries") names each library, its folder under src/app
and the libraries it may use. A library may include headers of its own folder and of every library
it reaches through "may use" (the link dependencies are public, so use is transitive). A file
that includes a header of any other library is reported, and so is a table whose libraries use
each other in a circle or name a library that does not exist.

The application context is start-up's and the pages' only: a file outside core/AppContext.*,
main/ and pages/ that calls appContext() is reported with its line.

Usage: check-dependencies.py [--table docs/architecture.md] [--sources src/app]
Exit code 0 when every include keeps to the table, 1 otherwise.
"""

import argparse
import pathlib
import re
import sys

TABLE_HEADING = "## Libraries"
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
CONTEXT_CALL = re.compile(r"\bappContext\s*\(\s*\)")
CONTEXT_OWNERS = ("main/", "pages/")


class TableError(Exception):
    pass


def read_table(path):
    """Answers {library: (folder, [libraries it may use])} in table order."""
    lines = path.read_text(encoding="utf-8").splitlines()
    try:
        start = lines.index(TABLE_HEADING)
    except ValueError:
        raise TableError(f"{path}: no section '{TABLE_HEADING}'")
    rows = []
    for line in lines[start + 1:]:
        if line.startswith("|"):
            rows.append(line)
        elif rows or line.startswith("#"):
            break  # the first table of the section ends here
    if len(rows) < 3:
        raise TableError(f"{path}: the '{TABLE_HEADING}' table has no rows")
    header = [cell.strip().lower() for cell in rows[0].strip("|").split("|")]
    try:
        library_column = header.index("library")
        folder_column = header.index("folder")
        uses_column = header.index("may use")
    except ValueError:
        raise TableError(f"{path}: the table needs the columns Library, Folder and May use")
    table = {}
    for row in rows[2:]:
        cells = [cell.strip() for cell in row.strip("|").split("|")]
        library = cells[library_column].strip("`")
        folder = cells[folder_column].strip("`").rstrip("/")
        uses = [name.strip().strip("`") for name in cells[uses_column].split(",")]
        table[library] = (folder, [name for name in uses if name and name not in ("-", "—")])
    return table


def reachable(table):
    """Answers {library: every library it may use, directly or through others}."""
    for library, (_, uses) in table.items():
        for used in uses:
            if used not in table:
                raise TableError(f"{library} may use {used}, which the table does not list")
    closure = {}

    def visit(library, path):
        if library in closure:
            return closure[library]
        if library in path:
            circle = path[path.index(library):] + [library]
            raise TableError("libraries use each other in a circle: " + " -> ".join(circle))
        found = set()
        for used in table[library][1]:
            found.add(used)
            found |= visit(used, path + [library])
        closure[library] = found
        return found

    for library in table:
        visit(library, [])
    return closure


def owner(relative_path, folders):
    """The library whose folder holds the file: the deepest folder that contains it."""
    parent = relative_path.parent.as_posix()
    return folders.get(parent)


def may_call_context(relative):
    """Start-up and the pages hold the application context; the context's own files define it."""
    path = relative.as_posix()
    return path.startswith(CONTEXT_OWNERS) or relative.parent.as_posix() == "core" and relative.stem == "AppContext"


def context_calls(relative, text):
    """One problem per line outside the context's holders that calls appContext()."""
    if may_call_context(relative):
        return []
    problems = []
    for number, line in enumerate(text.splitlines(), start=1):
        code = line.split("//", 1)[0]
        if CONTEXT_CALL.search(code):
            problems.append(
                f"{relative}:{number} calls appContext(): below the pages a class receives what it uses "
                "through its constructor")
    return problems


def check(table, sources):
    closure = reachable(table)
    folders = {folder: library for library, (folder, _) in table.items()}
    problems = []
    for path in sorted(sources.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        relative = path.relative_to(sources)
        library = owner(relative, folders)
        if library is None:
            problems.append(f"{relative}: its folder belongs to no library of the table")
            continue
        text = path.read_text(encoding="utf-8")
        problems.extend(context_calls(relative, text))
        for included in INCLUDE.findall(text):
            target = pathlib.PurePosixPath(included)
            if not (sources / target).is_file():
                continue  # generated or local to the folder
            used = owner(target, folders)
            if used is None or used == library or used in closure[library]:
                continue
            problems.append(f"{relative} includes {included}: {library} may not use {used}")
    return problems


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--table", type=pathlib.Path, default=root / "docs/architecture.md")
    parser.add_argument("--sources", type=pathlib.Path, default=root / "src/app")
    arguments = parser.parse_args()
    try:
        problems = check(read_table(arguments.table), arguments.sources)
    except TableError as error:
        print(f"Dependency table: {error}", file=sys.stderr)
        return 1
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"{len(problems)} include(s) or context call(s) break the rules of {arguments.table}",
            file=sys.stderr)
        return 1
    print("Every include keeps to the library table.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
