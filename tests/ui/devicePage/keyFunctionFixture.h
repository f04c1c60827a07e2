/*
 * Builds profile and macro XML files on disk through an xmlInterface, so that key-function tests
 * start from known contents, and reads a file back as raw bytes for comparison. Each builder first
 * removes any file already at the path, creates a fresh one, and then adds entries one at a time.
 * The success of every call is folded into one flag, so a single failure fails the running test
 * while the remaining writes still run. Paths pass through QFile's name encoding, and that encoded
 * form is what both builders return.
 */
#pragma once

// Profile and macro files for the key-function pages' tests, written through
// the store as the program writes them.

#include "core/commonTypes.h"
#include "core/xmlInterface.h"
#include "tests/common/macroEventRecord.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

namespace keyFunctionFixture {

// Builds one press or release of a key as a macro event with the fixed type "key" and the label
// "K". This function takes delay before down but passes down before delay to macroEventRecord, so
// keep that order when editing either one.
inline macroEventInfo keyEvent(int usage, int delay, bool down, const QByteArray &mark)
{
    return macroEventRecord("key", usage, down, delay, "K", mark.constData());
}

// A profile file with the given profiles (index, name).
inline QByteArray makeProfileFile(xmlInterface &xml, const QString &path,
                                  const QList<QPair<QByteArray, QByteArray>> &profiles = {{"1", "Profile1"},
                                                                                           {"2", "Profile2"}})
{
    // The encoded name is returned, so callers can pass it straight to the store's C-string calls
    // and to fileBytes.
    const QByteArray file = QFile::encodeName(path);
    // Removing the file first makes the result independent of any file left behind by an earlier
    // run.
    QFile::remove(path);
    // Each addProfile call below sits to the left of &&, so it still runs after an earlier
    // failure; the flag ends false if any call failed.
    bool written = xml.createXmlFile(file.constData());
    for (const auto &p : profiles)
        written = xml.addProfile(file.constData(), p.first.constData(), p.second.constData(), "", "", 0) && written;
    if (!written)
        QTest::qFail("the profile file was not written", __FILE__, __LINE__);
    return file;
}

// A macro file; each macro (index, name) gets two events per usage listed.
inline QByteArray makeMacroFile(xmlInterface &xml, const QString &path,
                                const QList<QPair<QByteArray, QList<int>>> &macros)
{
    const QByteArray file = QFile::encodeName(path);
    QFile::remove(path);
    bool written = xml.createXmlFile(file.constData());
    for (const auto &m : macros) {
        // The macro's name is "Macro" followed by its index, so the index "3" gives "Macro3".
        written = xml.addMacro(file.constData(), m.first.constData(), ("Macro" + m.first).constData()) && written;
        QList<macroEventInfo> events;
        int mark = 0;
        for (int usage : m.second) {
            // A press and its release share a tag that counts from 1 within this macro. For
            // example, usages {4, 5} give 4 down and 4 up tagged "1", then 5 down and 5 up tagged
            // "2", each with a delay of 10.
            const QByteArray tag = QByteArray::number(++mark);
            events << keyEvent(usage, 10, true, tag) << keyEvent(usage, 10, false, tag);
        }
        written = xml.writeMacroItems(file.constData(), events, m.first.constData()) && written;
    }
    if (!written)
        QTest::qFail("the macro file was not written", __FILE__, __LINE__);
    return file;
}

// Returns the whole contents of a file given in encoded form. A missing or unreadable file yields
// empty bytes, which cannot be told apart from an empty file.
inline QByteArray fileBytes(const QByteArray &path)
{
    QFile f(QFile::decodeName(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace keyFunctionFixture
