#pragma once

#include <QByteArray>
#include <QString>

class xmlInterface;

namespace keyBindingSave {

// A key's function in profile n of a file: what it is bound to.
struct binding
{
    int keyCode = -1;
    QString keyName;
    int operateType = 0;
    int repeatNum = 1;
    int mode = 1;
    QByteArray value;   // the Value attribute (UTF-8)
};

// The key's binding replaced by this one (the old item removed, the new one
// appended as the profile's last item), in one save. False unless the new
// binding is in the file on disk; the file then keeps what it held.
[[nodiscard]] bool write(xmlInterface *store, const QByteArray &file, int profileIndex, const binding &b);

} // namespace keyBindingSave
