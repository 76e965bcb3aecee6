#!/usr/bin/python3
"""Prints the ratio table of Google Benchmark JSON outputs.

Benchmarks are named "<case>@<implementation>"; implementations whose name starts with "ours" are the project's,
the others its peers. One row per pairing of ours and a peer: both times, the ratio peer / ours (above 1: ours is
faster), our peak heap and the case's rate counters. Cases without a peer get a row of their own.
"""
import json
import sys

UNIT_TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def milliseconds(run):
    return run["real_time"] * UNIT_TO_MS[run.get("time_unit", "ns")]


def size_text(count):
    for unit in ("B", "KiB", "MiB", "GiB"):
        if count < 1024 or unit == "GiB":
            return f"{count:.0f} {unit}" if unit == "B" else f"{count:.1f} {unit}"
        count /= 1024
    return ""


def time_text(ms):
    if ms >= 1000:
        return f"{ms / 1000:.2f} s"
    if ms >= 1:
        return f"{ms:.2f} ms"
    return f"{ms * 1000:.1f} us"


def notes(run):
    found = []
    for key, label in (("rows_per_s", "rows/s"), ("bytes_per_second", "B/s")):
        if key in run:
            value = run[key]
            text = f"{value / 1e6:.2f} M" if value >= 1e6 else f"{value / 1e3:.1f} k" if value >= 1e3 else f"{value:.0f} "
            found.append(text + label)
    return ", ".join(found)


def main(paths):
    cases = {}  # case -> {implementation: run}, in the order met
    for path in paths:
        with open(path) as f:
            text = f.read()
        if not text.strip():
            continue  # a program none of whose cases the filter kept
        for run in json.loads(text)["benchmarks"]:
            if run.get("run_type") == "aggregate" or run.get("error_occurred"):
                continue
            case, _, implementation = run["name"].partition("@")
            implementation = implementation.split("/")[0]  # without the suffixes of fixed iterations
            cases.setdefault(case, {})[implementation or "ours"] = run

    header = ("benchmark", "ours", "our time", "peer", "peer time", "peer/ours", "our peak heap", "notes")
    rows = []
    for case, runs in cases.items():
        ours = [name for name in runs if name.startswith("ours")]
        peers = [name for name in runs if not name.startswith("ours")]
        for mine in ours:
            run = runs[mine]
            peak = size_text(run["peak_bytes"]) if "peak_bytes" in run else ""
            for peer in peers or [None]:
                if peer is None:
                    rows.append((case, mine, time_text(milliseconds(run)), "", "", "", peak, notes(run)))
                    continue
                ratio = milliseconds(runs[peer]) / milliseconds(run)
                flag = "  <- slower than 3x" if ratio < 1 / 3 else ""
                rows.append((case, mine, time_text(milliseconds(run)), peer, time_text(milliseconds(runs[peer])),
                             f"{ratio:.2f}{flag}", peak, notes(run)))

    widths = [max(len(str(row[i])) for row in rows + [header]) for i in range(len(header))]
    line = lambda row: "| " + " | ".join(str(cell).ljust(widths[i]) for i, cell in enumerate(row)) + " |"
    print(line(header))
    print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    for row in rows:
        print(line(row))


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(sys.argv[1:])
