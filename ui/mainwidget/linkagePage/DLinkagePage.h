#pragma once

#include <QWidget>

// The linkage page: a frame with a label; its page button stays hidden.
class DLinkagePage : public QWidget
{
    Q_OBJECT
public:
    explicit DLinkagePage(QWidget *parent = nullptr);
};
