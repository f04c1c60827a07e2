#pragma once

#include "core/commonTypes.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>

class TiXmlElement;

// (index, name) pairs of the profiles or macros of one file. Index texts are
// decimal ASCII; names are decoded from UTF-8. Each text holds at most 63 bytes.
typedef QList<QPair<QString, QString>> xmlIndexList;

// The XML store: the one place that reads and writes the program's XML files
// (profile files, on-board files, the macro file, exported profiles and macros,
// device lists and custom-light defaults). One object is created by the main
// window and shared by every page, engine and thread that needs a file.
//
// Every operation names its file by path (8-bit, local encoding). Parsed
// documents are kept in a cache keyed by path, a few at a time and up to a
// bound on their files' bytes (larger files are parsed for each use); a
// cached document is used only while the file on disk is the one that was
// parsed or last saved by this store (device, inode, size and change times),
// so edits by other programs are picked up. All operations are serialised by one mutex and may be called from
// any thread (the GUI thread and the macro playback threads do).
//
// Profiles, macros, on-board entries and bound macro copies are found by their
// `index` attribute. A file that cannot be parsed reads as empty and is never
// written over: writers log a line and leave it alone; createXmlFile moves it
// aside under a dated name before it writes the new file. fileStatus() tells
// an unreadable file from a missing or empty one.
//
// Saving goes through a new file in the same folder, written unbuffered and
// checked, then renamed over the old file: a save that fails at any byte (a
// full disk, a file-size limit, a folder in the way) leaves the old file as it
// was and writes a log line. Bytes that are not UTF-8 are saved as U+FFFD, and
// a document that would not parse again is never saved.
//
// Writers return true when they saved the file; false when they did not (the
// file is missing, unreadable or lacks the element they change, or the save
// failed).
//
// A batch may instead end with a save in the background (commitInBackground):
// the document is printed and checked at once, and the program's one writer
// thread replaces the file while the caller goes on; the caller hears later
// whether the file was written. Until then readers of the path are served
// the saved document, and a later save of the path lands after it. Pending
// writes are waited for by flushWrites, which runs when the application
// quits and when the store goes.
class xmlInterface;

// Writes to one file inside the scope are saved once, at its end (or at
// commit, which tells whether that save succeeded). Scopes of one path nest.
class xmlBatchScope
{
public:
    xmlBatchScope(xmlInterface *store, const char *path);
    ~xmlBatchScope();
    xmlBatchScope(const xmlBatchScope &) = delete;
    xmlBatchScope &operator=(const xmlBatchScope &) = delete;
    [[nodiscard]] bool commit();
    // Ends the scope like commit, with the file written on the writer
    // thread. False at once when the document cannot be saved (logged, as
    // commit); otherwise done(saved) is later posted to context's thread,
    // false when the write failed and the file kept its previous content.
    [[nodiscard]] bool commitInBackground(QObject *context, std::function<void(bool saved)> done);
    // The same, done also getting why the write failed (empty when saved).
    [[nodiscard]] bool commitInBackground(QObject *context, std::function<void(bool saved, const QString &error)> done);

private:
    xmlInterface *m_store;
    std::string m_path;
    bool m_result = false;
};

class xmlInterface : public QObject
{
    Q_OBJECT
public:
    xmlInterface();
    ~xmlInterface() override;

    // Where the store's log lines go; by default the program's log (or qWarning
    // when no GUI application runs). Pass nullptr for the default.
    typedef void (*LogHandler)(const QString &line);
    static void setLogHandler(LogHandler handler);

    // Forgets every cached document (the files stay as they are).
    void clearCache();

    // ---- Batched writes (see xmlBatchScope) ----
    // Between beginBatch and endBatch of a path, writers to that path change
    // only its cached document (and return true when they changed it), and
    // readers see those changes; the file is not read again meanwhile. The
    // end of the outermost batch saves the document once when a writer
    // changed it. endBatch is false when that save failed: the file keeps
    // its previous content and the batch's changes are dropped.
    void beginBatch(const char *path);
    [[nodiscard]] bool endBatch(const char *path);
    // endBatch with the save handed to the writer thread (see
    // xmlBatchScope::commitInBackground).
    [[nodiscard]] bool endBatchInBackground(const char *path, QObject *context, std::function<void(bool saved)> done);
    typedef std::function<void(bool saved, const QString &error)> WriteDone;
    [[nodiscard]] bool endBatchInBackground(const char *path, QObject *context, WriteDone done);
    // Returns once every save this store handed to the writer thread ended;
    // failures are logged and reported as they would be later.
    void flushWrites();

