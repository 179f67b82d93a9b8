#!/usr/bin/env python3
"""Compares the positions the fast hint search visits with those of the reference search.

Usage: compare_reference.py DIR [--reference PATH] [--seconds 30] [--worst 15] [--cache FILE]
                            [--memory]

DIR is a directory written by `pebblewalk_bench --positions_dir=DIR`: one puzzle file per
position and an index.txt line each (file, start|move, PX PY CX CY, answer, nodes, seconds, and
from newer bench builds the hint's peak memory in bytes).
The reference search is run once per position; its answers are kept in DIR/reference.txt keyed
by the board's content, so a later run over another bench build's directory reuses them (pass
--cache FILE to share one cache between directories). Prints how many positions exceed twice the
reference's positions where the reference answers, the worst ratios, totals, how often the
reference needs over twice (and ten times) ours, and any position where the two answers differ.

Each run of the reference also records its peak resident memory (ru_maxrss, KiB) as a fourth
cache column; cache lines written before that have three columns and still load. With --memory
the script compares memory too, running the reference again wherever it answered but the cache
has no memory figure for it, and reports the positions where the reference needs less than
16 MiB and ours needs more than the reference's plus 16 MiB. The two figures are not on the same
basis: ours is the growth of the benchmark process's peak resident memory during the hint over
what it held just before (so the program's own code and libraries are not counted), while the
reference's is the peak of its whole process (code, libraries and the loaded board included,
about 4 MiB for a trivial search), taken from GNU time (/usr/bin/time, Debian package `time`):
reaping the reference with os.wait4 here would report this interpreter's peak instead, which a
child made by fork keeps through exec. The comparison is therefore slightly in our favour.
"""
import argparse
import hashlib
import os
import re
import signal
import subprocess
import sys

DEFAULT_REFERENCE = "/work/shared/tools/reference-search"
MIB = 1 << 20
# Where the reference needs less than this, ours may need at most this much more than it.
MEMORY_ALLOWANCE = 16 * MIB
# What any hint may need at most.
MEMORY_CEILING = 128 * MIB


def parse_index(directory):
    rows = []
    with open(os.path.join(directory, "index.txt")) as index:
        for line in index:
            f = line.split()
            if len(f) < 9:
                continue
            rows.append({"file": f[0], "kind": f[1], "pos": f[2:6], "answer": f[6],
                         "nodes": int(f[7]), "seconds": float(f[8]),
                         "peak": int(f[9]) if len(f) > 9 else None})
    return rows


def key_of(directory, row):
    with open(os.path.join(directory, row["file"]), "rb") as puzzle:
        digest = hashlib.sha1(puzzle.read()).hexdigest()
    return f"{digest}:{row['kind']}:{' '.join(row['pos'])}"


def load_cache(path):
    """Key -> (answer, nodes or None, peak bytes or None). A line appended later for the same
    key (a run again for its memory) replaces the earlier one."""
    cache = {}
    if os.path.exists(path):
        with open(path) as f:
            for line in f:
                fields = line.rstrip("\n").split("\t")
                key, answer, nodes = fields[:3]
                kib = fields[3] if len(fields) > 3 else "-"
                cache[key] = (answer, int(nodes) if nodes != "-" else None,
                              int(kib) * 1024 if kib != "-" else None)
    return cache


def cache_line(key, entry):
    answer, nodes, peak = entry
    return (f"{key}\t{answer}\t{nodes if nodes is not None else '-'}"
            f"\t{peak // 1024 if peak is not None else '-'}\n")


# GNU time reports the peak of the process it forks itself. The obvious way, reaping the
# reference with os.wait4 after subprocess.Popen, reports this interpreter's own peak instead
# wherever that is larger (about 14 MiB against the reference's 4): a child made by fork or vfork
# from here keeps the parent's peak through exec, and wait4 reports that.
TIME = "/usr/bin/time"
PEAK_MARK = "pebblewalk-peak-kib"


def run_measured(args, timeout):
    """Runs args and returns (stdout, peak resident bytes or None), or None when it overran
    timeout. The peak comes from GNU time's ru_maxrss (KiB on Linux) of its own child."""
    if not os.access(TIME, os.X_OK):
        sys.exit(f"{TIME} (Debian package `time`) is needed to measure the reference's memory")
    proc = subprocess.Popen([TIME, "-f", f"{PEAK_MARK} %M"] + args, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True, start_new_session=True)
    try:
        out, err = proc.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        # The whole session, so the reference under time stops too.
        os.killpg(proc.pid, signal.SIGKILL)
        proc.communicate()
        return None
    marks = [l.split()[1] for l in err.splitlines() if l.startswith(PEAK_MARK + " ")]
    return out, int(marks[-1]) * 1024 if marks else None


def run_reference(reference, directory, row, seconds):
    args = [reference, os.path.join(directory, row["file"])]
    if row["kind"] == "move":
        args += ["--move"] + row["pos"]
    args += ["-t", str(seconds)]
    measured = run_measured(args, seconds + 30)
    if measured is None:
        return ("timeout", None, None)
    out, peak = measured
    lines = out.strip().splitlines()
    nodes = next((int(l.split()[1]) for l in lines if l.startswith("nodes ")), None)
    first = lines[0].strip() if lines else "none"
    match = re.fullmatch(r"(-?\d+) (-?\d+)", first)
    answer = f"({match.group(1)},{match.group(2)})" if match else first
    answered = match is not None or "nsolvable" in first
    return (answer, nodes if answered else None, peak)


def same_answer(ours, theirs):
    if ours.startswith("("):
        return ours == theirs
    return "nsolvable" in theirs and "nsolvable" in ours.lower() or ours == theirs


