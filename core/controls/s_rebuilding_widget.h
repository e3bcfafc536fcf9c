#pragma once

#include <QPointer>
#include <QWidget>

// A widget whose content is built from its own state: rebuild() replaces the content, and a
// theme switch rebuilds it in the new colours once the application has finished restyling (new
// widgets must not appear while every widget is being restyled).
class SRebuildingWidget : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Replaces the shown content by build()'s; the old content is deleted later, so a control
    // may ask for a rebuild from its own handler.
    void rebuild();
    QWidget *content() const { return m_content; }

protected:
    virtual QWidget *build() = 0;
    void changeEvent(QEvent *event) override;

private:
    QPointer<QWidget> m_content;
    bool m_building = false;
    bool m_queued = false;
};
