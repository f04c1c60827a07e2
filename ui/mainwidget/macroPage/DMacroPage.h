#pragma once

#include <QWidget>

class xmlInterface;

// The macro editor page.
class DMacroPage : public QWidget
{
    Q_OBJECT
public:
    explicit DMacroPage(QWidget *parent = nullptr);

    void setMacroFile(const char *macroPath, xmlInterface *xml);
    void setCurrentPageFlag(int current) { m_isCurrentPage = current != 0; }
    bool isCurrentPage() const { return m_isCurrentPage; }
    void loadKeyNameTables();
    void loadMacroList();
    bool isRecording() const { return m_recording; }
    // Starts a recording when none runs, stops and saves it when one runs.
    void toggleRecording();
    void retranslate();
    void applyTheme();

signals:
    void sigMacroListHaveChanged(QString strMacroIndex, QString strMacroName);
    void sigHookKeyboardRecviveStream(int dataFrom, int keyCode, int flag);
    void sigRecordingStopped();

public slots:
    void onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag);

private:
    QString m_macroPath;
    xmlInterface *m_xml = nullptr;
    bool m_isCurrentPage = false;
    bool m_recording = false;
};
