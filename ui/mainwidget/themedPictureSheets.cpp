#include "ui/mainwidget/themedPictureSheets.h"

#include "ui/mainwidget/whenShown.h"

#include <QApplication>
#include <QWidget>

namespace themedPictureSheets {

void restyleThemedPictures()
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *w : widgets) {
        if (!w->testAttribute(Qt::WA_WState_Polished) || !w->styleSheet().contains(QLatin1String(":/images/")))
            continue;
        // What the user sees now; the rest (other pages, closed pop-ups) as
        // it is shown.
        whenShown::run(w, "pictures", [w] { w->setStyleSheet(w->styleSheet()); });
    }
    // Owner-drawn icons are loaded as they are painted.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->update();
}

} // namespace themedPictureSheets
