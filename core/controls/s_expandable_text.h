#pragma once

#include "core/controls/s_page_nav_button.h"
#include "core/controls/s_text.h"
#include "core/theme/text_theme.h"

#include <QString>
#include <QWidget>
#include <optional>

// A long text in a table cell: at most two lines, cut with an ellipsis; a tap shows the whole
// text, selectable, in a dialog without title or buttons that a click outside or Escape closes.
class SExpandableText : public STappable
{
    Q_OBJECT
public:
    static constexpr int kMaxLines = 2;

    SExpandableText(QString text, std::optional<TextStyle> style = std::nullopt, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    // The lines drawn at the current width (the last one cut when the text is longer).
    QStringList shownLines() const;
    void openDialog();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

private:
    QString m_text;
    ClampedText *m_lines;
};
