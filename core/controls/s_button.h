#pragma once

#include "core/module/template_hooks.h"
#include "core/theme/icons.h"
#include "core/theme/text_theme.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <optional>

class PressRipple;
class QPushButton;
class QHBoxLayout;

// How a button's two gradient colours run across its box.
enum class SButtonGradientDirection { topStartToBottomEnd, topToBottom };

// The rounded, gradient-filled box shared by the button family, with its content centred.
// With an action it takes focus and runs the action on a click, Space or Enter; without one it
// is drawn the same way but does not react.
class SButtonFrame : public QWidget
{
    Q_OBJECT
public:
    SButtonFrame(QWidget *content, QColor from, QColor to, SButtonGradientDirection direction, int width,
                 int height, std::optional<double> radius, std::function<void()> onTap,
                 QWidget *parent = nullptr);

    static constexpr double kDefaultRadius = 5;

    QColor gradientStart() const { return m_from; }
    QColor gradientEnd() const { return m_to; }
    // The gradient's start and end points in the frame's own coordinates (mirrored right to left).
    std::pair<QPointF, QPointF> gradientLine() const;
    double radius() const { return m_radius; }
    bool isPressable() const { return static_cast<bool>(m_onTap); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QColor m_from;
    QColor m_to;
    SButtonGradientDirection m_direction;
    double m_radius;
    std::function<void()> m_onTap;
    bool m_pressed = false;
    PressRipple *m_ripple = nullptr;  // made at the first press
};

// A caption of at most two lines, words kept whole, drawn at the style's size (never above 12)
// and made smaller one step at a time, down to 2, until it fits its box.
class SButtonLabel : public QWidget
{
    Q_OBJECT
public:
    SButtonLabel(const QString &text, const TextStyle &style, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    // The pixel size the text is drawn at in the current size.
    int fittedPixelSize() const;
    // The number of lines the text takes at that size.
    int lineCount() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont fontAt(int pixelSize) const;

    QString m_text;
    TextStyle m_style;
};

struct SButtonParams
{
    QString label;
    QWidget *icon = nullptr;            // taken over by the button
    Icon iconData;                      // wins over icon
    QColor iconColor = Qt::white;
    std::function<void()> onTab;
    bool isActive = false;
    std::optional<QColor> bgColor;
    std::optional<QColor> activeBgColor;
    int width = 150;
    int height = 50;
    std::optional<TextStyle> buttonTextStyle;
};

// What the members of the button family share: a build that reads the active template and the
// theme anew (at construction, on a theme change and when the button moves), a template drawing
// that may replace the whole button, else the standard frame with its label and icon.
class SButtonBase : public QWidget
{
    Q_OBJECT
public:
    // Builds anew from the active template and the theme in force.
    virtual void rebuild() = 0;

    // The template's own drawing, or null when the standard frame is shown.
    QWidget *templateWidget() const { return m_templateWidget; }
    SButtonFrame *frame() const { return m_frame; }
    SButtonLabel *label() const { return m_label; }
    // The icon shown in the row, or null.
    QWidget *shownIcon() const { return m_shownIcon; }

protected:
    // `icon` is the caller's icon control, taken over and kept across builds.
    SButtonBase(QWidget *icon, QWidget *parent);

    // Drops the previous drawing; when `info` is given, asks the active template to draw the
    // button and answers true when it did.
    bool beginBuild(const std::optional<SButtonBilgisi> &info);
    struct Look
    {
        QString text;
        TextStyle style;
        Icon iconData;          // wins over the icon control
        QColor iconColor;
        int sideSpace = 0;
        bool gapOnRight = false;
        QColor from;
        QColor to;
        SButtonGradientDirection direction = SButtonGradientDirection::topToBottom;
        int width = 0;
        int height = 0;
        std::optional<double> radius;
        std::function<void()> onTap;
    };
    void buildFrame(const Look &look, bool withIcon);
    void changeEvent(QEvent *event) override;

