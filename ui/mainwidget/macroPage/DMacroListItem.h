#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>

class ArrowWidget;
class xmlInterface;
struct themeColorData;
namespace Ui {
class DMacroListItem;
}

// One line of the macro editor's list of macros: the macro's name and an
// operate button whose pop-up menu offers Export, Delete and Modify Name. A
// press selects the macro; a double-click or Modify Name turns the line into
// a name editor with Save and Cancel. The row renames its macro in the macro
// file itself and then tells the page; export and delete are only reported.
// Its colours come from the style sheet the page sets once on the list
// (macroListStyleSheet), the selected look through its property `selected`.
class DMacroListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DMacroListItem(QWidget *parent = nullptr);
    ~DMacroListItem() override;

    // The macro file and the shared store the rename writes through.
    void setMacroFile(const char *path, xmlInterface *store);
    // Stores index and name; the row shows the name.
    void setMacroInfo(QString index, QString name);
    // The selected look (fixed background) or the normal one (background on hover).
    void setSelected(bool on);
    bool isSelected() const;
    // Back to the name, the editor and the pop-up closed.
    void closeEditor();

    QString macroIndex() const { return m_index; }
    QString macroName() const { return m_name; }
    // The pop-up of the latest press of the operate button (null before).
    ArrowWidget *popup() const;

    // Bytes a macro name keeps: the store reads names back as at most 63 bytes.
    static constexpr int kMacroNameMaxBytes = 63;
    // The rows' style sheet for a theme, set once on the widget holding them.
    static QString macroListStyleSheet(const themeColorData &theme);

signals:
    void sigMacroItemMouseClicked(QString strMacroIndex, QString strMacroName);
    void sigModifyMacroItemNameIsEmpty();
    void sigModifyMacroItemNameSuccess();
    void sigExportMacroChildList(QString strMacroIndex, QString strMacroName);
    void sigDeleteMacro(QString strMacroIndex, QString strMacroName);
    // The new name could not be written into the macro file; the row keeps
    // the old one.
    void sigModifyMacroItemNameFailed();

public slots:
    void onCloseMenuWidow();
    void onMacroExport();
    void onMacroDelete();
    void onMacroModifyNanme();

private slots:
    void on_pushButton_MacroOperate_clicked();
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    Ui::DMacroListItem *ui;
    QByteArray m_macroFilePath;
    xmlInterface *m_store = nullptr;
    QString m_name;
    QString m_index = QStringLiteral("-1");
    QPointer<ArrowWidget> m_popup;
};
