#pragma once

#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <QWidget>

class QHBoxLayout;

// The frame the keyboard picture is drawn in: the picture stretched over the
// whole frame, scaled once per size and then only copied.
class keyboardPictureFrame : public QFrame
{
    Q_OBJECT
public:
    explicit keyboardPictureFrame(QWidget *parent = nullptr);
    void setPicture(const QImage &picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    QPixmap m_scaled;
};

// Shows the picture of the selected keyboard model under the keyboard view:
// the file images/hidImages/Keyboard_<model>.png beside the executable,
// stretched over the frame inside 10-pixel margins (the same offset the
// keyboard view gives its keys). A missing picture leaves an empty frame.
// The picture grows with the page.
class keyboardImagePage : public QWidget
{
    Q_OBJECT
public:
    explicit keyboardImagePage(QWidget *parent = nullptr);

    void setKeyboardImage(const QString &model);
    void setKeyboardImage(const QString &model, int keyCount);
    QString imagePath() const { return m_imagePath; }
    // The scale the picture is shown at: its margins grow with it (the
    // picture fills the frame inside them).
    void setViewScale(qreal scale);
    QFrame *frame() const { return m_frame; }

    static QString imagePathForModel(const QString &model);

signals:
    // The picture shown changed.
    void sigPictureChanged();

private:
    QHBoxLayout *m_horizontalLayout = nullptr;
    keyboardPictureFrame *m_frame = nullptr;
    QHBoxLayout *m_horizontalLayout2 = nullptr;
    QString m_imagePath;
};
