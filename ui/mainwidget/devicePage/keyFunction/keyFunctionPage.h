#pragma once

#include "core/commonTypes.h"

#include "ui/mainwidget/devicePage/keyFunction/keyFunctionFrame.h"

#include <QMap>
#include <QString>
#include <QWidget>

class MainHidInterFace;
class QLabel;
class xmlInterface;

// What every key-function page offers the device page: it takes the key,
// the device, the store and the files, loads the key's binding into its
// form, checks what the user chose (with the text that says what is wrong)
// and saves it as the key's new binding, then tells the device page through
// the signals below. Each page derives from it and owns its form; the
// device page reaches the pages through this interface and the table of
// function kinds (keyFunctionKinds.h). GUI thread only.
class keyFunctionPage : public QWidget
{
    Q_OBJECT
public:
    explicit keyFunctionPage(QWidget *parent = nullptr);

    void setInterfaces(MainHidInterFace *hid, xmlInterface *xml);
    // Stores both; a page with an entry that captures keys also gives that
    // entry the keyboard focus.
    virtual void setInterfacesAndFocus(MainHidInterFace *hid, xmlInterface *xml) { setInterfaces(hid, xml); }
    virtual void setCurrentKey(int keyDec, QString keyCharacter);
    void setFilePaths(const char *macroPath, const char *profilePath);
    void setProfileIndex(int index);
    // 1: every choice is saved at once (the on-board editor); a page that
    // has a hidable OK/Cancel frame hides it then and shows it otherwise.
    void setApplyImmediately(int applyImmediately);
    // What the page's bindings are saved with (keyFunctionFrame::saver).
    void setBindingSaver(std::function<bool(int, const keyBindingSave::binding &)> saver)
    {
        m_frame.saver = std::move(saver);
    }
    // HID usage to key name, from the soft keyboard's layout (pages that
    // show key names; the others ignore it).
    virtual void setKeyNameMap(QMap<int, QString> map) { Q_UNUSED(map) }
    // 0 keyboard, 1 mouse (pages whose choices depend on it; the others ignore it).
    virtual void setDeviceType(deviceKind deviceType) { Q_UNUSED(deviceType) }

    // Shows the key's stored binding in the form.
    virtual void loadKeyFunction() = 0;
    // Whether OK has something to save now. When not, *error is the text the
    // user is shown, empty when there is nothing to say (no key selected, no
    // choice made yet).
    virtual bool validate(QString *error);
    // What OK does: validates, writes the binding and tells the device page
    // (sigShoudUpdateKeyboard then sigCustomKeyInfoSaveSuccessful, or
    // sigCustomKeyInfoSaveFailed).
    virtual void save();
    // Re-applies the form's texts after a language change.
    virtual void retranslate() = 0;
    virtual void applyTheme() = 0;

    // One key pressed on the computer's keyboard or the soft keyboard, for
    // the pages that capture keys; the others ignore it.
    virtual void inputKey(int usage) { Q_UNUSED(usage) }
    // The entry that captures keys lets go of the keyboard focus.
    virtual void releaseEntryFocus() {}

    int currentKeyCode() const { return m_frame.keyCode; }
    int profileIndex() const { return m_frame.profileIndex; }

signals:
    void sigShoudUpdateKeyboard(int keyDec);
    void sigClickedCancel();
    void sigCustomKeyInfoSaveSuccessful();
    // Nothing was saved: the message says why (empty: the profile file
    // could not be written).
    void sigCustomKeyInfoSaveFailed(QString message);

protected:
    // The binding OK writes once validate passed (operateType, repeat count,
    // play mode and Value).
    virtual storedBinding binding() const { return storedBinding(); }
    // Called after the binding was written, before the device page is told.
    virtual void bindingSaved() {}
    // What Cancel does: the device page goes back to the default page.
    virtual void cancel() { emit sigClickedCancel(); }
    // The frame setApplyImmediately hides (the page's OK and Cancel).
    void setHidableButtons(QWidget *frame) { m_hidableButtons = frame; }
    // Writes the binding for the page's key and emits the signals of the
    // outcome; true when it is in the file.
    bool saveAndReport(const storedBinding &binding);
    // The signals of a save attempt, in the order the device page expects:
    // the key's update and then the success, or only the failure (an empty
    // message: the device page names the profile file).
    void reportSave(bool saved);

    keyFunctionFrame m_frame;

private slots:
    void on_pushButton_OK_clicked() { save(); }
    void on_pushButton_Cancel_clicked() { cancel(); }

private:
    QWidget *m_hidableButtons = nullptr;
};

// A page that shows only the selected key's name under its title, with OK
// and Cancel (the default and the disable page).
class keyNamePage : public keyFunctionPage
{
    Q_OBJECT
public:
    explicit keyNamePage(QWidget *parent = nullptr) : keyFunctionPage(parent) {}

    // Stores the key and shows its name.
    void setCurrentKey(int keyDec, QString keyCharacter) override;
    // The page looks the same whatever the key's binding is.
    void loadKeyFunction() override {}
    void applyTheme() override;

protected:
    // The form's title, the key's name and the OK/Cancel frame; call once
    // the form is set up.
    void setNameWidgets(QLabel *title, QLabel *keyName, QWidget *buttons);

private:
    QLabel *m_title = nullptr;
    QLabel *m_keyName = nullptr;
    QWidget *m_buttons = nullptr;
};
