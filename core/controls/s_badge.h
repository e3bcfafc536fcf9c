#pragma once

#include "core/theme/icons.h"

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;

// A small pill filled with a light tint of its colour: an optional icon, then the text, both in
// the colour.
class SBadge : public QWidget
{
    Q_OBJECT
public:
    SBadge(const QString &text, const QColor &color, Icon icon = {}, QWidget *parent = nullptr);

    QString text() const;
    QColor color() const { return m_color; }
    Icon icon() const { return m_icon; }

    static constexpr double kTint = 0.14;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    Icon m_icon;
    QLabel *m_text = nullptr;
};
