#pragma once

#include "ui/mainwidget/ownerDrawnText.h"

#include <QRadioButton>

// A radio button whose caption breaks into lines at blanks when the button
// is narrower than the caption (the key-function pages sit in a narrow
// column, and translations are longer than the English captions). text()
// stays the whole caption; the height follows the width. It tells what it
// draws (ownerDrawnText): the caption as broken into lines and the rectangle
// the style draws it in.
class wrappingRadioButton : public QRadioButton, public ownerDrawnText
{
    Q_OBJECT
public:
    explicit wrappingRadioButton(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // The caption as drawn in a button of that width.
    QString wrappedText(int width) const;
    QVector<ownerDrawnText::item> drawnTexts() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Width the indicator and its spacing take before the caption.
    int indicatorSpace() const;
};
