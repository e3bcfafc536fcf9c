#pragma once

#include <QFrame>
#include <QList>
#include <QPointer>

class QAbstractScrollArea;

// A floating panel laid on the top-level window, under its anchor (above it when there is not
// room below and more room above), as wide as the anchor. It follows the anchor when the anchor
// or one of its ancestors moves or resizes, and closes itself on a mouse press outside itself
// and its anchor, when a scroll area around the anchor scrolls, and when the anchor goes away.
// Closing hides and schedules deletion; closed() tells the owner once.
class WindowOverlay : public QFrame
{
    Q_OBJECT
public:
    WindowOverlay(QWidget *anchor, int gap, int maxHeight);
    ~WindowOverlay() override;

    QWidget *anchor() const { return m_anchor; }
    // Places the panel with the given content height (capped at the maximum) and shows it.
    void open(int contentHeight);
    void setContentHeight(int contentHeight);
    // Hides the panel and deletes it later; emits closed() once.
    void close();
    bool isOpen() const { return m_open; }
    bool placedAbove() const { return m_above; }

    // Inset kept around the content for the painted shadow.
    static constexpr int kShadow = 4;

signals:
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void place();
    void watchAnchorChain();

    QPointer<QWidget> m_anchor;
    int m_gap;
    int m_maxHeight;
    int m_contentHeight = 0;
    bool m_open = false;
    bool m_above = false;
    QList<QPointer<QObject>> m_watched;
};
