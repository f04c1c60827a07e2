#include "keyboardImagePage.h"

#include "appPaths.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>

keyboardImagePage::keyboardImagePage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("keyboardImagePage"));
    resize(588, 315);
    setStyleSheet(QStringLiteral("#keyboardImagePage{border: 1px solid rgb(255, 0, 0);}"
                                 "#frame{border: 1px solid rgb(255, 0, 0);}"));
    setWindowTitle(tr("Form"));
    m_horizontalLayout = new QHBoxLayout(this);
    m_horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_horizontalLayout->setSpacing(0);
    m_horizontalLayout->setContentsMargins(10, 10, 10, 10);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Raised);
    m_horizontalLayout->addWidget(m_frame);
    m_horizontalLayout2 = new QHBoxLayout(m_frame);
    m_horizontalLayout2->setObjectName(QStringLiteral("horizontalLayout_2"));
}

QString keyboardImagePage::imagePathForModel(const QString &model)
{
    return AppPaths::besideExecutable(QStringLiteral("images/hidImages/Keyboard_") + model + QStringLiteral(".png"));
}

void keyboardImagePage::setKeyboardImage(const QString &model)
{
    m_imagePath = imagePathForModel(model);
    m_frame->setStyleSheet(QStringLiteral("QFrame#frame{border-image: url(\"%1\");}").arg(m_imagePath));
}

void keyboardImagePage::setKeyboardImage(const QString &model, int)
{
    setKeyboardImage(model);
}
