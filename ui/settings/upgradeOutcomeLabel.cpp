/*
 * A hidden, word-wrapping plain-text label whose state (None, Waiting, Complete, Failed) sits in
 * m_outcome. Each show method sets the state, text and tooltip, recolours through applyTheme and
 * shows the label; clearOutcome returns it to None and hides it.
 */
#include "ui/settings/upgradeOutcomeLabel.h"

#include "core/DDataManager.h"

upgradeOutcomeLabel::upgradeOutcomeLabel(QWidget *parent)
    : QLabel(parent)
{
    // The object name matches the selector in applyTheme, so the rule applies to this label alone.
    setObjectName(QStringLiteral("label_Outcome"));
    setWordWrap(true);
    // Plain text, so a reason holding '<' or '&' shows as written.
    setTextFormat(Qt::PlainText);
    setAccessibleName(tr("Upgrade result"));
    hide();
    applyTheme();
}

void upgradeOutcomeLabel::applyTheme()
{
    const themeColorData t = DDataManager::getInstance()->getThemeColor();
    // Failure in a red that reads on the dark and the light backgrounds alike;
    // completion in the theme's accent.
    const QString colour = m_outcome == outcome::Failed ? QStringLiteral("rgb(214, 48, 49)")
                                                         : QStringLiteral("rgb(%1)").arg(t.TextCheckedColor);
    setStyleSheet(QStringLiteral("QLabel#label_Outcome { color: %1; font: bold 10pt \"%2\"; }").arg(colour, t.TextFont));
}

void upgradeOutcomeLabel::showWaiting(const QString &what)
{
    m_outcome = outcome::Waiting;
    setText(what);
    // A waiting line has no tooltip, while completion and failure copy their text into one.
    setToolTip(QString());
    applyTheme();
    show();
}

void upgradeOutcomeLabel::showComplete(const QString &versionNow)
{
    m_outcome = outcome::Complete;
    setText(versionNow.isEmpty() ? tr("Upgrade complete")
                                 : tr("Upgrade complete: the device now runs version %1").arg(versionNow));
    setToolTip(text());
    applyTheme();
    show();
}

void upgradeOutcomeLabel::showFailed(const QString &reason)
{
    m_outcome = outcome::Failed;
    setText(reason.isEmpty() ? tr("Upgrade failed") : tr("Upgrade failed: %1").arg(reason));
    setToolTip(text());
    applyTheme();
    show();
}

void upgradeOutcomeLabel::clearOutcome()
{
    m_outcome = outcome::None;
    clear();
    setToolTip(QString());
    hide();
}
