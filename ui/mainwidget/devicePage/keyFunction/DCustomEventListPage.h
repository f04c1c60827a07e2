#pragma once

#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace Ui {
class DCustomEventListPage;
}

class DCustomEventWidget;
class xmlInterface;

// The "Custom List" panel of the device page: a chip for every key of the
// current PC profile that has a function, in file order, or "No custom
// features added" when there is none. A chip press selects that key as a
// click on the on-screen key would. It only reads the profile. Created once
// by the device page on page_CustomList; GUI thread only.
class DCustomEventListPage : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomEventListPage(QWidget *parent = nullptr);
    ~DCustomEventListPage() override;

    // Rebuilds the chips from the profile (nothing without a store or a path).
    void rebuildList(xmlInterface *xml, const char *profilePath, int profileIndex, QMap<int, QString> keyNames);
    // The macro file the chips of macro keys look their macro up in (the
    // user's macro file when none is set).
    void setMacroFilePath(const QByteArray &path) { m_macroFilePath = path; }
    void retranslate();
    void applyTheme();

    // The chips shown now (null before the first refresh).
    DCustomEventWidget *currentWidget() const;
    bool isEmptyTipShown() const;

signals:
    void sigCustomEventItemMouseClicked(int keyDec, QString keyCharacter);

public slots:
    void onCustomEventListIsEmpty();

private:
    Ui::DCustomEventListPage *ui;
    QPointer<DCustomEventWidget> m_pCustomEventWidget;
    QByteArray m_macroFilePath;
};
