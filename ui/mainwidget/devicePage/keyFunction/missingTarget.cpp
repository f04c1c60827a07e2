/*
 * Helpers for the notice that a key's target is gone: a hidden, themed label placed in a page's
 * layout and shown only with non-empty text, and lookups that read a macro or profile list from
 * the store and search it for an entry number.
 */
#include "ui/mainwidget/devicePage/keyFunction/missingTarget.h"

#include "core/DDataManager.h"
#include "core/xmlInterface.h"

#include <QBoxLayout>
#include <QLabel>

namespace missingTarget {

QLabel *addLabel(QBoxLayout *layout, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("label_MissingTarget"));
    label->setWordWrap(true);
    // The theme's colour and font are read once, when the label is made.
    const themeColorData t = DDataManager::getInstance()->getThemeColor();
    label->setStyleSheet(QStringLiteral("QLabel#label_MissingTarget{color: rgb(%1); font: bold 10pt \"%2\";}")
                             .arg(t.TextCheckedColor, t.TextFont));
    label->hide();
    layout->addWidget(label);
    return label;
}

void show(QLabel *label, const QString &text)
{
    label->setText(text);
    // An empty text hides the label, so show(label, QString()) clears the notice.
    label->setVisible(!text.isEmpty());
}

namespace {

bool listHas(const xmlIndexList &list, int number)
{
    for (const auto &entry : list)
        if (entry.first.toInt() == number)
            return true;
    return false;
}

} // namespace

bool hasMacro(xmlInterface *xml, const QByteArray &macroFile, int number)
{
    xmlIndexList macros;
    // With no store or an empty file name nothing is read, so the number counts as absent and the
    // result is false.
    if (xml && !macroFile.isEmpty())
        xml->readMacroList(macroFile.constData(), &macros);
    return listHas(macros, number);
}

bool hasProfile(xmlInterface *xml, const QByteArray &profileFile, int number)
{
    xmlIndexList profiles;
    if (xml && !profileFile.isEmpty())
        xml->readProfileList(profileFile.constData(), &profiles);
    return listHas(profiles, number);
}

} // namespace missingTarget
