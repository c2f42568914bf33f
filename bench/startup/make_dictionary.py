#!/usr/bin/env python3
"""Writes a generated dictionary of N lines (default 46,000) in Windows-1251, sorted as the
program requires: "word  [trans] article"."""
import random, sys

n = int(sys.argv[2]) if len(sys.argv) > 2 else 46000
rnd = random.Random(1)
letters = "abcdefghijklmnopqrstuvwxyz"
words = set()
while len(words) < n:
    words.add("".join(rnd.choice(letters) for _ in range(rnd.randint(3, 12))))
russian = "абвгдежзийклмнопрстуфхцчшщыэюя"
with open(sys.argv[1], "wb") as out:
    for w in sorted(words):
        senses = " ".join(f"{i}) " + "".join(rnd.choice(russian) for _ in range(rnd.randint(4, 10)))
                          + "; " + "".join(rnd.choice(russian) for _ in range(6))
                          for i in range(1, rnd.randint(2, 6)))
        line = f"{w}  [{w[:4]}] _n. {senses}|_v. to {w} something\r\n"
        out.write(line.encode("cp1251"))
