#!/usr/bin/python3
"""Makes a page's font: a subset of a TrueType face, as WOFF2, under a name of its own.

    subset-font.py SOURCE.ttf FAMILY OUTPUT.woff2
    subset-font.py --unicode-range    (the characters kept, as CSS writes them)

Keeps the characters of the programs' texts and the common Latin and Cyrillic ranges, with
every metric as it is; the style sheets' `unicode-range` is written from the same list by the
build, so that a page asks for the font exactly where it has the character. The SIL Open Font License reserves the source's own name for the
unmodified fonts, so the subset carries FAMILY instead. The source's time stamps are kept:
the same source gives the same bytes.
"""
import sys

# Basic Latin, the no-break space, the Russian and Kazakh Cyrillic letters (Ё, І and the
# nine Kazakh letters with both cases), the dashes, quotes and ellipsis.
KAZAKH = [0x492, 0x493, 0x49A, 0x49B, 0x4A2, 0x4A3, 0x4AE, 0x4AF, 0x4B0, 0x4B1, 0x4BA, 0x4BB,
          0x4D8, 0x4D9, 0x4E8, 0x4E9]
UNICODES = [*range(0x20, 0x7F), 0xA0, 0x401, 0x406, *range(0x410, 0x450), 0x451, 0x456, *KAZAKH,
            0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2026]


def unicode_range():
    """UNICODES as CSS's unicode-range: runs of consecutive code points as ranges."""
    runs = []
    for code in sorted(set(UNICODES)):
        if runs and code == runs[-1][1] + 1:
            runs[-1][1] = code
        else:
            runs.append([code, code])
    return ", ".join(f"U+{first:04X}" if first == last else f"U+{first:04X}-{last:04X}"
                     for first, last in runs)


def main(source, family, output):
    from fontTools import subset
    from fontTools.ttLib import TTFont

    options = subset.Options()
    options.flavor = "woff2"
    # Kerning only: the label sizes come closest to the described ones with it.
    options.layout_features = ["kern"]
    options.drop_tables += ["GSUB"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = False  # browsers lay text out with unhinted advances
    options.recalc_timestamp = False
    font = TTFont(source, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=UNICODES)
    subsetter.subset(font)

    style = font["name"].getDebugName(2) or "Regular"
    names = {1: family, 3: f"{family} {style}; subset", 4: f"{family} {style}",
             6: f"{family.replace(' ', '')}-{style}", 16: family, 17: style}
    table = font["name"]
    for record in list(table.names):
        if record.nameID in names:
            table.setName(names[record.nameID], record.nameID, record.platformID,
                          record.platEncID, record.langID)
    font.flavor = "woff2"
    font.save(output, reorderTables=True)


if __name__ == "__main__":
    if sys.argv[1:] == ["--unicode-range"]:
        print(unicode_range())
    elif len(sys.argv) == 4:
        main(*sys.argv[1:])
    else:
        sys.exit(__doc__)
