#!/usr/bin/env python3
"""Makes the pseudo-language from the text catalogue: every text about 40 % longer, its letters
accented, so a screenshot shows at once which text runs out of room and which never reached
the translator. Placeholders (%1, %L1, %n, %d, %s, %%), markup tags and entities stay as they
are, and so do line breaks. The accents are Latin-1 letters, which the shipped fonts hold.

    pseudo.py translations/tuckery.ts out/tuckery_pseudo.ts
"""

import re
import sys
import xml.etree.ElementTree as ET

GROWTH = 0.4
ACCENTED = str.maketrans("aeiouycnAEIOUYCN", "áéíóúýçñÁÉÍÓÚÝÇÑ")
VOWELS = set("aeiouyAEIOUY")
KEPT = re.compile(r"%L?\d+|%n|%[ds]|%%|<[^>]*>|&#?\w+;|\n")


def lengthen(piece, extra):
    """The piece accented, its vowels repeated to add extra letters, spread evenly over them."""
    vowels = [i for i, ch in enumerate(piece) if ch in VOWELS]
    repeats = [0] * len(piece)
    for k in range(extra):
        repeats[vowels[k * len(vowels) // extra if extra <= len(vowels) else k % len(vowels)]] += 1
    return "".join(ch * (1 + n) for ch, n in zip(piece, repeats)).translate(ACCENTED)


def pseudo(text):
    if not text:
        return text
    pieces = KEPT.split(text)
    kept = KEPT.findall(text)
    extra = max(0, round(GROWTH * sum(len(p) for p in pieces)) - 2)  # the brackets count
    growing = [i for i, p in enumerate(pieces) if VOWELS.intersection(p)]
    room = sum(len(pieces[i]) for i in growing)
    shares = [0] * len(pieces)
    for i in growing:
        shares[i] = extra * len(pieces[i]) // room
    if growing:
        shares[growing[-1]] += extra - sum(shares)
    out = [lengthen(p, n) for p, n in zip(pieces, shares)]
    if not growing:
        out[-1] += "~" * extra
    return "[" + "".join(o + k for o, k in zip(out, kept + [""])) + "]"


def main(source, target):
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "en_XA")
    for message in root.iter("message"):
        text = message.findtext("source", "")
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        if message.get("numerus") == "yes":
            # The two forms of its English-like rules, for one and for any other count.
            for form in translation.findall("numerusform"):
                translation.remove(form)
            for wording in (text.replace("(s)", ""), text.replace("(s)", "s")):
                ET.SubElement(translation, "numerusform").text = pseudo(wording)
        else:
            translation.text = pseudo(text)
    with open(target, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        out.write(ET.tostring(root, encoding="unicode"))
        out.write("\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
