#!/usr/bin/env python3
"""Prints the benchmark table from Google Benchmark JSON files (medians of repetitions): wall and
CPU time of each benchmark, the CPU time of its baseline (the benchmark named <name>_Baseline) and
their ratio, and the target it is held to. Ratios and targets use CPU time, which other work on a
shared machine disturbs far less than wall time; the main window's figure is its wall time from
making the window to the first paint."""
import json
import sys

# name -> (target text, check on (ms, ratio))
TARGETS = {
    "FormatWeek": ("ratio <= 2", lambda ms, r: r is not None and r <= 2),
    "ParseWeek": ("ratio <= 2", lambda ms, r: r is not None and r <= 2),
    "SaveWeek": ("ratio <= 2", lambda ms, r: r is not None and r <= 2),
    "LoadWeek": ("ratio <= 2", lambda ms, r: r is not None and r <= 2),
    "PostFullWeek": ("< 5 ms", lambda ms, r: ms < 5),
    "StandingSheetFullLeague": ("< 5 ms", lambda ms, r: ms < 5),
    "SplitPreviewFullLeague": ("ratio <= 2", lambda ms, r: r is not None and r <= 2),
    "ConfigPreviewFullLeague": ("< 50 ms", lambda ms, r: ms < 50),
    "SeasonWalk": ("< 300 ms", lambda ms, r: ms < 300),
    "RebuildHighs": ("ratio <= 1.5", lambda ms, r: r is not None and r <= 1.5),
    "BowlerGridFullLeague": ("< 5 ms", lambda ms, r: ms < 5),
    "AwardsWeekFullLeague": ("< 50 ms", lambda ms, r: ms < 50),
    "AwardsSeasonFullLeague": ("< 300 ms", lambda ms, r: ms < 300),
}
# Families of benchmarks named by a prefix share a target and a baseline: each bowler sort key
# (BowlerSortKey01..13) is held to 5 ms next to one baseline.
FAMILIES = {
    "BowlerSortKey": ("< 5 ms", lambda ms, r: ms < 5),
    # Opening each main window (bench_windows): the median and the first open in the process are
    # both held to the target, by CPU time ("first ms" is the first open's wall time, "first cpu
    # ms" its CPU time).
    "OpenPractice": ("< 50 ms", lambda ms, r: ms < 50),
    "OpenFull": ("< 100 ms", lambda ms, r: ms < 100),
}


def ms(bench, key):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[bench.get("time_unit", "ns")]
    return bench[key] * scale


def main(files):
    results = {}  # name -> (wall ms, cpu ms)
    firsts = {}  # name -> the first run's (wall ms, cpu ms), for benchmarks that keep them
    errors = []
    for path in files:
        with open(path) as f:
            data = json.load(f)
        for b in data["benchmarks"]:
            name = b.get("run_name", b["name"]).split("/")[0]
            if b.get("error_occurred"):
                errors.append(f"{name}: {b.get('error_message')}")
                continue
            first = "first_cpu_ms" in b
            if first and b.get("aggregate_name") in (None, "median"):
                firsts[name] = (b["first_ms"], b["first_cpu_ms"])
            # A manual-time benchmark's figure is its wall time, except where it keeps its CPU
            # time too (first_cpu_ms): then CPU time, as for the others.
            manual = "manual_time" in b["name"] and not first
            figures = (ms(b, "real_time"), ms(b, "real_time" if manual else "cpu_time"))
            if b.get("aggregate_name") == "median" or name not in results:
                if b.get("run_type") == "iteration" or b.get("aggregate_name") == "median":
                    results[name] = figures
    rows = []
    for name, (wall, cpu) in results.items():
        if name.endswith("_Baseline"):
            continue
        family = next((f for f in FAMILIES if name.startswith(f)), None)
        base = results.get(name + "_Baseline") or (family and results.get(family + "_Baseline"))
        ratio = cpu / base[1] if base else None
        target, check = TARGETS.get(name, FAMILIES.get(family, ("", None)))
        first = firsts.get(name)
        held = cpu if first is None else max(cpu, first[1])
        met = "" if check is None else ("met" if check(held, ratio) else "MISSED")
        rows.append((name, f"{wall:.2f}", f"{cpu:.2f}", f"{first[0]:.2f}" if first else "",
                     f"{first[1]:.2f}" if first else "", f"{base[1]:.2f}" if base else "",
                     f"{ratio:.2f}x" if ratio else "", target, met))
    header = ("Benchmark", "wall ms", "cpu ms", "first ms", "first cpu ms", "baseline cpu ms",
              "ratio", "target", "")
    widths = [max(len(r[i]) for r in rows + [header]) for i in range(len(header))]
    for r in [header] + rows:
        print("  ".join(c.ljust(w) for c, w in zip(r, widths)).rstrip())
    for e in errors:
        print("ERROR", e)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
