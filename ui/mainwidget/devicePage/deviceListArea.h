#pragma once

#include "ui/mainwidget/devicePage/areaTheme.h"

#include <QWidget>

#include <functional>

namespace Ui {
class deviceListArea;
}

struct themeColorData;

// deviceListArea: the device page's top row: the caption of the profile
// shown and the list of the plugged devices. The page places it in its top
// frame, above its panels; the device list controller fills the list, the page answers a
// press on the caption. GUI thread only.
class deviceListArea : public QWidget
{
    Q_OBJECT
public:
    explicit deviceListArea(QWidget *parent = nullptr);
    ~deviceListArea() override;

    Ui::deviceListArea *form() const { return ui; }
    // The texts again, in the language now set.
    void retranslate();
    // The row's own background is its frame's (see DDevicePage::changeAppTheme()).
    void applyTheme(const themeColorData &t, const QFont &captionFont, const areaTheme::Background &background);
    // The caption of the profile shown.
    void setProfileCaption(const QString &name);
    // The list of devices answers clicks, or not (while a device is busy).
    void setListEnabled(bool on);
    // What a left press on the caption does; true when it was answered (the
    // press then goes no further).
    void setCaptionPressHandler(std::function<bool()> handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Ui::deviceListArea *ui;
    std::function<bool()> m_captionPressed;
};
