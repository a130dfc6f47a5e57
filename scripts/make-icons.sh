#!/usr/bin/env bash
# Remakes the program's icons in data/icons/: one small island map, generated with a fixed seed
# and drawn by `terrivox render`, at 256 and 128 pixels (8 and 4 pixels a cell), and at 48
# (3 pixels a cell, every 2 by 2 block averaged: no whole scale gives 48 from 32 cells).
#   scripts/make-icons.sh [path/to/terrivox]      (default: build/release/terrivox)
set -euo pipefail
cd "$(dirname "$0")/.."
tool=$(realpath "${1:-build/release/terrivox}")
out=data/icons
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$tool" config defaults -o "$work/icon.vxp" >/dev/null
"$tool" config set "$work/icon.vxp" MapSize=32 NumberOfPlayers=2 HumanControlled=1 \
  LandWater=55 BuildableLand=80 Rivers=20 Lakes=10 Forest=35 Mountains=20 \
  ResGoldMine=2 ResGoldAmt=100 Diff[1]=3 Diff[2]=3 >/dev/null
"$tool" generate --config "$work/icon.vxp" --seed 3 --output "$work/icon.pud" \
  --on-unplaced ignore --quiet >/dev/null
"$tool" render "$work/icon.pud" -o "$out/terrivox32-256.png" --scale 8 >/dev/null
"$tool" render "$work/icon.pud" -o "$out/terrivox32-128.png" --scale 4 >/dev/null
"$tool" render "$work/icon.pud" -o "$work/icon-96.png" --scale 3 >/dev/null

# Halve the 96-pixel image with the standard library alone (8-bit RGBA PNG in, the same out).
python3 - "$work/icon-96.png" "$out/terrivox32-48.png" <<'PY'
import struct, sys, zlib

def read_png(path):
    data = open(path, 'rb').read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG'
    pos, idat = 8, b''
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', body)
            assert (depth, colour, interlace) == (8, 6, 0), 'expected 8-bit RGBA, not interlaced'
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    raw, stride, rows, prev = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b, c = prev[i], prev[i - 4] if i >= 4 else 0
            if kind == 1: line[i] = (line[i] + a) & 255
            elif kind == 2: line[i] = (line[i] + b) & 255
            elif kind == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, rows

def write_png(path, width, height, rows):
    def chunk(kind, body):
        crc = zlib.crc32(kind + body)
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', crc)
    raw = b''.join(b'\x00' + bytes(r) for r in rows)
    with open(path, 'wb') as f:
        header = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header)
                + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))

width, height, rows = read_png(sys.argv[1])
half = [bytearray((rows[2 * y][8 * x + k] + rows[2 * y][8 * x + 4 + k] + rows[2 * y + 1][8 * x + k]
                   + rows[2 * y + 1][8 * x + 4 + k] + 2) // 4
                  for x in range(width // 2) for k in range(4)) for y in range(height // 2)]
write_png(sys.argv[2], width // 2, height // 2, half)
PY
echo "icons written to $out"
