#!/usr/bin/env python3
"""Packs the site folder into a ZIP to deploy: every file at the ZIP's top, as in the folder.

    make-zip.py SITE_DIR OUTPUT.zip SOURCE_DIR

The same files give the same bytes: entries in name order, each with the time
SOURCE_DATE_EPOCH (else the time of SOURCE_DIR's last commit), mode 0644, no owner or other
extra fields, deflated at level 9. The ZIP is rewritten only when its bytes change.
"""
import io
import os
import subprocess
import sys
import time
import zipfile

DOS_EPOCH = 315532800  # 1980-01-01 00:00:00 UTC, the first time a ZIP can store


def epoch(source_dir):
    if os.environ.get('SOURCE_DATE_EPOCH'):
        return int(os.environ['SOURCE_DATE_EPOCH'])
    try:
        out = subprocess.run(['git', '-C', source_dir, 'log', '-1', '--format=%ct'],
                             check=True, capture_output=True, text=True).stdout.strip()
        return int(out)
    except (OSError, subprocess.CalledProcessError, ValueError):
        print('make-zip.py: no SOURCE_DATE_EPOCH and no git history: the entries carry 1980-01-01',
              file=sys.stderr)
        return DOS_EPOCH


def site_files(site):
    found = []
    for folder, dirs, files in os.walk(site):
        dirs.sort()
        for name in files:
            full = os.path.join(folder, name)
            found.append((os.path.relpath(full, site).replace(os.sep, '/'), full))
    return sorted(found)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    site, output, source_dir = sys.argv[1:]
    stamp = time.gmtime(max(epoch(source_dir), DOS_EPOCH))[:6]
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, 'w') as archive:
        for name, full in site_files(site):
            entry = zipfile.ZipInfo(name, date_time=stamp)
            entry.create_system = 3  # Unix: the mode below is read
            entry.external_attr = 0o100644 << 16
            entry.compress_type = zipfile.ZIP_DEFLATED
            with open(full, 'rb') as f:
                archive.writestr(entry, f.read(), compresslevel=9)
    data = buffer.getvalue()
    try:
        with open(output, 'rb') as f:
            if f.read() == data:
                return
    except FileNotFoundError:
        pass
    with open(output + '.part', 'wb') as f:
        f.write(data)
    os.replace(output + '.part', output)


if __name__ == '__main__':
    main()
