#!/usr/bin/env python3
"""Writes the texts of the shipped data files that the screens show as translation markers, so
lupdate lists them in the catalogue beside the code's own. Each file has its own context, the
one the screens translate its texts in; a comment tells the translator whose text it is. The
output is read by lupdate only and never compiled.

    data_texts.py <project root> <out.cpp>
"""

import json
import os
import sys

# Per file, its context and the keys whose texts a player reads; a list holds one text an element.
SHOWN = {
    "data/guests.json": ("Guests", ["name", "role", "pronouns", "variety", "coat", "personality", "snack", "stories"]),
    "data/events.json": ("HotelEvents", ["name", "description", "gift"]),
}


def quoted(text):
    return json.dumps(text, ensure_ascii=False)


def markers(root):
    lines = []
    for path, (context, keys) in SHOWN.items():
        try:
            with open(os.path.join(root, path), encoding="utf-8") as f:
                records = json.load(f)
        except (OSError, ValueError):
            continue
        for record in records if isinstance(records, list) else []:
            if not isinstance(record, dict):
                continue
            for key in keys:
                value = record.get(key)
                for text in value if isinstance(value, list) else [value]:
                    if isinstance(text, str) and text:
                        lines.append(f"//: {key} of {record.get('id', '?')} in {path}")
                        lines.append(f"QT_TRANSLATE_NOOP({quoted(context)}, {quoted(text)});")
    return lines


def main(root, out):
    text = "\n".join(["// Made by tools/translations/data_texts.py; read by lupdate only."] + markers(root)) + "\n"
    with open(out, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
