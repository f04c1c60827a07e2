#pragma once

#include "core/commonTypes.h"
#include "core/layoutReader.h"
#include "ui/mainwidget/devicePage/keyboardView/keyCapCanvas.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QSet>
#include <QVector>
#include <QString>
#include <QWidget>

#include <vector>

class ArrowWidget;
class QFrame;
class QHBoxLayout;
class QPainter;
class QVBoxLayout;
class buildUpColorShowArea;
class dragShowArea;
class keyboardButCustom;
class sideLightButtonCustom;
class xmlInterface;
class keyboardPage;

// The on-screen picture of the selected keyboard model: a transparent widget
// laid over the model's picture (keyboardImagePage) that holds one
// keyboardButCustom per place of the 6 by 22 key matrix, the side-light LED
// dots, a rubber band for selecting keys and a hidden gradient preview. Built
// from the model's layout description. The device page creates one per
// selected keyboard, switches its modes (key assignment, lighting preview,
// custom-colour editing) and listens to its signals.
//
// The page draws every key's cap itself, in one paint, and only the keys
// whose look changed since it last drew them (the keys are its children for
// clicks, hover and tooltips but draw nothing themselves).
class keyboardPage : public QWidget, public keyCapHost
{
    Q_OBJECT
public:
    static const int kRows = 6;
    static const int kColumns = 22;

    explicit keyboardPage(QWidget *parent = nullptr);
    keyboardPage(int kind, QWidget *parent);
    ~keyboardPage() override;

    void setModel(const QString &model);
    void setModel(const QString &model, int keyCount);
    QString model() const { return m_model; }
    void applyThemeStyle();
    void setProfileInfo(const QString &profilePath, const QString &secondText, xmlInterface *xml);
    void setProfileIndex(int index);
    // The profile whose key functions the key tips show.
    int profileIndex() const { return m_profileIndex; }
    void setKeyNameMap(const QMap<int, QString> &map);
    void setSoftKeyButtonMap(const QMap<int, QString> &map) { setKeyNameMap(map); }
    // Names the keys for screen readers after their legends and their
    // functions in the current profile, once control returns to the event
    // loop; the device page calls it when it changes a key's function.
    void updateKeyNames();
    void setLightEditMode(bool on);
    void setDragSelectEnabled(bool on);
    void setKeyStatusDisplay(bool selected, bool show);
    void clearCurrentKey();
    void hideKeyTips();
    void setSideLightVisible(bool show);
    void clearDragSelection();
    // Paints the selected keys in the custom set being edited (alpha 180);
    // false, painting nothing, while no key is selected.
    bool setSelectedKeysColor(int red, int green, int blue);
    void updateColorBuildUp(const QList<double> &positions, const QList<QColor> &colors);

    QList<keyboardButCustom *> getSelectedKeys() const { return m_selection; }
    QList<keyboardButCustom *> getSelectedKeyList() const { return m_selection; }
    QList<sideLightButtonCustom *> getSideLightButtons() const { return m_sideLeds; }
    QList<sideLightButtonCustom *> getSideLightButtonList() const { return m_sideLeds; }
    QMap<int, keyboardButCustom *> getKeyButtonMap() const { return m_keyMap; }
    // Each key code's place in the lighting matrix, as the layout puts it.
    QMap<int, keyMatrixInfo> getKeyMatrixMap() const;
    bool hasSideLight() const { return m_sideLight; }
    bool isSupportOnboard() const { return m_onboard; }
    bool isSpecialEnter() const { return m_specialEnter; }
    bool isLightEditMode() const { return m_lightEditMode; }
    bool isDragSelectEnabled() const { return m_dragSelectEnabled; }
    keyboardButCustom *currentKey() const { return m_currentKey; }
    ArrowWidget *currentTip() const { return m_currentTip; }
    dragShowArea *rubberBand() const { return m_dragArea; }
    buildUpColorShowArea *colorBuildUpArea() const { return m_colorBuildUp; }
    QList<keyboardButCustom *> allSelectedKeys() const { return m_allSelected; }

    // Builds the view from a layout text (what setModel does after reading the
    // file); false when the text does not parse.
    bool parseKeyboardInfo(const QByteArray &text);

    // The L-Enter notch (x, y) a model's Enter key gets when its layout says
    // the Enter key is L-shaped.
    static QPoint enterNotchForModel(const QString &model);

    // The key matrix: every place holds a button once a layout is loaded.
    keyboardButCustom *keyButtons[kRows][kColumns] = {};

signals:
    void sigKeyboardAlreadyLoad();
    void sigKeyboardClicked(int keyDec, QString keyCharacter);
    void sigUpdateCustomLight();

public slots:
    void onKeyButtonClicked();
    void onCustomButMouseEnter();
    void onCustomButMouseLeave();
    void onDragArea(int startX, int startY, int endX, int endY);
    void onDragAreaMousePress();

