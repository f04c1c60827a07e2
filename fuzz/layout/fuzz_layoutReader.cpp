// libFuzzer target over the layout reader: each input is read as a keyboard,
// on-board or soft-keyboard description and as a mouse description, the way
// the views read the files shipped beside the program. Nothing may crash, and
// what the reader hands the views must hold together.

#include "core/layoutReader.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The views read a file with QFile::readAll: the bytes in a QByteArray.
    const QByteArray text(reinterpret_cast<const char *>(data), int(size));

    keyboardLayout keyboard;
    const bool keyboardRead = layoutReader::parseKeyboard(text, &keyboard);
    if (keyboard.rows.size() != 8 || keyboard.hasRow.size() != 8)
        std::abort();
    if (!keyboardRead && (keyboard.hasKeyboard || keyboard.hasSideLedRow || !keyboard.skipped.isEmpty()))
        std::abort(); // a text that does not parse leaves the result empty
    for (int n = 0; n < 8; ++n) {
        if (!keyboard.hasRow[n] && !keyboard.rows[n].isEmpty())
            std::abort();
        for (const keyLayoutInfo &key : keyboard.rows[n])
            if (!key.present && (key.PosX != -1 || key.Width != 0 || !key.Character.isEmpty()))
                std::abort(); // an entry that is not an object reads as the default key
    }

    mouseLayout mouse;
    const bool mouseRead = layoutReader::parseMouse(text, &mouse);
    if (mouseRead != keyboardRead)
        std::abort(); // one parser, one answer for the same text
    for (const mouseButtonLayoutInfo &button : mouse.buttons)
        if (::strnlen(button.Character, sizeof button.Character) >= sizeof button.Character)
            std::abort(); // the caption always ends inside its field
    return 0;
}
