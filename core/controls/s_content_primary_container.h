#pragma once

#include "core/controls/s_box.h"
#include "core/theme/theme_data.h"

#include <QColor>
#include <optional>

struct SContentPrimaryContainerOptions
{
    QWidget *title = nullptr;             // shown above the child, start-aligned
    std::optional<int> width;
    std::optional<int> height;
    std::optional<QColor> bgColor;        // default: the primary container colour
    std::optional<QMargins> padding;      // default: 15 on every side
    std::optional<QMargins> margin;       // default: the template's box margin, else 10
    std::optional<BoxDecoration> decoration;
    QString key;
};

// The content card that frames most page content.
class SContentPrimaryContainer : public SBox
{
    Q_OBJECT
public:
    explicit SContentPrimaryContainer(QWidget *child, SContentPrimaryContainerOptions options = {},
                                      QWidget *parent = nullptr);

    BoxDecoration decoration() const override;
    QColor background() const;

    // The card a page shows while its content loads: a thin running progress bar.
    static SContentPrimaryContainer *progressCard(QWidget *parent = nullptr);

    // The card's own decoration when neither the caller nor the template gives one: black in
    // dark mode; otherwise the background with a soft shadow unless the theme turns shadows off.
    static BoxDecoration ownDecoration(const QColor &background);
    static BoxDecoration ownDecoration(const QColor &background, const ThemeData &theme);

protected:
    bool event(QEvent *event) override;

private:
    // The outer margin: the caller's, else the template's for where the card stands, else 10.
    QMargins outerMargin() const;

    SContentPrimaryContainerOptions m_options;
};
