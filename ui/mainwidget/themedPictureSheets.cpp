#include "ui/mainwidget/themedPictureSheets.h"

#include <QApplication>
#include <QWidget>

namespace themedPictureSheets {

void restyleThemedPictures()
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *w : widgets) {
        const QString sheet = w->styleSheet();
        if (sheet.contains(QLatin1String(":/images/")) && w->testAttribute(Qt::WA_WState_Polished))
            w->setStyleSheet(sheet);
    }
    // Owner-drawn icons are loaded as they are painted.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->update();
}

} // namespace themedPictureSheets
