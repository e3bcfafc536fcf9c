#pragma once

#include "core/view/dialog/dialog_parts.h"

#include <QPointer>

class QLabel;
class QVBoxLayout;
class SIconGlyph;
class SIconButton;

// The standard dialog: a header in the mode colour (icon, title, subtitle, close button), the
// caller's body, an optional footer, and, while the caller's start-up job runs, a progress
// view in place of the body. setState() rebuilds body and footer; the job runs only once.
class DialogFrame : public DialogPanel
{
    Q_OBJECT
public:
    DialogFrame(DialogBuilder builder, DialogOptions options, QWidget *parent = nullptr);

    // Builds header and body; call once the frame lies in its dialog.
    void build();
    // Builds body and footer anew (the state setter handed to the builders).
    void setState();

    bool isLoading() const { return m_loading; }
    QColor modeColor() const { return m_modeColor; }
    QWidget *header() const { return m_header; }
    QWidget *footer() const { return m_footer; }
    // The largest size of the frame when it is not sized by its content.
    QSize maxSize() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *buildHeader();
    void buildContent();
    void initFinished();
    DialogSetState stateSetter();

    DialogBuilder m_builder;
    DialogOptions m_options;
    QColor m_modeColor;
    QVBoxLayout *m_column = nullptr;
    QPointer<QWidget> m_header;
    QPointer<QWidget> m_content;  // loading view, or body and footer
    QPointer<QWidget> m_footer;
    bool m_started = false;
    bool m_loading;
    bool m_building = false;
};
