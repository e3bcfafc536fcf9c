#pragma once

#include "core/controls/s_glyph.h"

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;

// The kind of an alert box; the index is part of the contract.
enum class AlertType { warning = 0, info = 1, danger = 2, error = 3, success = 4 };

struct AlertPalette
{
    QColor text;
    QColor background;
    QColor border;
    Glyph icon;
};

// An inline box with a coloured background, an icon and a short HTML text.
class SAlert : public QWidget
{
    Q_OBJECT
public:
    SAlert(const QString &text, AlertType type, QWidget *parent = nullptr);

    AlertType type() const { return m_type; }
    QLabel *textLabel() const { return m_text; }
    SGlyph *icon() const { return m_icon; }

    // The colours of a kind; dark themes get the text colour at 20 % (fill) and 40 % (border).
    static AlertPalette palette(AlertType type, bool dark);
    // The document style of the text: body, links and bold.
    static QString styleSheetFor(const QColor &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void restyle();

    AlertType m_type;
    SGlyph *m_icon = nullptr;
    QLabel *m_text = nullptr;
    QString m_html;
};