def mib(n):
    return n / MIB


def report_memory(rows, cache_of, worst):
    """Ours (the hint's growth over the benchmark process's memory before it) against the
    reference's whole-process peak, where the reference answers."""
    compared = [(row, cache_of[row["file"]][2]) for row in rows
                if row["peak"] is not None and cache_of[row["file"]][1] is not None
                and cache_of[row["file"]][2] is not None]
    print("\nmemory (ours: growth of the benchmark process's peak resident memory during the hint "
          "over what it held before it; reference: peak resident memory of its whole process, "
          "code and libraries included):")
    without = sum(1 for row in rows if row["peak"] is None)
    if without:
        print(f"  {without} index lines carry no memory figure (written by an older bench build)")
    print(f"  positions compared: {len(compared)}")
    if not compared:
        return
    small = [(row, theirs) for row, theirs in compared if theirs < MEMORY_ALLOWANCE]
    over = sorted(((row["peak"] - theirs, row, theirs) for row, theirs in small
                   if row["peak"] > theirs + MEMORY_ALLOWANCE),
                  key=lambda o: o[0], reverse=True)
    theirs_sorted = sorted(theirs for _, theirs in compared)
    print(f"  reference: {mib(theirs_sorted[0]):.1f} to {mib(theirs_sorted[-1]):.1f} MiB, median "
          f"{mib(theirs_sorted[len(theirs_sorted) // 2]):.1f} MiB; under 16 MiB at {len(small)}")
    print(f"  ours over the reference's plus 16 MiB where the reference needs less than 16 MiB: "
          f"{len(over)}")
    for excess, row, theirs in over[:worst]:
        print(f"    ours {mib(row['peak']):7.1f} MiB  reference {mib(theirs):5.1f} MiB  "
              f"nodes ours {row['nodes']:>10} reference {cache_of[row['file']][1]:>9}  "
              f"{row['file']}")
    ceiling = sum(1 for row in rows if row["peak"] is not None and row["peak"] > MEMORY_CEILING)
    print(f"  ours over 128 MiB (all positions with a figure): {ceiling}")
    largest = sorted((row for row in rows if row["peak"] is not None),
                     key=lambda row: row["peak"], reverse=True)[:5]
    for row in largest:
        entry = cache_of[row["file"]]
        ref = f"{mib(entry[2]):5.1f} MiB" if entry[2] is not None else "    -    "
        print(f"    largest of ours: {mib(row['peak']):7.1f} MiB  reference {ref}  "
              f"nodes ours {row['nodes']:>10}  {row['file']}")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("directory")
    p.add_argument("--reference", default=DEFAULT_REFERENCE)
    p.add_argument("--seconds", type=int, default=30)
    p.add_argument("--worst", type=int, default=15)
    p.add_argument("--cache")
    p.add_argument("--memory", action="store_true",
                   help="compare peak memory too, running the reference again where the cache "
                        "has no memory figure for a position it answers")
    a = p.parse_args()
    cache_path = a.cache or os.path.join(a.directory, "reference.txt")
    cache = load_cache(cache_path)
    rows = parse_index(a.directory)
    over, answered, differ = [], 0, []
    # The other way round: where the reference needs over twice, and over ten times, our positions.
    # Both searches are depth-first and each meets dead regions that the other's order avoids,
    # so the first figure alone does not say which search is the stronger.
    theirs_over, theirs_over_tenfold = 0, 0
    ours_total = theirs_total = 0
    cache_of = {}
    with open(cache_path, "a") as out:
        for row in rows:
            key = key_of(a.directory, row)
            stale = (a.memory and key in cache and cache[key][1] is not None
                     and cache[key][2] is None)
            if key not in cache or stale:
                entry = run_reference(a.reference, a.directory, row, a.seconds)
                # A run again for memory that overruns (on a loaded machine) keeps the answer
                # already known, without a memory figure.
                if not stale or entry[1] is not None:
                    cache[key] = entry
                    out.write(cache_line(key, entry))
                    out.flush()
            cache_of[row["file"]] = cache[key]
            answer, nodes, _ = cache[key]
            if nodes is None:
                continue
            answered += 1
            ours_total += row["nodes"]
            theirs_total += nodes
            if row["answer"] != "cut-off" and not same_answer(row["answer"], answer):
                differ.append((row["file"], row["answer"], answer))
            if row["nodes"] > 2 * nodes:
                over.append((row["nodes"] / max(nodes, 1), row["nodes"], nodes, row["file"]))
            theirs_over += nodes > 2 * row["nodes"]
            theirs_over_tenfold += nodes > 10 * row["nodes"]
    print(f"positions {len(rows)}, the reference answers {answered}")
    print(f"nodes where it answers: ours {ours_total}, reference {theirs_total}")
    print(f"over twice the reference's positions: {len(over)}")
    buckets = [(0, 1000), (1000, 10000), (10000, None)]
    for lo, hi in buckets:
        n = sum(1 for o in over if o[2] >= lo and (hi is None or o[2] < hi))
        print(f"  reference {lo}..{hi if hi else 'up'} positions: {n}")
    for ratio, ours, theirs, name in sorted(over, reverse=True)[:a.worst]:
        print(f"  {ratio:8.1f}x  ours {ours:>10}  reference {theirs:>9}  {name}")
    print(f"the reference over twice our positions: {theirs_over} "
          f"(over ten times: {theirs_over_tenfold})")
    print(f"answers differing: {len(differ)}")
    for name, ours, theirs in differ[:a.worst]:
        print(f"  {name}: ours {ours}, reference {theirs}")
    if a.memory:
        report_memory(rows, cache_of, a.worst)
    return 0


if __name__ == "__main__":
    sys.exit(main())