    // keyCapHost: the key's look changed; it is drawn again with the next
    // paint of the page, with every other key changed meanwhile.
    void keyCapChanged(keyboardButCustom *key) override;
    // keyCapHost: the key's look changed without a repaint asked for; the
    // next paint of the page that shows it draws it anew.
    void keyCapStale(keyboardButCustom *key) override;
    // The scale the view is shown at (1: the layout's own pixels): keys,
    // their caps and hit areas, side dots and margins grow with it; the
    // keys' stored positions, the rubber band's selection rule and the
    // drag coordinates given to onDragArea stay in layout pixels.
    void setViewScale(qreal scale);
    qreal viewScale() const { return m_scale; }

    // The widget the key caps are drawn on.
    QWidget *keyCanvas() const { return m_canvas; }
    // What lies beneath the keys changed (the picture under them, a theme's
    // colours round them): it is drawn anew under the caps.
    void backdropChanged();
    // Brings `frame`, the canvas's picture (canvas coordinates, which are
    // the page's), up to date from `backdrop`, what lies beneath the canvas:
    // each area is drawn anew (the backdrop, the rubber band, every cap in
    // it), and each key whose cap changed since the last call; everything
    // when too many changed.
    void composeFrame(QImage &frame, const QImage &backdrop, QVector<QRect> areas);
    // Draws the rubber band while it is dragged (canvas coordinates), under
    // the caps.
    void paintRubberBand(QPainter &painter);
    // Where the band is drawn while it is dragged; empty otherwise.
    QRect rubberBandRect() const;
    // Draws m_previewCaps over the backdrop into the frame.
    void drawPreviewCaps(QImage &frame, const QImage &backdrop);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void loadKeyboardInfo(const QString &model);
    void clearLayout();
    void applyKeyThemeColors();
    void keyClicked(keyboardButCustom *button);
    void applyKeyNames();
    // Every key's cap made again (theme, language) and the page redrawn.
    void refreshAllCaps();
    // A key's cap is to be drawn again into the canvas's layer.
    void markCapStale(keyboardButCustom *key);
    // Every cap drawn again into the canvas's layer and shown.
    void redrawAllCaps();
    // The key's rectangle meets another key's (the L-shaped Enter's notch).
    bool overlapsAnotherKey(keyboardButCustom *key);
    // Keys and side dots placed at the view's scale.
    void placeKeys();
    // The layers from the bottom: frame and rubber band, keys, the canvas,
    // the side dots.
    void stackLayers();
    // A band dragged on the shown view, in layout pixels.
    void onScaledDragArea(int startX, int startY, int endX, int endY);

    QVBoxLayout *m_verticalLayout = nullptr;
    QFrame *m_frame = nullptr;
    QHBoxLayout *m_horizontalLayout = nullptr;

    bool m_sideLight = false;
    bool m_onboard = false;
    bool m_specialEnter = false;
    ArrowWidget *m_currentTip = nullptr;
    QList<ArrowWidget *> m_openTips;
    keyboardButCustom *m_currentKey = nullptr;
    QMap<int, keyboardButCustom *> m_keyMap;
    buildUpColorShowArea *m_colorBuildUp = nullptr;
    bool m_lightEditMode = false;
    bool m_dragSelectEnabled = false;
    dragShowArea *m_dragArea = nullptr;
    keyCapCanvas *m_canvas = nullptr;
    // Caps to draw again into the canvas's layer; more than kStaleCaps, or
    // m_allCapsStale: all of them.
    static const int kStaleCaps = 256;
    QVector<keyboardButCustom *> m_staleCaps;
    bool m_allCapsStale = true;
    // Caps of a composeFrame drawn straight over the backdrop.
    struct previewCap
    {
        QRect rect;
        keyCapPreviewRows rows;
    };
    std::vector<previewCap> m_previewCaps;
    std::vector<const previewCap *> m_capOrder;   // from the top, left to right
    std::vector<const previewCap *> m_activeCaps; // on the row being drawn
    QSet<keyboardButCustom *> m_overlapping;
    bool m_overlapsStale = true;
    QList<keyboardButCustom *> m_allSelected;
    QList<keyboardButCustom *> m_selection;
    QList<sideLightButtonCustom *> m_sideLeds;
    qreal m_scale = 1.0;
    int m_keyOffsetX = 10;
    int m_keyOffsetY = 10;
    QString m_model;
    QString m_tipFont;
    QString m_accentColour;
    QString m_profilePath;
    QString m_secondText;
    xmlInterface *m_xml = nullptr;
    int m_profileIndex = 1;
    QMap<int, QString> m_keyNameMap;
    bool m_keyNamesPending = false;
};