    QPointer<QWidget> m_icon;

private:
    QPointer<QWidget> m_templateWidget;
    QPointer<SButtonFrame> m_frame;
    QPointer<SButtonLabel> m_label;
    QPointer<QWidget> m_shownIcon;
    bool m_building = false;
};

// The standard button. A template that draws buttons itself replaces it whole.
class SButton : public SButtonBase
{
    Q_OBJECT
public:
    using Params = SButtonParams;

    explicit SButton(Params params, QWidget *parent = nullptr);
    void rebuild() override;

private:
    Params m_params;
};

struct SButtonContentParams
{
    std::optional<QColor> bgColor;
    QWidget *icon = nullptr;
    Icon iconData;
    int width = 150;
    int height = 50;
};

// The button's look without a press action of its own, for use inside another tap target.
class SButtonContent : public SButtonBase
{
    Q_OBJECT
public:
    using Params = SButtonContentParams;

    explicit SButtonContent(const QString &label, Params params = {}, QWidget *parent = nullptr);
    void rebuild() override;

    // The end area of a page's app bar marks itself with this dynamic property; buttons inside
    // it keep the theme's own colour and corners.
    static constexpr const char *kAppBarEndMarker = "pageAppBarSagUc";
    static bool insideAppBarEnd(const QWidget *widget);

private:
    QString m_text;
    Params m_params;
};

struct SButtonGrandientParams
{
    std::optional<QColor> colorTop;
    std::optional<QColor> colorBottom;
    bool translateText = false;
    std::optional<TextStyle> buttonTextStye;
    int width = 160;
    int height = 55;
};

// A button filled with a two-colour gradient from top to bottom. Templates never draw it
// themselves; they only lend it their button colour and corners.
class SButtonGrandient : public QWidget
{
    Q_OBJECT
public:
    using Params = SButtonGrandientParams;

    SButtonGrandient(const QString &text, std::function<void()> onTap, Params params = {},
                     QWidget *parent = nullptr);

    void rebuild();

    SButtonFrame *frame() const { return m_frame; }
    SButtonLabel *label() const { return m_label; }

protected:
    void changeEvent(QEvent *event) override;

private:
    QString m_text;
    std::function<void()> m_onTap;
    Params m_params;
    QPointer<SButtonFrame> m_frame;
    QPointer<SButtonLabel> m_label;
    bool m_building = false;
};

// A small square button holding one icon.
class SIconButton : public QWidget
{
    Q_OBJECT
public:
    SIconButton(Icon icon, const QColor &background, std::function<void()> onTap,
                std::optional<QColor> iconColor = std::nullopt, bool borderless = false, QWidget *parent = nullptr);

    static constexpr int kIconSize = 19;
    static constexpr int kPadding = 8;

    QColor iconColor() const;
    // The icon colour read from the theme in force at each paint, so that it follows template
    // and dark-mode switches; it replaces the colour given at construction.
    void setIconColorSource(std::function<QColor()> source);
    QColor background() const { return m_background; }
    // The frame line's colour, or nothing when borderless.
    std::optional<QColor> borderColor() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Icon m_iconData;
    QColor m_background;
    std::function<void()> m_onTap;
    std::optional<QColor> m_iconColor;
    std::function<QColor()> m_iconColorSource;
    bool m_borderless;
};

// A glyph of the icon font, drawn in one colour and size.
class SIconGlyph : public QWidget
{
    Q_OBJECT
public:
    SIconGlyph(Icon icon, const QColor &color, int size, QWidget *parent = nullptr);

    Icon iconData() const { return m_iconData; }
    QColor color() const { return m_color; }

    // The icon font at a pixel size; an icon's name shapes into its one glyph.
    static QFont glyphFont(int pixelSize);
    static void paintGlyph(QPainter &painter, const QRectF &box, Icon icon, const QColor &color);
    // The glyph drawn once into a transparent picture of size x size logical pixels, for the
    // icon of a plain button or label; `ratio` is the screen's device pixel ratio.
    static QPixmap pixmap(Icon icon, const QColor &color, int size, qreal ratio = 1);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Icon m_iconData;
    QColor m_color;
};

// A push button of a role of the style sheet ("primary", "text", "outlined"...) with an icon of
// the icon font in front, tinted for the role.
QPushButton *iconTextButton(Icon icon, const QString &text, const QString &role, const QString &objectName = {});
