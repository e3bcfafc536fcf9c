#pragma once

#include "core/mixin/manager.h"

#include <QScrollArea>
#include <QWidget>

class ColorScheme;
class DialogOverlay;
class QPainter;
class QTimer;

// The header colour of a mode; the standard mode takes the scheme's primary colour.
QColor dialogModeColor(DialogMode mode, const ColorScheme &scheme);
// The icon shown in the header when the caller gives none.
Icon dialogModeIcon(DialogMode mode);
// Filled and gradient headers carry white text and icons; the others the mode colour.
bool dialogHeaderIsLight(DialogHeaderStyle style);

enum class DialogEdge { header, footer };
// Paints the decoration of a dialog's header or footer in the mode colour: the header's rounded
// corners are on top, the footer's at the bottom, a rule lies along the inner edge.
void paintDialogStripe(QPainter &painter, const QRectF &box, DialogHeaderStyle style, const QColor &color,
                       DialogEdge edge, const QColor &surface);

// The close mark of a dialog's panel: an icon button in the theme's icon colour that dismisses
// the overlay.
QWidget *dialogCloseMark(DialogOverlay *overlay, QWidget *panel);

// The card of a dialog: rounded corners and the dialog background of the theme in force.
class DialogPanel : public QWidget
{
    Q_OBJECT
public:
    explicit DialogPanel(QWidget *parent = nullptr);

    static constexpr double kRadius = 16;
    static QColor background();

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A vertical scroll area whose preferred size is its content's, so that a dialog sized by its
// content grows with it until the window's room runs out and only then scrolls.
class DialogScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit DialogScrollArea(QWidget *content, QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

// A turning ring that says "please wait", in the theme's progress colour.
class DialogProgressIndicator : public QWidget
{
    Q_OBJECT
public:
    explicit DialogProgressIndicator(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {36, 36}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QTimer *m_timer;
    int m_angle = 0;
};
