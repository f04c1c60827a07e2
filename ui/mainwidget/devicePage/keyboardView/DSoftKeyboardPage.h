#pragma once

#include "core/layoutReader.h"

#include <QFont>
#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class QFrame;
class QHBoxLayout;
class SoftKeyboardButCustom;

// A generic US keyboard drawn with buttons, on which the device page picks a
// key by clicking it (the key to remap to, or the keys of a combination).
// Built from "softKeyInfoNormalUS.config"; it marks the keys picked while a
// combination entry has focus, reports every click and supplies the
// key-code-to-name map the key tips use.
class DSoftKeyboardPage : public QWidget
{
    Q_OBJECT
public:
    explicit DSoftKeyboardPage(QWidget *parent = nullptr);

    void loadKeyboardInfo();
    void setOperateIndex(int index);
    void setKeyFocusStatus(bool focus);
    void resetAllKeyStatus();
    void resetKeyStatusToDefault(int keyCode);
    void applyThemeStyle();
    QMap<int, QString> getKeyNameMap() const { return m_nameMap; }
    QMap<int, QString> getKeyCaptionMap() const { return m_nameMap; }
    void setHidName(const QString &name) { m_hidName = name; }

    // The keys, made now if they were not yet (they are made when the page
    // is first shown).
    QMap<int, SoftKeyboardButCustom *> keyMap()
    {
        ensureKeys();
        return m_keyMap;
    }
    QList<SoftKeyboardButCustom *> pressedKeys() const { return m_pressedKeys; }
    int modifierCount() const { return m_modifierCount; }
    QFont iconFont() const { return m_iconFont; }

    // Builds the keys from a layout text; false when it does not parse.
    bool buildKeys(const QByteArray &text);

signals:
    void sigSoftKeyboardClicked(int keyDec, QString keyCharacter);
    void sigSoftKeyboardAlreadyLoad();

public slots:
    void onKeyButtonClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void keyClicked(SoftKeyboardButCustom *key);
    void ensureKeys();
    QString legendOf(const keyLayoutInfo &entry) const;

    QHBoxLayout *m_horizontalLayout = nullptr;
    QFrame *m_frameBg = nullptr;
    QHBoxLayout *m_horizontalLayout2 = nullptr;
    QFont m_iconFont;
    int m_operateIndex = -1;
    bool m_focusStatus = false;
    QMap<int, QString> m_nameMap;
    QList<SoftKeyboardButCustom *> m_pressedKeys;
    int m_modifierCount = 0;
    QMap<int, SoftKeyboardButCustom *> m_keyMap;
    // The layout's keys still to be made, in file order (empty: none).
    QList<keyLayoutInfo> m_pendingKeys;
    QString m_accentColour = QStringLiteral("255,49,53");
    QString m_keyTextColour = QStringLiteral("30,30,30");
    QString m_keyColour = QStringLiteral("75,75,75");
    QString m_hidName;
};
