#pragma once

#include "core/theme/icons.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <optional>

// A coloured status strip: an icon, a title and an optional subtitle in white on a diagonal
// gradient of the colour (cancelled in red, approved in green).
class SBanner : public QWidget
{
    Q_OBJECT
public:
    SBanner(QString title, std::optional<QString> subtitle, Icon icon, QColor color, QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    // The gradient's two colours and whether the shadow is drawn, for the mode in force.
    struct Look
    {
        QColor from;
        QColor to;
        bool shadow = false;
    };
    static Look lookFor(const QColor &color, bool dark);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    bool m_dark;
};
