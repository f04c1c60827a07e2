#pragma once

#include <QString>
#include <QToolButton>

// A key of the soft keyboard (type 0) or of the on-board key-map view
// (type 1, with a mapped key and a right-click signal). Styled by style
// sheets built from the theme's text, accent and background colours.
class SoftKeyboardButCustom : public QToolButton
{
    Q_OBJECT
public:
    explicit SoftKeyboardButCustom(int type, QWidget *parent = nullptr);

    void setButtonSize(int width, int height);
    void setKeyInfo(int keyCode, const QString &legend);
    void setMappedKeyInfo(int keyCode, const QString &legend);
    // Type 0: 0 normal, 1 selected, 2 blue, 3 green, 4 red background.
    // Type 1: 0 normal, 1 selected; other values change nothing.
    void setKeyStatus(int status);
    void setRestoreOnLeave(bool on);
    void setThemeColors(const QString &text, const QString &accent, const QString &background);
    void setSpecialEnterKey(bool on) { m_specialEnterKey = on; }
    void setSpecialEnterKeyShape(int shape) { m_specialEnterKeyShape = shape; }
    void setSpecialEnterShape(int x, int y);

    int getKeyDec() const { return m_keyCode; }
    QString getKeyCharacter() const { return m_legend; }
    int getMappedKeyDec() const { return m_mappedCode; }
    QString getMappedKeyCharacter() const { return m_mappedLegend; }
    int getType() const { return m_type; }
    bool isSelected() const { return m_type == 1 ? m_selected1 : m_selected0; }
    bool isRestoreOnLeave() const { return m_restoreOnLeave; }
    bool isSpecialEnterKey() const { return m_specialEnterKey; }
    int specialEnterKeyShape() const { return m_specialEnterKeyShape; }
    int notchX() const { return m_notchX; }
    int notchY() const { return m_notchY; }
    int lowerWidth() const { return m_lowerWidth; }
    int lowerHeight() const { return m_lowerHeight; }

    // The icon-font glyphs of the menu (101) and left Windows (227) keys.
    static QString iconGlyph(int keyCode);

    // A caption wider than the key is drawn smaller, down to a floor, and
    // then cut with an ellipsis.
    static constexpr qreal kCaptionPointSize = 8.0;
    static constexpr qreal kCaptionFloorPointSize = 6.0;
    qreal captionPointSize() const { return m_captionPointSize; }
    // The caption as the key shows it ("&&" drawn as one ampersand).
    QString captionShown() const;

signals:
    void sigButtonMouseRightKeyClicked(int keyDec, QString keyCharacter);
    void sigCustomButMouseEnter();
    void sigCustomButMouseLeave();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // The key's own caption, as its layout names it.
    QString ownCaption() const;
    void applyNormal();
    void applySelected();
    void applyStyle(const QString &style);
    void setCaption(const QString &caption);
    void fitCaption();

    int m_type = 0;
    bool m_hovered = false;
    int m_width = 0;
    int m_height = 0;
    bool m_selected0 = false;
    int m_keyCode = 0;
    QString m_legend;
    QString m_mappedLegend;
    int m_mappedCode = -1;
    bool m_restoreOnLeave = true;
    bool m_selected1 = false;
    QString m_selectedText0 = QStringLiteral("color:#FF3135; font: bold 8pt; border-bottom: 1px solid #FF3135; border-radius:3px;");
    QString m_selectedText1 = QStringLiteral("color:#FF3135; font: bold 8pt; border: 1px solid #FF3135; border-radius:3px;");
    QString m_normalText0 = QStringLiteral("color:#c3c3c3; font: bold 8pt; border-bottom: 0px solid #7F8386; border-radius:3px;");
    QString m_normalText1 = QStringLiteral("color:#f5f5f5; font: bold 8pt; border-bottom: 0px solid #7F8386; border-radius:3px;");
    QString m_background0 = QStringLiteral("background-color:#4b4b4b;");
    QString m_background1 = QStringLiteral("background-color:#1e1e1e;");
    QString m_textColour;
    QString m_accentColour;
    QString m_backgroundColour;
    bool m_specialEnterKey = false;
    int m_specialEnterKeyShape = 0;
    int m_notchX = 0;
    int m_notchY = 0;
    int m_lowerWidth = 0;
    int m_lowerHeight = 0;
    QString m_caption;                  // as given (button text, "&&" for "&")
    QString m_style;                    // the last style applied, at the full size
    qreal m_captionPointSize = kCaptionPointSize;
};
