#pragma once

#include "core/theme/icons.h"

#include <QColor>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QToolButton;
class SIconGlyph;

// A label drawn on one line and cut with an ellipsis when narrower than its text; text() stays
// whole.
class SElidedLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

struct SChipParams
{
    Icon icon;                        // leading icon; none for no icon
    std::optional<QColor> iconColor;  // the theme's primary colour when absent
    std::function<void()> onPressed;  // none: a press on the chip does nothing
    std::function<void()> onDeleted;  // none: no delete button
    int maxLabelWidth = 320;
};

// A compact input chip: an optional leading icon, a label cut with an ellipsis, and a delete
// button. A press on the chip runs onPressed, the delete button onDeleted.
class SChip : public QWidget
{
    Q_OBJECT
public:
    using Params = SChipParams;

    explicit SChip(const QString &label, Params params = {}, QWidget *parent = nullptr);

    QString label() const { return m_label; }
    SElidedLabel *labelBox() const { return m_text; }
    // Null without onDeleted.
    QToolButton *deleteButton() const { return m_delete; }

    static constexpr int kHeight = 32;
    static constexpr double kRadius = 8;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    // The frame's colour; a chip that takes drops shows a hovering drag with it.
    virtual QColor frameColor() const;

private:
    void restyle();

    QString m_label;
    Params m_params;
    SIconGlyph *m_glyph = nullptr;
    SElidedLabel *m_text = nullptr;
    QToolButton *m_delete = nullptr;
    bool m_pressed = false;
};
