#!/usr/bin/env python3
"""Runs the export sample into a temporary folder and reads its three files with Python's csv
reader: every row must have the right number of fields, the names must come back whole (a comma
and a double quote inside), and every number field must parse as a number."""
import csv
import subprocess
import sys
import tempfile
from pathlib import Path

sample = sys.argv[1]
failures = []


def check(cond, what):
    if not cond:
        failures.append(what)


with tempfile.TemporaryDirectory() as tmp:
    subprocess.run([sample, tmp], check=True, stdout=subprocess.DEVNULL)
    expected = {"Team.txt": (35, 4), "Bowler.txt": (41, 8), "Sub.txt": (41, 2)}
    rows = {}
    for name, (numbers, count) in expected.items():
        with open(Path(tmp) / name, newline="", encoding="cp1252") as f:
            rows[name] = list(csv.reader(f))
        check(len(rows[name]) == count, f"{name}: {len(rows[name])} rows, expected {count}")
        for i, row in enumerate(rows[name]):
            check(len(row) == numbers + 2, f"{name} row {i}: {len(row)} fields")
            for field in row[1:-1]:
                try:
                    float(field)
                except ValueError:
                    failures.append(f"{name} row {i}: {field!r} is not a number")
    bowlers = rows["Bowler.txt"]
    check(bowlers[0][0] == 'Ann O"Neil, Jr', f"bowler name read back as {bowlers[0][0]!r}")
    check(bowlers[0][-1] == "09-05-2024", f"date read back as {bowlers[0][-1]!r}")
    check(rows["Team.txt"][0][0] == "Team 1", f"team name read back as {rows['Team.txt'][0][0]!r}")
    check(float(rows["Team.txt"][0][13]) == 7.5, "team won year")
    check(rows["Sub.txt"][1][0] == "Sam Sub", f"sub name read back as {rows['Sub.txt'][1][0]!r}")
    check(float(rows["Sub.txt"][1][15]) == -12.25, "sub current average")

for f in failures:
    print(f)
print(f"{0 if failures else 1} passed, {1 if failures else 0} failed")
sys.exit(1 if failures else 0)