    // ---- A macro added away from the GUI thread ----
    // The file's document with one macro more (index, name, events after
    // the others), built, printed and checked on the calling thread, which
    // may be any: the store's lock is held only to copy the document. Null
    // when the file cannot take it (missing, unreadable, or the printed
    // document would not read back; logged).
    class macroDraft;
    std::shared_ptr<macroDraft> draftWithMacro(const char *path, const char *index, const char *name,
                                               const QList<macroEventInfo> &events);
    // Makes the draft's document the path's and hands its bytes to the
    // writer thread, as a batch's commitInBackground does: done(saved) is
    // later posted to context's thread. False, with nothing done, when the
    // file or the store's document of it changed since the draft was taken
    // (or a batch of the path is open): the caller writes the macro itself.
    [[nodiscard]] bool commitDraftInBackground(const char *path, const std::shared_ptr<macroDraft> &draft,
                                               QObject *context, std::function<void(bool saved)> done);

    // What a path holds, as the store sees it.
    enum FileStatus {
        FileOk,         // a document with a root element
        FileMissing,    // no regular file at the path
        FileEmpty,      // a file without any element (empty, or only a declaration or comments)
        FileUnreadable, // a file that cannot be opened or parsed: readers see nothing, writers leave it alone
        FileNotAFile,   // something else is at the path (a folder, a dangling link): read as missing, never written
    };
    FileStatus fileStatus(const char *path);
    // A file the program made but can no longer use is moved out of the way:
    // one that does not parse, one without any element (cut to 0 bytes, say),
    // or something that is not a file (a folder) standing at the path. It is
    // renamed "<name>-unreadable-<yyyyMMdd-hhmmss>.<suffix>" beside itself and
    // keptAs gets that path. False when nothing there is damaged (a missing
    // file, a sound one, one that merely cannot be opened now) or when it
    // could not be moved (error says why). The caller reports it
    // (DamagedFiles) and writes the defaults in its place.
    [[nodiscard]] bool setAsideIfDamaged(const char *path, QString *keptAs, QString *error = nullptr);

    // ---- The profile file as a whole ----
    // Writes a new document with an empty root `Parameters` profileIndex="1".
    // An unreadable file at the path is first renamed to
    // "<name>-unreadable-<yyyyMMdd-hhmmss>.<suffix>" (keptAs receives that path;
    // it is left empty when nothing was moved). False when nothing was written.
    [[nodiscard]] bool createXmlFile(const char *path);
    [[nodiscard]] bool createXmlFile(const char *path, QString *keptAs);
    int readProfileIndex(const char *path);
    [[nodiscard]] bool writeProfileIndex(const char *path, int index);
    // kind 1 (mouse) adds linkStatus="0" to light1 and light2.
    [[nodiscard]] bool addProfile(const char *path, const char *index, const char *name, const char *appName,
                    const char *appIco, int kind);
    // Profiles in byte order of their index text ("1", "10", "2").
    void readProfileList(const char *path, xmlIndexList *list);
    void readProfileList(const char *path, QMap<QString, QString> *map);
    void readProfileInfo(const char *path, const char *key, proFileInfo *info);
    [[nodiscard]] bool updateProfileInfo(const char *path, const char *key, const char *name, const char *appName,
                           const char *appIco);
    [[nodiscard]] bool updateProfileInfo(const char *path, const char *key, const char *oldName, const char *name,
                           const char *appName, const char *appIco);
    [[nodiscard]] bool deleteElementByValue(const char *path, const char *key);
    [[nodiscard]] bool deleteElementByValue(const char *path, const char *key, const char *unused);
    [[nodiscard]] bool renameElement(const char *path, const char *key, const char *newName);
    [[nodiscard]] bool renameElement(const char *path, const char *key, const char *oldName, const char *newName);
    // A copy of the keyed element, or null when the file or the element is missing.
    std::shared_ptr<TiXmlElement> findElementByValue(const char *path, const char *key);
    // Appends a copy of the source's profile to the target; with bump its index is key + 1.
    [[nodiscard]] bool exportProfile(const char *sourcePath, const char *targetPath, const char *key, bool bump);
    // Appends a copy under one more than the target's highest index (0 in an empty target).
    [[nodiscard]] bool importProfile(const char *targetPath, const char *sourcePath, const char *key);
    [[nodiscard]] bool importProfile(const char *targetPath, const char *sourcePath, const char *key, const char *name);
    [[nodiscard]] bool copyProfileWithIndex(const char *targetPath, int index, const char *sourcePath, const char *key);
    [[nodiscard]] bool copyProfileWithIndex(const char *targetPath, int index, const char *sourcePath, const char *key,
                              const char *name);

