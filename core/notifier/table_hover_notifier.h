#pragma once

#include <QObject>
#include <optional>

// The row under the mouse pointer of one table, as the position in the table's row list.
class TableHoverNotifier : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    std::optional<int> hoveredIndex() const { return m_hoveredIndex; }
    void setHoveredIndex(int index)
    {
        m_hoveredIndex = index;
        emit changed();
    }
    void clearHoveredIndex()
    {
        m_hoveredIndex.reset();
        emit changed();
    }

signals:
    void changed();

private:
    std::optional<int> m_hoveredIndex;
};
