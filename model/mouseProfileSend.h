#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class DDeviceKeyboardLink;
class mouseButtonSend;
class xmlInterface;

// mouseProfileSend: a profile of a mouse's own file sent to that mouse from
// its model, whether or not the page shows it: the profile's DPI levels
// (0x41), polling rate (0x46), zone lights (0x42) and then its buttons (0x47,
// each acknowledged, as a job of the mouse's button sender). The page's views
// and engines are not touched. One per mouse model, a child of it; GUI thread only.
class mouseProfileSend : public QObject
{
    Q_OBJECT
public:
    mouseProfileSend(DDeviceKeyboardLink *link, mouseButtonSend *buttons, const QString &deviceName,
                     QObject *parent = nullptr);
    ~mouseProfileSend() override;

    // What follows the buttons: nothing, or the mouse's profile reset (0x14)
    // and the pause the mouse takes to settle after it.
    enum ending { buttonsLast, thenReset };
    // Sends profile n of the file to the mouse. False (with `problem` set for
    // the user) when a report could not be queued; the buttons'
    // acknowledgements are awaited afterwards and a failure there is told
    // through sigNotice.
    [[nodiscard]] bool send(xmlInterface *xml, const QByteArray &file, const QByteArray &macroFile, int profileIndex,
              QString *problem, ending end = buttonsLast);
    // The pause after a reset (0x14) before the mouse takes the next report.
    static constexpr int resetSettleMs = 200;
    // The buttons sent from here are still on their way.
    bool isSendingButtons() const;
    // Nothing more goes from here (the page sends the profile now, or the mouse left).
    void stop(const QString &why);

signals:
    // A text for the user, naming the mouse.
    void sigNotice(QString text);

private:
    void onButtonsFinished(int result, const QString &reason, const QString &problem);

    QPointer<DDeviceKeyboardLink> m_link;
    QPointer<mouseButtonSend> m_buttons;
    QString m_name;
    // The button job running was started here.
    bool m_sending = false;
};
