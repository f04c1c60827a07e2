#pragma once

#include <QByteArray>
#include <QString>

class BasicColorArea;
class xmlInterface;

// The custom colour swatches of a swatch row as the profile keeps them: the
// lighting panel and the mouse's DPI page store their row through these, so
// that the row always shows what the profile holds. GUI thread only.
namespace swatchStore {

// Where the swatches live: the profile file (any length, local 8-bit
// encoding), its store and the profile's index as decimal text.
struct profileSlot
{
    QByteArray path;
    xmlInterface *xml = nullptr;
    QByteArray profileKey;
    bool isSet() const { return xml && !path.isEmpty(); }
};

// Empties the row's custom slots and fills them with the profile's colours.
void show(BasicColorArea *row, const profileSlot &where);
// Stores the colour in the slot, then shows it there; false, with the row
// left as the profile has it, when the slot is taken or unknown or the
// profile file could not take the colour.
[[nodiscard]] bool add(BasicColorArea *row, const profileSlot &where, int slot, int r, int g, int b);
// Removes the slot's colour from the profile (the row has taken its swatch
// away already); false, with the swatch shown again, when the profile file
// could not be written.
[[nodiscard]] bool remove(BasicColorArea *row, const profileSlot &where, int slot);
// The toast of a swatch the profile file could not take.
QString notSavedText();

} // namespace swatchStore
