#!/usr/bin/env python3
"""Puts the browser build into the site folder as it is served.

  PublishSite.py SITE_DIR [--brotli PROGRAM] KEY=FILE ...

Each FILE (the game's code, its data packages and their loaders) is copied in under a name that
carries a hash of its content ("arrowfall.3f2a9c01bd7e.wasm"), so a browser may keep it for a year:
a changed file is a new name. The older copies of it are removed. files.json tells the page those
names by KEY, with each file's size; it is the one file the page asks for again on each visit.

Then every file of the site that compresses gets a gzip copy beside it (".gz") and, with a brotli
program, a brotli copy (".br"), for the server to send to browsers that take them.
"""
import argparse
import gzip
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

HASH_DIGITS = 12
COMPRESSED_KINDS = {'.js', '.wasm', '.data', '.html', '.css', '.svg', '.json', '.webmanifest', '.txt'}
COPY_SUFFIXES = ('.gz', '.br')
# Brotli's best takes about half a minute on the late package, mostly already compressed sound;
# a large file takes a quicker setting that packs it nearly as well.
BROTLI_BEST_UP_TO = 4 * 1024 * 1024
BROTLI_BEST, BROTLI_QUICK = 11, 9


def hashed_name(path):
  with open(path, 'rb') as f:
    digest = hashlib.sha256(f.read()).hexdigest()[:HASH_DIGITS]
  stem, ext = os.path.splitext(os.path.basename(path))
  return f'{stem}.{digest}{ext}'


def publish_named(site, key_files):
  listed = {}
  for key, path in key_files:
    name = hashed_name(path)
    target = os.path.join(site, name)
    if not os.path.exists(target):
      shutil.copyfile(path, target)
    stem, ext = os.path.splitext(os.path.basename(path))
    older = re.compile(re.escape(stem) + r'\.[0-9a-f]{%d}' % HASH_DIGITS + re.escape(ext) + r'(\.gz|\.br)?$')
    for other in os.listdir(site):
      # Older hashed copies, and the file under its built name, which a site never serves.
      if (older.match(other) and not other.startswith(name)) or other in (stem + ext, stem + ext + '.gz', stem + ext + '.br'):
        os.remove(os.path.join(site, other))
    listed[key] = {'name': name, 'size': os.path.getsize(path), 'built': os.path.basename(path)}
  return listed


def write_if_changed(path, text):
  """Leaves an unchanged file alone, so that its validator and the browser's copy stay good."""
  if os.path.exists(path):
    with open(path, encoding='utf-8') as f:
      if f.read() == text:
        return
  with open(path, 'w', encoding='utf-8') as f:
    f.write(text)


def gzip_bytes(data):
  return gzip.compress(data, compresslevel=9, mtime=0)


def brotli_bytes(program):
  def compress(data):
    quality = BROTLI_BEST if len(data) <= BROTLI_BEST_UP_TO else BROTLI_QUICK
    return subprocess.run([program, f'--quality={quality}', '--stdout', '-'], input=data, check=True,
                          stdout=subprocess.PIPE).stdout
  return compress


def compress_site(site, codings):
  for name in sorted(os.listdir(site)):
    path = os.path.join(site, name)
    if name.endswith(COPY_SUFFIXES):
      if not os.path.exists(path[:-3]):
        os.remove(path)  # the copy of a file that is gone
      continue
    if os.path.splitext(name)[1] not in COMPRESSED_KINDS or not os.path.isfile(path):
      continue
    for suffix, compress in codings:
      copy = path + suffix
      if os.path.exists(copy) and os.path.getmtime(copy) >= os.path.getmtime(path):
        continue
      with open(path, 'rb') as f:
        data = f.read()
      packed = compress(data)
      # Worth sending only when smaller; otherwise the server sends the file itself.
      if len(packed) < len(data):
        with open(copy, 'wb') as f:
          f.write(packed)
      elif os.path.exists(copy):
        os.remove(copy)


def main():
  parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
  parser.add_argument('site')
  parser.add_argument('--brotli', help='the brotli program; without it only gzip copies are made')
  parser.add_argument('files', nargs='+', metavar='KEY=FILE')
  args = parser.parse_args()
  key_files = [entry.split('=', 1) for entry in args.files]
  if any(len(pair) != 2 for pair in key_files):
    sys.exit('PublishSite.py: each file is given as KEY=FILE')

  listed = publish_named(args.site, key_files)
  write_if_changed(os.path.join(args.site, 'files.json'), json.dumps(listed, indent=2, sort_keys=True) + '\n')
  codings = [('.gz', gzip_bytes)]
  if args.brotli:
    codings.insert(0, ('.br', brotli_bytes(args.brotli)))
  compress_site(args.site, codings)


if __name__ == '__main__':
  main()
