#pragma once

#include <QFont>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace Ui {
class DOnboardPage;
}

class ArrowWidget;
class QLabel;
class SoftKeyboardButCustom;

// The content of an on-board key's tip: the key's own legend, the kind of
// its on-board binding and the binding's caption, one label each.
class onboardKeyboardKeyTool : public QWidget
{
    Q_OBJECT
public:
    explicit onboardKeyboardKeyTool(QWidget *parent = nullptr);
    // Style of the top and bottom labels.
    void setLabelStyle(const QString &styleSheet);
    // Keys that cannot be remapped show "Cannot be remapped" as caption; a
    // caption 140 px wide or more is elided at the right.
    void setKeyTipInfo(const QString &model, int keyDec, const QString &caption, const QString &kind,
                       const QString &keyCharacter);
    QString nameText() const;
    QString kindText() const;
    QString captionText() const;

private:
    QLabel *m_name = nullptr;
    QLabel *m_kind = nullptr;
    QLabel *m_caption = nullptr;
};

// DOnboardPage: the keyboard view of the on-board editor. One button per key
// of the model's on-board layout, in layout order; the user picks the key
// whose on-board binding is edited. A left click selects a key (not the Fn
// key, nor the KBD05's Esc) and reports it, a right click is passed on for
// the key's menu, hovering shows a tip with the binding. The device page
// writes the bindings' captions on the keys and walks the key list when it
// downloads the key map. GUI thread only.
class DOnboardPage : public QWidget
{
    Q_OBJECT
public:
    explicit DOnboardPage(QWidget *parent = nullptr);
    ~DOnboardPage() override;

    // Stores the model, sizes the view by the model's width and builds the keys.
    void setModel(QString model);
    // As the device page of the mode switch calls it; the key count comes
    // from the layout itself.
    void setModel(QString model, int keyCount);
    void loadKeyboardInfo(QString model);
    // 1: every key's mapped code -1 and label empty; 0: every key shows its
    // own label again, keeping its mapped code.
    void resetKeyLabels(int mode);
    void clearSelectedKey();
    void applyThemeStyle();
    QList<SoftKeyboardButCustom *> getKeyButtonList();
    QMap<int, SoftKeyboardButCustom *> getKeyButtonMap();

    QString model() const { return m_model; }
    SoftKeyboardButCustom *selectedKey() const { return m_pSelectKey; }
    // The tip shown while the pointer is on a key (null otherwise).
    ArrowWidget *tipPopup() const;
    // The kind name of a mapped code ("Remap key", ..., "Default").
    static QString kindName(int mappedCode);

signals:
    void sigOnboardLayoutUIAlreadyLoad();
    void sigKeyboardClicked(int keyDec, QString keyCharacter);
    void sigKeyboardMouseRightKeyClicked(int keyDec, QString keyCharacter);

public slots:
    void onKeyButtonClicked();
    void onButtonMouseRightKeyClicked(int keyDec, QString keyCharacter);
    void onCustomButMouseEnter();
    void onCustomButMouseLeave();

protected:
    void changeEvent(QEvent *event) override;

private:
    void closeTip();

    Ui::DOnboardPage *ui;
    QFont m_keyFont;
    bool m_specialEnterKey = false;
    int m_specialEnterKeyShape = 0;
    QMap<int, QString> m_mapKeyLabel;
    QMap<int, SoftKeyboardButCustom *> m_mapKeyButton;
    QList<SoftKeyboardButCustom *> m_listKeyButton;
    SoftKeyboardButCustom *m_pSelectKey = nullptr;
    // Owned by the page: it dies with the page even while shown.
    QPointer<ArrowWidget> m_pTipArrow;
    QString m_model;
    QString m_accentColour;
    QString m_keyTextColour;
    QString m_keyBgColour;
    QString m_fontFamily;
};
