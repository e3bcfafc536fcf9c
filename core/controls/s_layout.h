#pragma once

#include <QLayout>
#include <QList>
#include <QMargins>
#include <QPointer>
#include <QWidget>
#include <optional>

// Placement given as left or right is applied as start or end, so that screens mirror in
// right-to-left languages. Qt reads AlignLeft/AlignRight as start/end unless AlignAbsolute is
// set, so an absolute alignment becomes directional by dropping that flag.
Qt::Alignment toDirectionalAlignment(Qt::Alignment alignment);

class QAbstractScrollArea;
class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;

// A column or row set on the owner, without margins or spacing: the parts stand edge to edge.
QVBoxLayout *bareColumn(QWidget *owner);
QHBoxLayout *bareRow(QWidget *owner);

// A plain area that fills its background with the colour (the black behind a video or a
// picture); with a child, the child fills it.
QWidget *filledArea(const QColor &color, QWidget *child = nullptr);

// Puts the content into the scroll area so that whatever is painted behind the area shows
// through: neither the area, its viewport nor the content fills its background (setWidget
// alone would turn the content's filling on).
void setSeeThroughWidget(QScrollArea *area, QWidget *content);
// The same for a scroll area that draws its own content (a text view): neither the area nor its
// viewport fills its background.
void setSeeThrough(QAbstractScrollArea *area);

// A widget put into the layout of a shown parent is shown by Qt only on the next turn of the
// event loop; until then the parent lays out without it, too small, and squeezes it once it
// shows. Shows the added child at once (polished, so at its styled size) unless its owner hid it.
void showAddedChild(QWidget *child);

// Space around a child: start and end follow the layout direction.
struct SInsets
{
    int start = 0;
    int top = 0;
    int end = 0;
    int bottom = 0;

    // Left becomes start, right becomes end.
    static SInsets fromLeftTopRightBottom(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }
    // The physical margins in the given direction.
    QMargins visual(Qt::LayoutDirection direction) const;
};

// Lays out one widget inside its parent: inset by start/top/end/bottom and, when an alignment
// is given, at its size hint placed by that alignment; otherwise filling the inset rectangle.
class SSingleChildLayout : public QLayout
{
public:
    explicit SSingleChildLayout(QWidget *parent, SInsets insets = {}, Qt::Alignment childAlignment = {});
    ~SSingleChildLayout() override;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;
    Qt::Orientations expandingDirections() const override;

private:
    QLayoutItem *m_item = nullptr;
    SInsets m_insets;
    Qt::Alignment m_childAlignment;
};

// Children side by side in reading order from the start edge, centred vertically, across the
// full width.
class SRow : public QWidget
{
public:
    explicit SRow(const QList<QWidget *> &children, QWidget *parent = nullptr);
};

// Children stacked from the top, each at the start edge, over the full height.
class SColumn : public QWidget
{
public:
    explicit SColumn(const QList<QWidget *> &children, QWidget *parent = nullptr);
};

// The child inside the available space at the (directional) alignment; key names the control.
class SAlign : public QWidget
{
public:
    SAlign(Qt::Alignment alignment, QWidget *child, const QString &key = {}, QWidget *parent = nullptr);
};

// The child surrounded by insets given as left, top, right, bottom; left is the start side.
class SPadding : public QWidget
{
public:
    SPadding(const QMargins &insets, QWidget *child, QWidget *parent = nullptr);
};

// Distances from the edges of the enclosing stack (its parent widget); an absent distance
// leaves that edge free. Left is measured from the start edge, right from the end edge.
struct SPositionedOptions
{
    std::optional<int> left;
    std::optional<int> right;
    std::optional<int> top;
    std::optional<int> bottom;
};

// Places its child inside the enclosing stack, which is the parent widget it is put into; it
// follows the stack's size and direction.
class SPositioned : public QWidget
{
public:
    SPositioned(QWidget *child, SPositionedOptions options = {}, QWidget *parent = nullptr);

    // Where a child of that size hint goes inside a stack of that size.
    static QRect placement(const SPositionedOptions &options, const QSize &stack, const QSize &childHint,
                           Qt::LayoutDirection direction);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();
    void place();

    QWidget *m_child;
    SPositionedOptions m_options;
    QPointer<QWidget> m_stack;
};
