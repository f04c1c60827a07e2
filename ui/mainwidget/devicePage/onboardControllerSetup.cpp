// The on-board files' set-up when the on-board editor opens: made on first
// use, and completed when an earlier set-up did not finish (a full disk, a
// file set aside as damaged): the list holds at least one profile and every
// listed profile has its config in both layer files. Nothing is called done
// that was not saved; a set-up that fails is tried again at the next opening.

#include "ui/mainwidget/devicePage/onboardController.h"

#include "core/xmlInterface.h"
#include "device/MainHidInterFace.h"
#include "platform/log/logCategories.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <tinyxml.h>

#include <cstring>

bool onboardController::layerHasProfile(const QByteArray &file, int index) const
{
    const QByteArray key = QByteArray::number(index);
    const std::shared_ptr<TiXmlElement> config = xml()->findElementByValue(file.constData(), key.constData());
    return config && std::strcmp(config->Value(), "config") == 0;
}

bool onboardController::prepareOnboardFiles(QString *problem)
{
    const QString folder = QFileInfo(QFile::decodeName(m_onboardProFilePath)).absolutePath();
    auto fail = [&](const QString &what) {
        qCInfo(lcUi).noquote() << QStringLiteral("On-board set-up failed: %1 in %2").arg(what, folder);
        *problem = QCoreApplication::translate(
            "DDevicePage", "The on-board configs could not be set up: the files in %1 could not be written. "
                      "Free some space and open the on-board editor again")
                       .arg(QDir::toNativeSeparators(folder));
        return false;
    };
    QDir().mkpath(folder);
    // A missing file, or one without a document, is made anew; one that
    // holds a document keeps it.
    for (const QByteArray *file : {&m_onboardProFilePath, &m_onboardDefaultProFilePath, &m_onboardFN1ProFilePath}) {
        if (xml()->fileStatus(file->constData()) == xmlInterface::FileOk)
            continue;
        if (!xml()->createXmlFile(file->constData()))
            return fail(QStringLiteral("%1 not created").arg(QFile::decodeName(*file)));
    }

    const int layer = m_onboardLayerIndex;
    const int current = m_onboardProfileIndex;
    m_isOnboardFileReady = false;
    xmlIndexList listed;
    xml()->readMacroList(m_onboardProFilePath.constData(), &listed);
    if (listed.isEmpty()) {
        // First use: profile 1 with the QWERTY layout in its default layer.
        m_mapOnboardProfile.clear();
        if (!createOnboardProfile())
            return fail(QStringLiteral("first profile not created"));
        m_onboardLayerIndex = 0;
        if (!applyOnboardLayout(1)) {
            // Taken out again, so that the next opening sets it up anew.
            const int index = m_onboardProfileIndex;
            const bool unlisted =
                xml()->deleteElementByValue(m_onboardProFilePath.constData(), QByteArray::number(index).constData());
            if (!removeOnboardProfile(index) || !unlisted)
                qCInfo(lcUi).noquote() << QStringLiteral("On-board profile %1 not taken out again")
                            .arg(index);
            m_mapOnboardProfile.clear();
            m_onboardLayerIndex = layer;
            return fail(QStringLiteral("QWERTY layout not saved"));
        }
        m_onboardLayerIndex = layer;
        return true;
    }

    // A listed profile missing from a layer gets that layer's defaults (the
    // default layer with the QWERTY layout, as a new profile's).
    bool done = true;
    for (const auto &entry : qAsConst(listed)) {
        bool ok = false;
        const int index = entry.first.toInt(&ok);
        if (!ok)
            continue;
        for (int l = 0; l < 2 && done; ++l) {
            const QByteArray &file = l == 0 ? m_onboardDefaultProFilePath : m_onboardFN1ProFilePath;
            if (layerHasProfile(file, index))
                continue;
            qCInfo(lcUi).noquote() << QStringLiteral("On-board profile %1 missing from %2: set up anew")
                        .arg(index)
                        .arg(QFile::decodeName(file));
            done = addOnboardLayerDefaults(file, index);
            if (done && l == 0) {
                m_onboardLayerIndex = 0;
                m_onboardProfileIndex = index;
                done = applyOnboardLayout(1);
            }
        }
    }
    m_onboardLayerIndex = layer;
    m_onboardProfileIndex = current;
    return done || fail(QStringLiteral("a layer not completed"));
}
