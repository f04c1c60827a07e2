#!/usr/bin/env python3
"""Writes the seeds of the input-report target that press its profile's keys.

The target reads: byte 0 (bit 0 the mouse, bit 1 on-board mode, bit 2
profile 2), byte 1 the length of the first report, then reports of 64 bytes.
Each seed starts with the identity answer (model, then build date), as the
enumeration reads it, then presses and releases every bound key, multimedia
key or mouse button one after another, and some at once.

Run from anywhere: python3 fuzz/hid/makeSeeds.py
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")


def report(command, payload, length=None):
    body = bytes([0x01, command, 0, 0, 0, len(payload) if length is None else length]) + bytes(payload)
    return body + bytes(64 - len(body))


def text_report(command, text):
    return report(command, text.encode("latin-1"))


def key_report(modifiers, usages):
    return report(0x04, bytes([modifiers, 0]) + bytes(usages) + bytes(6 - len(usages)), 8)


def media_report(media, browser, tools):
    return report(0x06, bytes([media, browser, tools]), 3)


def mouse_report(buttons, wheel=0):
    payload = bytearray(6)
    payload[0] = buttons
    payload[5] = wheel & 0xFF
    return report(0x40, bytes(payload), 6)


def identity(model):
    return [text_report(0x0D, "M252,01,KB,ZLV,%s,V1.02" % model), text_report(0x0D, "Jun 30 2022,15:00:00")]


def seed(name, flags, reports):
    with open(os.path.join(CORPUS, name), "wb") as f:
        f.write(bytes([flags, 64]) + b"".join(reports))


def main():
    os.makedirs(CORPUS, exist_ok=True)
    keys = [4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22]
    keyboard = identity("KBD70")
    # The handshake reply that turns the Windows-key options on.
    keyboard.append(report(0x01, bytes([1, 1]), 2))
    for usage in keys:
        keyboard += [key_report(0, [usage]), key_report(0, [])]
    # Modifiers (left Ctrl, left GUI), with keys held across reports.
    keyboard += [key_report(0x01, []), key_report(0x09, [0x2B]), key_report(0x04, [0x3D, 5]), key_report(0, [])]
    keyboard += [key_report(0, [7]), key_report(0, []), key_report(0, [8, 9, 10]), key_report(0, [9])]
    for byte in range(3):
        for bit in range(8):
            bits = [0, 0, 0]
            bits[byte] = 1 << bit
            keyboard += [media_report(*bits), media_report(0, 0, 0)]
    seed("everyKey", 0, keyboard)
    seed("everyKeyProfile2", 4, keyboard)

    mouse = identity("MSE01")
    for bit in range(6):
        mouse += [mouse_report(1 << bit), mouse_report(0)]
    mouse += [mouse_report(0x03), mouse_report(0x23), mouse_report(0, 1), mouse_report(0, 0xFF), mouse_report(0)]
    mouse.append(report(0x47, bytes(8)))
    seed("everyButton", 1, mouse)
    seed("everyButtonProfile2", 5, mouse)


if __name__ == "__main__":
    main()
