/*
 * Lets the user pick a program file for the selected key and stores its absolute path, in UTF-8,
 * as a launch binding. loadKeyFunction shows the key's stored path, and the file dialog replaces
 * it. validate accepts only a path loaded or picked for the current key whose file still exists;
 * m_pickKeyCode ties the path to that key.
 */
#include "ui/mainwidget/devicePage/keyFunction/DKeyWithAppPage.h"
#include "ui_DKeyWithAppPage.h"

#include "core/DDataManager.h"
#include "platform/log/logCategories.h"
#include "ui/mainwidget/questionSeam.h"
#include "ui/mainwidget/textFitting.h"

#include <QDebug>

DKeyWithAppPage::DKeyWithAppPage(QWidget *parent)
    : keyFunctionPage(parent)
    , ui(new Ui::DKeyWithAppPage)
{
    ui->setupUi(this);
    ui->textEdit_appPath->setAcceptRichText(false);
    showPathExample();
    applyTheme();
}

// The example path wraps at its folders in the narrow column.
void DKeyWithAppPage::showPathExample()
{
    ui->textEdit_appPath->setPlaceholderText(textFitting::withPathBreaks(ui->textEdit_appPath->placeholderText()));
}

DKeyWithAppPage::~DKeyWithAppPage()
{
    delete ui;
}

void DKeyWithAppPage::retranslate()
{
    ui->retranslateUi(this);
    // The path breaks are added again to the translated placeholder.
    showPathExample();
}

void DKeyWithAppPage::applyTheme()
{
    const themeColorData t = DDataManager::getInstance()->getThemeColor();
    setStyleSheet(keyFunctionStyle::labelsAndEdits(t, t.DeviceRightBgColor)
                  + keyFunctionStyle::plainFrames({QStringLiteral("frame_12"), QStringLiteral("frame")}));
    ui->pushButton_selectAppPath->setStyleSheet(keyFunctionStyle::buttonFrame(t, 0));
    ui->frame->setStyleSheet(keyFunctionStyle::buttonFrame(t));
}

void DKeyWithAppPage::showPath(const QString &path)
{
    ui->textEdit_appPath->setPlainText(path);
}

void DKeyWithAppPage::loadKeyFunction()
{
    // Everything from an earlier key is dropped first, so a key without a launch binding leaves no
    // path to save.
    ui->textEdit_appPath->clear();
    m_strAppPath.clear();
    m_appFileInfo = QFileInfo();
    m_pickKeyCode = -1;
    const storedBinding binding = m_frame.readBinding();
    if (!binding.exists || binding.operateType != KEY_OPERATE_LAUNCH)
        return;
    m_strAppPath = QString::fromUtf8(binding.value);
    m_appFileInfo = QFileInfo(m_strAppPath);
    // The stored path counts as picked for this key.
    m_pickKeyCode = m_frame.keyCode;
    showPath(m_strAppPath);
}

void DKeyWithAppPage::on_pushButton_selectAppPath_clicked()
{
    qCDebug(lcUi) << "selectAppPath";
    const QString path = questionSeam::openProgramFileName(this, dialogCaption(), questionSeam::desktopFolder());
    const QFileInfo info(path);
    // A cancelled dialog, or a path that is not an existing file, keeps the earlier pick.
    if (path.isEmpty() || !info.exists() || !info.isFile())
        return;
    m_strAppPath = info.absoluteFilePath();
    m_appFileInfo = info;
    m_pickKeyCode = m_frame.keyCode;
    showPath(m_strAppPath);
}

bool DKeyWithAppPage::validate(QString *error)
{
    // A pick made while another key was selected is refused.
    if (!keyFunctionPage::validate(error) || m_pickKeyCode != m_frame.keyCode || m_strAppPath.isEmpty())
        return false;
    // refresh rereads the file's state, so a program removed since the pick is caught.
    m_appFileInfo.refresh();
    if (!m_appFileInfo.exists()) {
        if (error)
            *error = tr("The program no longer exists: %1").arg(m_strAppPath);
        return false;
    }
    return true;
}

storedBinding DKeyWithAppPage::binding() const
{
    storedBinding out;
    out.operateType = KEY_OPERATE_LAUNCH;
    out.value = m_strAppPath.toUtf8();
    return out;
}

