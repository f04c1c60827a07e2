#!/usr/bin/env python3
"""Writes the seeds of the firmware image target into fuzz/hex/corpus/.

Every seed starts with the byte that picks the chip (0 M252, 1 NUC121,
2 MSE01, as the target reads it), followed by Intel HEX text. Each chip gets
images whose information block lies where that chip keeps it: one the
target's device may take (its own chip, protocol, class, vendor and model, a
newer version), one of the same version, one for another model, one whose
text fills all 50 bytes without a NUL, and one written in lower case with
LF line ends; besides them, a few small texts that exercise the record
types (extended address 0000, start address).

Run from anywhere: python3 fuzz/hex/makeSeeds.py
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")

# Selector byte, chip name as the identity gives it, image size, build date,
# build time and information text offsets (as the program's chip table).
CHIPS = [
    (0, "M252", 0x10000, 0xFE00, 0xFE0C, 0xFE1C),
    (1, "NUC121", 0x8000, 0x7E00, 0x7E0C, 0x7E1C),
    (2, "MSE01", 0x7800, 0x76A4, 0x76B0, 0x76C0),
]

# The device the target checks images against: chip, "01", "KB", "ZLV",
# "KBD70", "1.00".
DEVICE_TAIL = "01,KB,ZLV,KBD70"


def record(kind, address, data):
    body = bytes([len(data), (address >> 8) & 0xFF, address & 0xFF, kind]) + bytes(data)
    checksum = (-sum(body)) & 0xFF
    return ":" + (body + bytes([checksum])).hex().upper()


def data_records(address, data, width=16):
    return [record(0x00, address + i, data[i:i + width]) for i in range(0, len(data), width)]


def image_text(chip, info, lower=False, line_end="\r\n"):
    _, name, size, date_at, time_at, info_at = chip
    lines = []
    # Some code at the start of the image, as a real image has.
    lines += data_records(0x0000, bytes(range(32)))
    lines += data_records(date_at, b"Jun 30 2022\0")
    lines += data_records(time_at, b"15:00:00\0")
    lines += data_records(info_at, info)
    # The last bytes of the image.
    lines += data_records(size - 16, bytes(range(0xF0, 0x100)))
    lines.append(":00000001FF")
    text = line_end.join(lines) + line_end
    return text.lower() if lower else text


def write(name, selector, text):
    with open(os.path.join(CORPUS, name), "wb") as f:
        f.write(bytes([selector]) + text.encode("ascii"))


def main():
    os.makedirs(CORPUS, exist_ok=True)
    for chip in CHIPS:
        selector, name = chip[0], chip[1]
        own = name + "," + DEVICE_TAIL
        variants = {
            "newer": (own + ",1.01").encode() + b"\0",
            "sameVersion": (own + ",1.00").encode() + b"\0",
            "otherModel": (name + ",01,KB,ZLV,KBD61,1.01").encode() + b"\0",
            # 50 bytes, no NUL: the whole block is the text.
            "fullBlock": (own + ",1.01" + "," + "x" * 50).encode()[:50],
        }
        for label, info in variants.items():
            write("%s-%s.hex" % (name, label), selector, image_text(chip, info))
        write("%s-lowerCaseLf.hex" % name, selector,
              image_text(chip, (own.lower() + ",1.0a").encode() + b"\0", lower=True, line_end="\n"))

    # Record types other than data and end of file, on the smallest chip.
    small = "\r\n".join([
        record(0x04, 0, b"\x00\x00"),
        *data_records(0x0000, bytes(range(16))),
        record(0x05, 0, b"\x00\x00\x01\x00"),
        ":00000001FF",
    ]) + "\r\n"
    write("extendedAndStart.hex", 2, small)


if __name__ == "__main__":
    main()
