#pragma once

#include "core/controls/responsive_grid.h"
#include "core/controls/s_box.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QLabel;

// One child of a 12-column grid with the columns it takes per width class.
struct GridChild
{
    QWidget *widget = nullptr;
    GridSpans spans;
};

// The box of settings-like sections and tiles: the primary container colour (the primary
// colour when the scheme sets none), a thin on-primary-container border and small corners. The
// colours are read when it paints, so it follows the theme in force.
class SettingBox : public SBox
{
    Q_OBJECT
public:
    SettingBox(const QMargins &margin, const QMargins &padding, QWidget *parent = nullptr);

    BoxDecoration decoration() const override { return standardDecoration(); }
    static BoxDecoration standardDecoration();
    // The outer space of a section box: 15 at both sides and 20 below.
    static QMargins sectionMargin() { return {15, 0, 15, 20}; }
    static QMargins sectionPadding() { return {10, 10, 10, 10}; }
};

// Collapsible sections for the state of a settings-like page. Collapsed sections are
// remembered only while the page lives.
class SettingWidgets
{
public:
    virtual ~SettingWidgets() = default;

    // The section titled with the translation of the key, holding the children in a 12-column
    // grid; its button collapses or opens it and then runs onChanged. A hidden key gives an
    // empty widget. Children that are not shown are kept, hidden, inside the returned widget.
    QWidget *getContainer(QList<GridChild> children, QWidget *context, std::function<void()> onChanged,
                          QString key);
    bool isCollapsed(const QString &key) const { return m_collapsedKeys.contains(key); }
    bool isHide(const QString &key) const { return m_hiddenKeys.contains(key); }
    // Adds the key to the collapsed ones when the flag is set, else removes it.
    QCoro::Task<> setCollapsed(QString key, bool flag);

    const QStringList &collapsedKeys() const { return m_collapsedKeys; }

    // A widget laying the children out in the 12-column grid.
    static QWidget *gridOf(const QList<GridChild> &children);
    // A text on a section box, in the colour drawn on the primary container.
    static QLabel *boxLabel(const QString &text, double size, int weight = 400);
    // A section heading: size 16.
    static QLabel *sectionTitle(const QString &text) { return boxLabel(text, 16); }

private:
    QStringList m_collapsedKeys;
    QStringList m_hiddenKeys;  // no section is ever hidden in this program
};
