#pragma once

#include <QLayout>
#include <QWidget>

// How a list's row widgets leave when the list is emptied: deleted later
// either way, meanwhile hidden, taken off their parent at once, or left as
// they are.
enum class rowExit { Hide, Detach, Stay };

// Empties a list layout of its rows: every item but the last (the stretch
// that keeps the rows at the top) is taken out and deleted, its widget
// deleted later. GUI thread only.
inline void removeLayoutRows(QLayout *layout, rowExit exit)
{
    while (layout->count() > 1) {
        QLayoutItem *item = layout->takeAt(0);
        if (QWidget *w = item->widget()) {
            if (exit == rowExit::Hide)
                w->hide();
            else if (exit == rowExit::Detach)
                w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
}
