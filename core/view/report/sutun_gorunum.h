#pragma once

#include "core/controls/s_button.h"
#include "core/lang/lang.h"
#include "core/theme/color_scheme.h"

#include <QApplication>
#include <QIcon>
#include <QPushButton>

// What the column header, the filter window and the two strips above a report table share of
// their looks.
namespace SutunGorunum {

// The secondary container colour, or the secondary colour where the theme has none.
inline QColor ikincilKap(const ColorScheme &scheme)
{
    return scheme.isSet(ColorRole::secondaryContainer) ? scheme.secondaryContainer() : scheme.secondary();
}

inline QColor ikincilKapUstu(const ColorScheme &scheme)
{
    return scheme.isSet(ColorRole::secondaryContainer) ? scheme.onSecondaryContainer() : scheme.onSecondary();
}

inline QColor birincilKap(const ColorScheme &scheme)
{
    return scheme.isSet(ColorRole::primaryContainer) ? scheme.primaryContainer() : scheme.primary();
}

inline QColor birincilKapUstu(const ColorScheme &scheme)
{
    return scheme.isSet(ColorRole::primaryContainer) ? scheme.onPrimaryContainer() : scheme.onPrimary();
}

// An icon-font glyph as the icon of a plain button, sharp on the context's screen.
inline QIcon ikon(Icon icon, const QColor &color, int size, const QWidget *context)
{
    const qreal ratio = context ? context->devicePixelRatioF() : qApp->devicePixelRatio();
    return QIcon(SIconGlyph::pixmap(icon, color, size, ratio));
}

// A text button of the theme with the translation of `key`.
inline QPushButton *metinDugmesi(const QString &key, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(Lang::txt(key), parent);
    button->setObjectName(name);
    button->setProperty("role", QStringLiteral("text"));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

inline QString css(const QColor &color)
{
    return color.name(QColor::HexArgb);
}

}  // namespace SutunGorunum
