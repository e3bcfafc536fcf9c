#pragma once

#include "core/theme/text_theme.h"
#include "core/view/sistem_duyuru_page.h"

#include <QLabel>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

// One AI text that may hold a small set of HTML tags: an HTML view when it holds one of them,
// else selectable plain text in the given style.
class AiRichText : public QWidget
{
    Q_OBJECT
public:
    explicit AiRichText(QString text, std::optional<TextStyle> style = std::nullopt, QWidget *parent = nullptr);

    static constexpr double kDefaultFontSize = 14.5;
    static constexpr double kLineHeight = 1.55;

    // Replaces the text (a streamed answer grows piece by piece).
    void setText(const QString &text);
    QString text() const { return m_text; }
    // The views, one of which is shown. The HTML view loads nothing and follows no link.
    SafeHtmlView *htmlView() const { return m_html; }
    QLabel *plainView() const { return m_plain; }

    // True when the text holds an opening or self-closing tag of b, i, u, br, p, ul, ol, li, h4,
    // table, tr, td, th or small (any case, with or without attributes).
    static bool htmlIcerir(const QString &text);
    // The plain one-line form of such a text, for previews; any other text unchanged.
    static QString duzMetin(const QString &text);
    // The HTML the view is given: the listed tags without their attributes, every other tag
    // (and the content of scripts, styles and comments) removed, a stray "<" escaped.
    static QString guvenliHtml(const QString &text);

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

private:
    void showText();

    QString m_text;
    std::optional<TextStyle> m_style;
    QPointer<SafeHtmlView> m_html;
    QPointer<QLabel> m_plain;
};