    // ---- Key bindings and bound macro copies ----
    [[nodiscard]] bool addKeyBinding(const char *path, const char *key, const char *keyCode, const char *keyChar,
                       const char *operateType, const char *repeatNum, const char *mode, const char *value);
    [[nodiscard]] bool deleteKeyBinding(const char *path, const char *key, const char *keyCode);
    void readKeyBinding(const char *path, const char *key, const char *keyCode, keyFunctionInfo *info);
    // Every binding of the profile in file order, each text read and cut as
    // readKeyBinding reads it into a record preset with "-1" (keyChar left out).
    struct keyBindingText
    {
        QByteArray keyCode;
        QByteArray operateType;
        QByteArray repeatNum;
        QByteArray mode;
        QByteArray value;
    };
    void readKeyBindings(const char *path, const char *key, QList<keyBindingText> *bindings);
    void readBoundKeyCodes(const char *path, const char *key, QStringList *keyCodes);
    bool hasKeyBinding(const char *path, const char *key, const char *keyCode);
    // Items with operateType "1" whose Value equals the macro number; -1 without profile.
    int countMacroBindings(const char *path, const char *key, const char *macroNumber);
    int countMacroBindings(const char *path, const char *key, const char *type, const char *macroNumber);
    [[nodiscard]] bool writeBindMacro(const char *path, const char *key, const QList<macroEventInfo> &events,
                        const char *macroNumber, const char *macroName);
    [[nodiscard]] bool deleteBindMacro(const char *path, const char *key, const char *macroKey);
    [[nodiscard]] bool deleteBindMacro(const char *path, const char *key, const char *macroKey, const char *name);
    void readBindMacroItems(const char *path, const char *key, const char *macroKey,
                            QList<macroEventInfo> *events);
    void readBindMacroItems(const char *path, const char *key, const char *macroKey, const char *name,
                            QList<macroEventInfo> *events);

    // ---- Light settings (zone 0..2 selects light0..light2) ----
    [[nodiscard]] bool addLightItem(const char *path, const char *key, const colorInfoData &data);
    [[nodiscard]] bool addLightItem(const char *path, const char *key, int ledKeyboardOrSide, int ledType, int ledBrightness,
                      int ledSpeed, int ledModeR, int ledModeG, int ledModeB, int ledBgR, int ledBgG, int ledBgB,
                      int ledDirection, int ledModeType, int ledOpenOrClose, int ledUpdate);
    [[nodiscard]] bool readLightItem(const char *path, const char *key, int zone, int effect, colorInfoData *data);
    [[nodiscard]] bool updateLightItem(const char *path, const char *key, int zone, int effect, const colorInfoData &data);
    [[nodiscard]] bool updateLightItem(const char *path, const char *key, int zone, int effect, int ledKeyboardOrSide,
                         int ledType, int ledBrightness, int ledSpeed, int ledModeR, int ledModeG, int ledModeB,
                         int ledBgR, int ledBgG, int ledBgB, int ledDirection, int ledModeType,
                         int ledOpenOrClose, int ledUpdate);
    bool hasLightItem(const char *path, const char *key, int zone, int effect);
    [[nodiscard]] bool writeLightItemOpenOrClose(const char *path, const char *key, int zone, int effect, int value);
    // 0 lights on, 1 lights off.
    int readLightOpenOrClose(const char *path, const char *key);
    [[nodiscard]] bool writeLightOpenOrClose(const char *path, const char *key, int value);
    int readSynchronizeStatus(const char *path, const char *key);
    [[nodiscard]] bool writeSynchronizeStatus(const char *path, const char *key, int value);
    int readLightUsingIndex(const char *path, const char *key, int zone);
    [[nodiscard]] bool writeLightUsingIndex(const char *path, const char *key, int zone, int value);
    int readLightLinkStatus(const char *path, const char *key, int zone);
    [[nodiscard]] bool writeLightLinkStatus(const char *path, const char *key, int zone, int value);

    // ---- Colour swatches ----
    [[nodiscard]] bool addCustomColor(const char *path, const char *key, const customColorInfo &info);
    [[nodiscard]] bool addCustomColor(const char *path, const char *key, int index, int actionStatus, int colorR, int colorG,
                        int colorB, int transparentNum);
    void readCustomColors(const char *path, const char *key, QList<customColorInfo> *list);
    [[nodiscard]] bool deleteCustomColor(const char *path, const char *key, const char *index);

