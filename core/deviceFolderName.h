#pragma once

#include <QString>

// A device's model name or serial number as one folder name of the profile
// path <user configuration>/<model>/<serial>/: the text unchanged, or an empty
// string when it cannot stand as one folder (empty, ".", "..", a path
// separator, a control character).
QString deviceFolderName(const QString &text);
