#pragma once

#include <QWidget>

class QFrame;
class QHBoxLayout;

// Shows the picture of the selected keyboard model under the keyboard view:
// the file images/hidImages/Keyboard_<model>.png beside the executable,
// stretched over the frame inside 10-pixel margins (the same offset the
// keyboard view gives its keys). A missing picture leaves an empty frame.
class keyboardImagePage : public QWidget
{
    Q_OBJECT
public:
    explicit keyboardImagePage(QWidget *parent = nullptr);

    void setKeyboardImage(const QString &model);
    void setKeyboardImage(const QString &model, int keyCount);
    QString imagePath() const { return m_imagePath; }
    QFrame *frame() const { return m_frame; }

    static QString imagePathForModel(const QString &model);

private:
    QHBoxLayout *m_horizontalLayout = nullptr;
    QFrame *m_frame = nullptr;
    QHBoxLayout *m_horizontalLayout2 = nullptr;
    QString m_imagePath;
};
