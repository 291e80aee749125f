#!/usr/bin/env python3
"""Fills in the English forms of the texts with a count that have none yet: "%n guest(s)" reads
"%n guest" for one and "%n guests" otherwise; a text without "(s)" keeps its one wording for
every count (the fixed English of the screens). Forms already written, by hand or before, stay.

    english_forms.py translations/tuckery_en.ts
"""

import re
import sys

MESSAGE = re.compile(
    r'(<source>(?P<source>[^<]*)</source>\s*)<translation type="unfinished">\s*'
    r'<numerusform></numerusform>\s*<numerusform></numerusform>\s*</translation>')


def filled(match):
    source = match.group("source")
    one, many = source.replace("(s)", ""), source.replace("(s)", "s")
    indent = "\n            "
    return (f'{match.group(1)}<translation>{indent}<numerusform>{one}</numerusform>'
            f'{indent}<numerusform>{many}</numerusform>\n        </translation>')


def main(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    with open(path, "w", encoding="utf-8") as f:
        f.write(MESSAGE.sub(filled, text))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
