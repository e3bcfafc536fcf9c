#include "core/controls/s_rebuilding_widget.h"

#include <QEvent>
#include <QPointer>
#include <QVBoxLayout>

void SRebuildingWidget::rebuild()
{
    if (m_building)
        return;
    m_building = true;
    if (!layout()) {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
    }
    if (m_content) {
        m_content->hide();
        layout()->removeWidget(m_content);
        m_content->deleteLater();
    }
    m_content = build();
    if (m_content) {
        layout()->addWidget(m_content);
        m_content->show();
    }
    m_building = false;
}

void SRebuildingWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange && !m_building && !m_queued && m_content) {
        m_queued = true;
        QPointer<SRebuildingWidget> self(this);
        QMetaObject::invokeMethod(this, [self] {
            if (!self)
                return;
            self->m_queued = false;
            self->rebuild();
        }, Qt::QueuedConnection);
    }
    QWidget::changeEvent(event);
}
