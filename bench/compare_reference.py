#!/usr/bin/env python3
"""Compares the positions the fast hint search visits with those of the reference search.

Usage: compare_reference.py DIR [--reference PATH] [--seconds 30] [--worst 15]

DIR is a directory written by `pebblewalk_bench --positions_dir=DIR`: one puzzle file per
position and an index.txt line each (file, start|move, PX PY CX CY, answer, nodes, seconds).
The reference search is run once per position; its answers are kept in DIR/reference.txt keyed
by the board's content, so a later run over another bench build's directory reuses them (pass
--cache FILE to share one cache between directories). Prints how many positions exceed twice the
reference's positions where the reference answers, the worst ratios, totals, and any position
where the two answers differ.
"""
import argparse
import hashlib
import os
import re
import subprocess
import sys

DEFAULT_REFERENCE = "/work/shared/tools/reference-search"


def parse_index(directory):
    rows = []
    with open(os.path.join(directory, "index.txt")) as index:
        for line in index:
            f = line.split()
            if len(f) < 9:
                continue
            rows.append({"file": f[0], "kind": f[1], "pos": f[2:6], "answer": f[6],
                         "nodes": int(f[7]), "seconds": float(f[8])})
    return rows


def key_of(directory, row):
    with open(os.path.join(directory, row["file"]), "rb") as puzzle:
        digest = hashlib.sha1(puzzle.read()).hexdigest()
    return f"{digest}:{row['kind']}:{' '.join(row['pos'])}"


def load_cache(path):
    cache = {}
    if os.path.exists(path):
        with open(path) as f:
            for line in f:
                key, answer, nodes = line.rstrip("\n").split("\t")
                cache[key] = (answer, int(nodes) if nodes != "-" else None)
    return cache


def run_reference(reference, directory, row, seconds):
    args = [reference, os.path.join(directory, row["file"])]
    if row["kind"] == "move":
        args += ["--move"] + row["pos"]
    args += ["-t", str(seconds)]
    try:
        out = subprocess.run(args, capture_output=True, text=True, timeout=seconds + 30).stdout
    except subprocess.TimeoutExpired:
        return ("timeout", None)
    lines = out.strip().splitlines()
    nodes = next((int(l.split()[1]) for l in lines if l.startswith("nodes ")), None)
    first = lines[0].strip() if lines else "none"
    match = re.fullmatch(r"(-?\d+) (-?\d+)", first)
    answer = f"({match.group(1)},{match.group(2)})" if match else first
    answered = match is not None or "nsolvable" in first
    return (answer, nodes if answered else None)


def same_answer(ours, theirs):
    if ours.startswith("("):
        return ours == theirs
    return "nsolvable" in theirs and "nsolvable" in ours.lower() or ours == theirs


def main():
    p = argparse.ArgumentParser()
    p.add_argument("directory")
    p.add_argument("--reference", default=DEFAULT_REFERENCE)
    p.add_argument("--seconds", type=int, default=30)
    p.add_argument("--worst", type=int, default=15)
    p.add_argument("--cache")
    a = p.parse_args()
    cache_path = a.cache or os.path.join(a.directory, "reference.txt")
    cache = load_cache(cache_path)
    rows = parse_index(a.directory)
    over, answered, differ = [], 0, []
    ours_total = theirs_total = 0
    with open(cache_path, "a") as out:
        for row in rows:
            key = key_of(a.directory, row)
            if key not in cache:
                cache[key] = run_reference(a.reference, a.directory, row, a.seconds)
                answer, nodes = cache[key]
                out.write(f"{key}\t{answer}\t{nodes if nodes is not None else '-'}\n")
                out.flush()
            answer, nodes = cache[key]
            if nodes is None:
                continue
            answered += 1
            ours_total += row["nodes"]
            theirs_total += nodes
            if row["answer"] != "cut-off" and not same_answer(row["answer"], answer):
                differ.append((row["file"], row["answer"], answer))
            if row["nodes"] > 2 * nodes:
                over.append((row["nodes"] / max(nodes, 1), row["nodes"], nodes, row["file"]))
    print(f"positions {len(rows)}, the reference answers {answered}")
    print(f"nodes where it answers: ours {ours_total}, reference {theirs_total}")
    print(f"over twice the reference's positions: {len(over)}")
    buckets = [(0, 1000), (1000, 10000), (10000, None)]
    for lo, hi in buckets:
        n = sum(1 for o in over if o[2] >= lo and (hi is None or o[2] < hi))
        print(f"  reference {lo}..{hi if hi else 'up'} positions: {n}")
    for ratio, ours, theirs, name in sorted(over, reverse=True)[:a.worst]:
        print(f"  {ratio:8.1f}x  ours {ours:>10}  reference {theirs:>9}  {name}")
    print(f"answers differing: {len(differ)}")
    for name, ours, theirs in differ[:a.worst]:
        print(f"  {name}: ours {ours}, reference {theirs}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
