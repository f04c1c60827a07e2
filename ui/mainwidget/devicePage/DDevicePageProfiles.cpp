// The device page's defaults of a new mouse profile.

#include "DDevicePage.h"

#include "xmlInterface.h"

// ---- the mouse's defaults ------------------------------------------------------------

// The lights of the three zones, the six DPI levels, the level in use and
// the polling rate a new mouse profile starts with, saved together.
void DDevicePage::addMouseProfileDefaults(int profileIndex)
{
    const QByteArray key = QByteArray::number(profileIndex);
    const char *path = m_proFilePath.constData();
    xmlBatchScope batch(m_pXmlInterface, path);
    for (int zone = 0; zone < 3; ++zone)
        m_pXmlInterface->addLightItem(path, key.constData(), zone, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0);
    const int dpis[6][4] = {{800, 255, 0, 0},   {1500, 255, 255, 0}, {2200, 0, 255, 0},
                            {2900, 0, 255, 255}, {3600, 0, 0, 255},   {600, 128, 0, 255}};
    for (int i = 0; i < 6; ++i)
        m_pXmlInterface->addDpiItem(path, key.constData(), 1, i + 1, 0, dpis[i][0], dpis[i][0], dpis[i][1],
                                    dpis[i][2], dpis[i][3]);
    m_pXmlInterface->writeDpiUsingIndex(path, key.constData(), 3);
    m_pXmlInterface->writeFunctionFeature(path, key.constData(), 0, 2);
}