    // ---- Custom lights ----
    [[nodiscard]] bool addCustomLight(const char *path, const char *profileIndex, const char *index, const char *name,
                        const char *isUsing, int usingFlagIndex);
    [[nodiscard]] bool addCustomLightItem(const char *path, const char *profileIndex, const char *customIndex,
                            const customLightKeyInfo &item);
    // Appends all keys with one save.
    [[nodiscard]] bool addCustomLightItems(const char *path, const char *profileIndex, const char *customIndex,
                             const QList<customLightKeyInfo> &items);
    // Replaces the keys of one custom light with one save.
    [[nodiscard]] bool replaceCustomLightItems(const char *path, const char *profileIndex, const char *customIndex,
                                 const QList<customLightKeyInfo> &items);
    void readCustomLightList(const char *path, const char *profileIndex, QList<customLightInfo> *list);
    void readCustomLightItems(const char *path, const char *profileIndex, const char *customIndex,
                              QList<customLightKeyInfo> *list);
    [[nodiscard]] bool renameCustomLight(const char *path, const char *profileIndex, const char *customIndex, const char *name);
    [[nodiscard]] bool setCustomLightUsing(const char *path, const char *profileIndex, const char *customIndex,
                             const char *isUsing, int usingFlagIndex);
    int findUsingCustomLight(const char *path, const char *profileIndex);
    [[nodiscard]] bool clearCustomLightItems(const char *path, const char *profileIndex, const char *customIndex);

    // ---- DPI levels ----
    [[nodiscard]] bool writeDpiUsingIndex(const char *path, const char *key, int value);
    [[nodiscard]] bool setDpiUsingIndex(const char *path, const char *key, int value);
    int readDpiUsingIndex(const char *path, const char *key);
    [[nodiscard]] bool addDpiItem(const char *path, const char *key, const dpiItemInfo &item);
    [[nodiscard]] bool addDpiItem(const char *path, const char *key, int selectStatus, int index, int isXY, int dpiX, int dpiY,
                    int dpiColorR, int dpiColorG, int dpiColorB);
    void readDpiItems(const char *path, const char *key, QList<dpiItemInfo> *list);
    [[nodiscard]] bool updateDpiItem(const char *path, const char *key, int level, const dpiItemInfo &item);
    [[nodiscard]] bool updateDpiItem(const char *path, const char *key, int level, int selectStatus, int index, int isXY,
                       int dpiX, int dpiY, int dpiColorR, int dpiColorG, int dpiColorB);

    // ---- Feature switches ----
    [[nodiscard]] bool writeFunctionSetting(const char *path, const char *key, const char *feature1, const char *feature2,
                              const char *feature3, const char *feature4);
    void readFunctionSetting(const char *path, const char *key, functionSettingInfo *info);
    int readFunctionFeature(const char *path, const char *key, int n);
    [[nodiscard]] bool writeFunctionFeature(const char *path, const char *key, int n, int value);

    // ---- The macro file ----
    [[nodiscard]] bool addMacro(const char *path, const char *index, const char *name);
    // Macros in ascending numeric order of their index.
    void readMacroList(const char *path, xmlIndexList *list);
    xmlIndexList readMacroList(const char *path);
    void readMacroInfo(const char *path, const char *key, macroNameInfo *info);
    [[nodiscard]] bool writeMacroItems(const char *path, const QList<macroEventInfo> &events, const char *key);
    [[nodiscard]] bool writeMacroItems(const char *path, const char *key, const QList<macroEventInfo> &events);
    void readMacroItems(const char *path, const char *key, QList<macroEventInfo> *events);
    void readMacroItems(const char *path, const char *key, const char *name, QList<macroEventInfo> *events);
    QList<macroEventInfo> readMacroItems(const char *path, const char *key);
    // Removes both events of the press whose `mark` equals the mark; an empty mark removes nothing.
    [[nodiscard]] bool deleteMacroItemsByMark(const char *path, const char *key, const char *mark);
    // Changes delay, type, keyCode and codeName of the first (or second) event with the mark.
    [[nodiscard]] bool modifyMacroItem(const char *path, const char *key, const char *mark, bool secondHalf,
                         const macroEventInfo &event);
    // direction 1 up, 0 down.
    [[nodiscard]] bool moveMacroItem(const char *path, const char *key, const char *mark, int direction, bool secondHalf);

    // ---- Device lists and custom-light defaults (read only) ----
    void readHidList(const char *path, QList<hidListInfo> *list);
    void readHidListSupport(const char *path, QList<hidSupportInfo> *list);
    void readDefaultCustomLightItems(const char *path, const char *index, QList<customLightKeyInfo> *list);

signals:
    // A save of the file at the path ran (on the saving thread, after the
    // store's lock was let go): its content may have changed, or a save that
    // failed may have dropped changes readers saw inside a batch. A save in
    // the background is announced when it is handed over (readers see its
    // content from then on) and again if its write fails.
    void sigFileSaved(const QByteArray &path);
    // A save handed to the writer thread ended; ok is false when the file
    // kept its previous content.
    void sigFileWritten(const QByteArray &path, bool ok);

private:
    // Takes in the outcome of the background writes and announces it
    // (posted by the writer thread, and run by flushWrites).
    void takeWriteResults();

    struct Private;
    class storeLock;
    std::unique_ptr<Private> d;
};
