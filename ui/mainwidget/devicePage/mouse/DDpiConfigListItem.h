#pragma once

#include "core/commonTypes.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

namespace Ui {
class DDpiConfigListItem;
}
class frameBackground;
class QLabel;

// One line of the mouse's DPI page: a DPI level of the current profile (the
// five ordinary levels and the sniper level 6) with its select check box and
// "in use" radio button (or the word "Sniper"), its colour square and its
// resolution, as one number or as X and Y. The row keeps the level's record,
// changes it when the page asks, and reports clicks and edits by signals; it
// never reads or writes the profile. Built by DmouseConfigView at each reload.
class DDpiConfigListItem : public QWidget
{
    Q_OBJECT
public:
    DDpiConfigListItem(int index, QWidget *parent = nullptr);
    ~DDpiConfigListItem() override;

    // Stores and shows the record; the row of `usingIndex` is the level in use.
    void setDpiItemInfo(const dpiItemInfo &info, int usingIndex);
    // The form's texts in the current language; the level's values stay.
    void retranslate();
    // The level being edited (selected look) or not.
    void setSelectedStyle(bool selected);
    // The row in the colours and font of the theme now in use.
    void applyTheme();
    // The level in use: radio checked, check box hidden.
    void setUsing(bool using_);
    // 1: X and Y apart; any other value: one value.
    void setConfigType(int type);
    void setDpiXY(int dpi);
    void setDpiX(int dpi);
    void setDpiY(int dpi);
    // The level's colour; emits sigDpiConfigHaveChanged unless silent.
    void setColor(const QColor &colour);
    void setSilent(bool on) { m_silent = on; }
    bool isSilent() const { return m_silent; }
    void emitItemClicked();
    void emitSetToMouse();
    void emitHaveChanged();

    dpiItemInfo getDpiItemInfo() const { return m_info; }
    int getIndex() const { return m_rowIndex; }
    int getConfigType() const { return m_configType; }
    int getDpiX() const { return m_info.dpiX; }
    int getDpiY() const { return m_info.dpiY; }
    QColor getColor() const { return m_colour; }
    bool isSelectedStyle() const { return m_selectedStyle; }

signals:
    void sigDpiConfigItemMouseClicked(int index);
    void sigDpiConfigSetToMouse();
    void sigDpiConfigHaveChanged();

private slots:
    void on_checkBox_Select_clicked();
    void on_radioButton_hasSet_clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showColourSquare();
    void showRowStyle();
    // The check box and radio button named for a screen reader.
    void nameControls();
    // Every label of the row, the sniper label last.
    QList<QLabel *> labels() const;
    static void showLabelColours(QLabel *label, const QColor &colour, const QFont &font);

    Ui::DDpiConfigListItem *ui;
    int m_rowIndex = 0;
    dpiItemInfo m_info;
    int m_configType = 0;
    QColor m_colour;
    bool m_silent = false;
    bool m_selectedStyle = false;
    bool m_styleChosen = false;   // setSelectedStyle was called
    const QString m_bgColour = QStringLiteral("0,0,0,1");
    QString m_hoverColour;
    QString m_selectedColour;
    QString m_textColour;
    QString m_checkedTextColour;
    QString m_fontFamily;
    bool m_hovered = false;   // the pointer is over the row's frame
    frameBackground *m_background = nullptr;   // the row's frame's painter (owned by the frame)
};
