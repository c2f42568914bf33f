#!/usr/bin/env python3
"""Reads "NAME mapped painted ready rss_kb" lines, one of each program per round, and prints
each measure's median with quartiles and the per-round ratios of each program to "empty"
(and of "trovik" to "baseline" when there is one)."""
import statistics
import sys

rows = {}
for line in sys.stdin:
    name, *values = line.split()
    rows.setdefault(name, []).append([float(v) for v in values])


def quartiles(values):
    q = statistics.quantiles(values, n=4, method="inclusive") if len(values) > 1 else values * 3
    return q


def spread(values, digits):
    q = quartiles(values)
    return f"{q[1]:7.{digits}f}  [{q[0]:6.{digits}f} .. {q[2]:6.{digits}f}]"


names = [n for n in ("trovik", "baseline", "empty") if n in rows]
pairs = [(n, "empty") for n in names if n != "empty"] + ([("trovik", "baseline")] if "baseline" in rows else [])
print(f"{len(rows['trovik'])} interleaved rounds; median [25%..75%]")
for column, label in ((0, "launch -> mapped, ms"), (1, "launch -> painted, ms"), (3, "peak RSS, MB")):
    scale = 1024 if column == 3 else 1
    for name in names:
        print(f"  {label:22} {name:9}{spread([r[column] / scale for r in rows[name]], 1)}")
    for a, b in pairs:
        ratios = [x[column] / y[column] for x, y in zip(rows[a], rows[b])]
        print(f"  {label:22} {a + '/' + b:16}{spread(ratios, 2)}")
for name in names:
    if name != "empty":
        print(f"  {'launch -> usable, ms':22} {name:9}{spread([r[2] for r in rows[name]], 1)}")
