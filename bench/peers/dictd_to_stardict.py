#!/usr/bin/env python3
"""Writes a dictd dictionary (BASE.index with BASE.dict.dz or BASE.dict) as a StarDict
dictionary, so a terminal dictionary that reads that format can be timed on the same data.

Usage: dictd_to_stardict.py BASE OUTDIR NAME
Writes OUTDIR/NAME.ifo, OUTDIR/NAME.idx and OUTDIR/NAME.dict (uncompressed, its fastest form).

The StarDict layout, from the format's public description: NAME.dict holds the articles;
NAME.idx one record per headword, sorted by the headword with ASCII letters folded to
lower case and then byte by byte: the UTF-8 headword, a NUL, the article's offset and size
as 32-bit big-endian numbers; NAME.ifo the text header with the headword count and the
idx file's size. "sametypesequence=m" marks every article as plain text.
"""
import gzip
import os
import struct
import sys

DICTD_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"


def dictd_number(text):
    value = 0
    for ch in text:
        value = value * 64 + DICTD_DIGITS.index(ch)
    return value


def ascii_folded(word):
    return bytes(b + 32 if 65 <= b <= 90 else b for b in word)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    base, outdir, name = sys.argv[1:]
    if os.path.exists(base + ".dict.dz"):
        with gzip.open(base + ".dict.dz", "rb") as f:
            articles = f.read()
    else:
        with open(base + ".dict", "rb") as f:
            articles = f.read()

    records = []
    with open(base + ".index", "rb") as f:
        for line in f:
            fields = line.rstrip(b"\n").split(b"\t")
            if len(fields) < 3:
                continue
            word = fields[0]
            # dictd's own header entries, and words the format cannot hold
            if word.startswith(b"00-database") or word.startswith(b"00database"):
                continue
            if not word or len(word) >= 256 or b"\0" in word:
                continue
            offset = dictd_number(fields[1].decode("ascii"))
            size = dictd_number(fields[2].decode("ascii"))
            records.append((ascii_folded(word), word, offset, size))
    records.sort(key=lambda r: (r[0], r[1]))

    os.makedirs(outdir, exist_ok=True)
    # The articles keep their dictd offsets: the .dict file is the dictd text as it is.
    with open(os.path.join(outdir, name + ".dict"), "wb") as f:
        f.write(articles)
    idx = b"".join(word + b"\0" + struct.pack(">II", offset, size) for _, word, offset, size in records)
    with open(os.path.join(outdir, name + ".idx"), "wb") as f:
        f.write(idx)
    with open(os.path.join(outdir, name + ".ifo"), "w", encoding="utf-8") as f:
        f.write("StarDict's dict ifo file\n"
                "version=2.4.2\n"
                f"wordcount={len(records)}\n"
                f"idxfilesize={len(idx)}\n"
                f"bookname={name}\n"
                "sametypesequence=m\n")


if __name__ == "__main__":
    main()
