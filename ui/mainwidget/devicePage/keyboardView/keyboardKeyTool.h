#pragma once

#include "core/commonTypes.h"

#include <QMap>
#include <QString>
#include <QWidget>

class QLabel;
class xmlInterface;

// The content of a key tip: the key's legend, the kind of function it has in
// the current profile and that function's value ("Remap key" / "A"). The
// keyboard view creates one each time the pointer enters a key and shows it
// inside an ArrowWidget; the binding is read through the XML store.
class keyboardKeyTool : public QWidget
{
    Q_OBJECT
public:
    explicit keyboardKeyTool(QWidget *parent = nullptr);

    void setProfileInfo(const QString &profilePath, const QString &secondText, xmlInterface *xml,
                        int profileIndex, const QMap<int, QString> &keyNameMap);
    void setTextStyle(const QString &style);
    // The macro file a macro key's macro is named from (by default the
    // user's).
    void setMacroFilePath(const QByteArray &path) { m_macroFilePath = path; }
    void setKeyInfo(const QString &model, int keyCode, const QString &legend);

    QString nameText() const;
    QString kindText() const;
    QString valueText() const;
    bool isElided() const { return m_elided; }

    // The modifier names of a combination value "m,k" followed by the name of
    // key k, joined with "+".
    static QString combinationText(const QString &value, const QMap<int, QString> &keyNameMap);

    // What a binding reads as on the tip: the kind of function ("Remap key")
    // and its value ("B"); a key without a function reads "Default" and its
    // own legend. A profile switch names the profile read from profilePath.
    struct bindingTexts
    {
        QString kind;
        QString value;
    };
    static bindingTexts describeBinding(const keyFunctionInfo &binding, const QString &legend,
                                        const QMap<int, QString> &keyNameMap, xmlInterface *xml,
                                        const QByteArray &profilePath);

private:
    QLabel *m_nameLabel = nullptr;
    QLabel *m_kindLabel = nullptr;
    QLabel *m_valueLabel = nullptr;
    QMap<int, QString> m_keyNameMap;
    bool m_elided = false;
    QByteArray m_secondText;
    QByteArray m_profilePath;
    QByteArray m_macroFilePath;
    xmlInterface *m_xml = nullptr;
    int m_profileIndex = 1;
};
