#pragma once

#include <QByteArray>
#include <QHash>

#include <memory>

class xmlInterface;

// One key's function as the key-action executor reads it from the profile.
struct keyBinding
{
    int operateType = -1;   // keyOperateType; -1 none
    int repeatNum = 0;
    int mode = 0;
    QByteArray value;
};

// The key functions and the Windows-key options of one profile of a profile
// file, read at once. Never changed once built: the keyboard link builds a
// new one when the profile, the file or its content changes and swaps it in
// whole, so the thread that carries out key presses reads one consistent
// profile without waiting for the thread that edits it.
class keyBindingSnapshot
{
public:
    // Reads profile `profileIndex` of the file; with no store or no path
    // every key is unbound.
    static std::shared_ptr<const keyBindingSnapshot> read(xmlInterface *xml, const QByteArray &path,
                                                          int profileIndex);

    // The key's function as readKeyBinding reads it: operateType -1 for a
    // key without an entry (the first entry of a key code counts).
    keyBinding find(int code) const { return m_bindings.value(code); }
    bool hasProfile() const { return m_hasProfile; }
    QByteArray profilePath() const { return m_profilePath; }
    int profileIndex() const { return m_profileIndex; }
    // Feature switch 1..4 of the profile is "1" (a missing switch is off).
    bool feature(int n) const { return n >= 1 && n <= 4 && m_features[n - 1]; }
    int bindingCount() const { return m_bindings.size(); }

private:
    bool m_hasProfile = false;
    QByteArray m_profilePath;
    int m_profileIndex = 1;
    QHash<int, keyBinding> m_bindings;
    bool m_features[4] = {};
};
