#pragma once

#include "core/commonTypes.h"

#include <QByteArray>

class xmlInterface;

namespace lightSave {

// One light setting of a zone (0 the keys or a mouse's ring, 1 the side light
// or the scroll wheel, 2 the logo) saved into profile n of a file as the
// effect in use, in one save: its item updated (added when the profile lacks
// it) and the zone's effect index. False when the file could not be written;
// it then keeps what it held.
[[nodiscard]] bool write(xmlInterface *store, const QByteArray &file, int profileIndex, int zone,
                         const colorInfoData &light);

} // namespace lightSave
