#pragma once

class QPoint;
class QString;

// What a page needs of a toast: show a text once more, show a new text at the
// toast's own place, or show it centred on a point.
class CbNoticeInterface
{
public:
    virtual ~CbNoticeInterface() = default;
    virtual void showNoticeAgain() = 0;
    virtual void showNotice(const QString &text) = 0;
    virtual void showNoticeAt(const QString &text, const QPoint &centre) = 0;
};
