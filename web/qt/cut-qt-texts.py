#!/usr/bin/env python3
"""Keeps the named contexts of a Qt translation source (.ts) and drops the rest.

    cut-qt-texts.py IN.ts OUT.ts CONTEXT...

A context named here but missing from IN.ts is an error, so that a Qt whose
translation renames one does not silently lose its texts.
"""
import sys
import xml.etree.ElementTree as ET


def main(argv):
    if len(argv) < 4:
        sys.stderr.write(__doc__)
        return 2
    source, target, wanted = argv[1], argv[2], set(argv[3:])
    tree = ET.parse(source)
    root = tree.getroot()
    found = set()
    for context in list(root.findall('context')):
        name = context.findtext('name')
        if name in wanted:
            found.add(name)
        else:
            root.remove(context)
    missing = sorted(wanted - found)
    if missing:
        sys.stderr.write('%s lacks the contexts %s\n' % (source, ', '.join(missing)))
        return 1
    tree.write(target, encoding='utf-8', xml_declaration=True)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
