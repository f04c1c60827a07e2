/*
 * Shows the keyboard model's picture behind the keys. keyboardPictureFrame keeps the source image
 * and a pixmap scaled to its current size, rebuilding that pixmap only when the size or the
 * picture changes. keyboardImagePage builds the margin layout around the frame, maps a model name
 * to its file beside the executable, and scales its margins with the view scale.
 */
#include "ui/mainwidget/devicePage/keyboardView/keyboardImagePage.h"

#include "core/appPaths.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>

keyboardPictureFrame::keyboardPictureFrame(QWidget *parent)
    : QFrame(parent)
{
}

void keyboardPictureFrame::setPicture(const QImage &picture)
{
    m_picture = picture;
    // Clearing the cached pixmap makes the next paint scale the new picture.
    m_scaled = QPixmap();
    update();
}

void keyboardPictureFrame::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull() || width() <= 0 || height() <= 0)
        return;
    // The picture is rescaled only when the frame's size changes; an image already the frame's
    // size is used as it is.
    if (m_scaled.size() != size()) {
        m_scaled = QPixmap::fromImage(m_picture.size() == size()
                                          ? m_picture
                                          : m_picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_scaled);
}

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
    m_frame = new keyboardPictureFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Raised);
    m_horizontalLayout->addWidget(m_frame);
    m_horizontalLayout2 = new QHBoxLayout(m_frame);
    m_horizontalLayout2->setObjectName(QStringLiteral("horizontalLayout_2"));
}

void keyboardImagePage::setViewScale(qreal scale)
{
    // A margin of 10 at scale 1 becomes 15 at scale 1.5, keeping the picture in step with the
    // keys' offset.
    const int margin = qRound(10 * scale);
    m_horizontalLayout->setContentsMargins(margin, margin, margin, margin);
}

QString keyboardImagePage::imagePathForModel(const QString &model)
{
    return AppPaths::besideExecutable(QStringLiteral("images/hidImages/Keyboard_") + model + QStringLiteral(".png"));
}

void keyboardImagePage::setKeyboardImage(const QString &model)
{
    m_imagePath = imagePathForModel(model);
    // Drawn by the frame itself: a style sheet's border image would scale
    // the picture again at every paint of the keys over it.
    m_frame->setStyleSheet(QStringLiteral("QFrame#frame{border: 0px;}"));
    // A missing file yields a null image, which paintEvent then skips.
    m_frame->setPicture(QImage(m_imagePath));
    emit sigPictureChanged();
}

void keyboardImagePage::setKeyboardImage(const QString &model, int)
{
    // The key count is ignored; the picture depends only on the model.
    setKeyboardImage(model);
}
