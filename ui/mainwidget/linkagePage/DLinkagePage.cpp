#include "DLinkagePage.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

DLinkagePage::DLinkagePage(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame_Linkage"));
    auto *inner = new QVBoxLayout(frame);
    auto *label = new QLabel(frame);
    label->setObjectName(QStringLiteral("label_Linkage"));
    inner->addWidget(label);
    layout->addWidget(frame);
}
