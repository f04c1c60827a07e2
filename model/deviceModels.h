#pragma once

#include "core/commonTypes.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class DDeviceKeyboardLink;
class deviceModel;
class xmlInterface;

// deviceModels: the registry of the plugged devices' models, by HID path and
// by link. A model is made beside its device's link (add) and goes with it;
// noDevice() is the model the page shows when no device is. The store and the
// macro file given here are every model's. Made by the device page; GUI
// thread only.
class deviceModels : public QObject
{
    Q_OBJECT
public:
    explicit deviceModels(QObject *parent = nullptr);
    ~deviceModels() override;

    void setFiles(xmlInterface *store, const QByteArray &macroFile);

    // The model of the link's device, made now (the one it has when there is one).
    deviceModel *add(const hidStructInfo &info, DDeviceKeyboardLink *link);
    deviceModel *modelOf(const DDeviceKeyboardLink *link) const;
    QList<deviceModel *> models() const;
    // The model of no device: empty record, no link, no profile file.
    deviceModel *noDevice() const { return m_noDevice; }

signals:
    // A model is about to go with its link.
    void sigModelGone(deviceModel *model);
    // A model's texts for the user (deviceModel::sigNotice, sigNoticeAfterOthers).
    void sigNotice(QString text);
    void sigNoticeAfterOthers(QString text);

private:
    xmlInterface *m_store = nullptr;
    QByteArray m_macroFile;
    QMap<const DDeviceKeyboardLink *, deviceModel *> m_byLink;
    deviceModel *m_noDevice = nullptr;
};
