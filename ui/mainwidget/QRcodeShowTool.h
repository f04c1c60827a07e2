#pragma once

#include <QWidget>

class QFrame;

// The content of the home page's QR pop-ups: one 145 by 145 picture.
class QRcodeShowTool : public QWidget
{
public:
    explicit QRcodeShowTool(QWidget *parent = nullptr);

    // Shows the picture at `path` stretched over the whole frame.
    void setQRcodeImage(const QString &path);
    QFrame *imageFrame() const { return m_frame; }

private:
    QFrame *m_frame = nullptr;
};
