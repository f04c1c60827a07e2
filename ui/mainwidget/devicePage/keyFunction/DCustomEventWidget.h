#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

namespace Ui {
class DCustomEventWidget;
}

class DCustomEventListItem;
class FlowLayout;
class xmlInterface;
struct keyFunctionInfo;

// The scrolled content of the custom-event list: the chips of one profile's
// bound keys in file order, laid out like words in a paragraph. The list
// page keeps one and refreshes it: the chips there are show the keys in
// turn, more are made or the surplus removed; GUI thread only.
class DCustomEventWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomEventWidget(QWidget *parent = nullptr);
    ~DCustomEventWidget() override;

    // One chip per bound key of the profile; sigCustomEventListIsEmpty when
    // the profile binds no key, no chip when the file does not exist. The
    // chips take the current theme's look and texts.
    void loadCustomEventItems(xmlInterface *xml, const char *profilePath, int profileIndex, QMap<int, QString> keyNames);
    // Where macro keys' macros are looked up (the user's macro file when empty).
    void setMacroFilePath(const QByteArray &path) { m_macroFilePath = path; }
    void addEventItem(const keyFunctionInfo &binding);
    void applyTheme();
    QList<DCustomEventListItem *> items() const { return m_items; }

signals:
    void sigCustomEventItemMouseClicked(int keyDec, QString keyCharacter);
    void sigCustomEventListIsEmpty();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showItem(DCustomEventListItem *item, const keyFunctionInfo &binding);
    // The widest description a chip may show: a line of the list.
    int descriptionRoom() const;

    Ui::DCustomEventWidget *ui;
    FlowLayout *m_flowLayout = nullptr;
    QMap<int, QString> m_keyNames;
    QString profileName;
    QString macroName;
    QString missingText;
    QByteArray m_macroFilePath;
    QFont m_font;
    QList<DCustomEventListItem *> m_items;
};
