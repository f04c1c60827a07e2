#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class ackedReportSequence;
class DDeviceKeyboardLink;
class xmlInterface;

// A profile switched to by a key or button of a device the page does not
// show, applied to that device at once from its own profile file: a mouse
// gets the profile's DPI levels (0x41), polling rate (0x46), zone lights
// (0x42) and then its buttons (0x47, each acknowledged, through a sequence of
// its own per mouse, beside the shown mouse's). The page's views and engines
// are not touched. Owned by the profile controller; GUI thread only.
class hiddenDeviceProfile : public QObject
{
    Q_OBJECT
public:
    explicit hiddenDeviceProfile(QObject *parent = nullptr);
    ~hiddenDeviceProfile() override;

    // The store and the macro file the mouse's macro buttons are read from.
    void setFiles(xmlInterface *xml, const QByteArray &macroFile);

    // Sends profile n of the link's file to its mouse. False (with `problem`
    // set for the user) when a report could not be queued; the buttons'
    // acknowledgements are awaited afterwards and a failure there is told
    // through sigNotice.
    bool applyToMouse(DDeviceKeyboardLink *link, int profileIndex, QString *problem);
    // A mouse's buttons are still being sent.
    bool isSendingButtons(DDeviceKeyboardLink *link) const;
    // The device is shown now: the page sends it its profile, nothing more goes from here.
    void stopSendingTo(DDeviceKeyboardLink *link);

signals:
    // A text for the page's toast.
    void sigNotice(QString text);

private:
    ackedReportSequence *sequenceFor(DDeviceKeyboardLink *link);

    xmlInterface *m_xml = nullptr;
    QByteArray m_macroFile;
    QMap<DDeviceKeyboardLink *, QPointer<ackedReportSequence>> m_buttonSequences;
};
