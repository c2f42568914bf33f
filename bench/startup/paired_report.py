#!/usr/bin/env python3
"""Reads "trovik|empty mapped painted ready rss_kb" lines, one pair per round, and prints
each measure's median with quartiles and the per-round ratios trovik / empty."""
import statistics
import sys

rows = {"trovik": [], "empty": []}
for line in sys.stdin:
    name, *values = line.split()
    rows[name].append([float(v) for v in values])


def quartiles(values):
    q = statistics.quantiles(values, n=4, method="inclusive") if len(values) > 1 else values * 3
    return f"{q[1]:7.1f}  [{q[0]:6.1f} .. {q[2]:6.1f}]"


print(f"{len(rows['trovik'])} interleaved rounds; median [25%..75%]")
for column, label in ((0, "launch -> mapped, ms"), (1, "launch -> painted, ms"), (3, "peak RSS, MB")):
    scale = 1024 if column == 3 else 1
    for name in ("trovik", "empty"):
        print(f"  {label:22} {name:7}{quartiles([r[column] / scale for r in rows[name]])}")
    ratios = [t[column] / e[column] for t, e in zip(rows["trovik"], rows["empty"])]
    q = statistics.quantiles(ratios, n=4, method="inclusive") if len(ratios) > 1 else ratios * 3
    print(f"  {label:22} ratio  {q[1]:7.2f}  [{q[0]:6.2f} .. {q[2]:6.2f}]")
ready = [r[2] for r in rows["trovik"]]
print(f"  {'launch -> usable, ms':22} trovik {quartiles(ready)}")
