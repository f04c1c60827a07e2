/*
 * Puts one fixed 145 by 145 frame in a margin-free row and shows a picture on it through a style
 * sheet's border image.
 */
#include "ui/mainwidget/QRcodeShowTool.h"

#include <QFrame>
#include <QHBoxLayout>

QRcodeShowTool::QRcodeShowTool(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setFixedSize(145, 145);
    layout->addWidget(m_frame);
}

void QRcodeShowTool::setQRcodeImage(const QString &path)
{
    m_frame->setStyleSheet(QStringLiteral("border-image: url(%1);").arg(path));
}
