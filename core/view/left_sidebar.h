#pragma once

#include <QWidget>
#include <functional>

// The left sidebar of the manager home: in the framed layout a header, then the main navigation
// in a vertical scroller, the user box and the footer (account switch). On desktop it widens
// while the pointer is over it.
class LeftSidebar : public QWidget
{
    Q_OBJECT
public:
    // `onEntryChosen` runs when an entry of the navigation is chosen (the home page closes the
    // pages stacked in its page area).
    LeftSidebar(bool framed, std::function<void()> onEntryChosen, QWidget *parent = nullptr);

    // Applies the layout state of one build of the home page: the mobile navigation open flag
    // and the compact value; the width follows (animated).
    void apply(bool mobileNavOpen, bool compact);

    bool framed() const { return m_framed; }
    bool compact() const { return m_compact; }
    // The width the sidebar takes for the layout class and compact value.
    static int widthFor(bool desktop, bool compact);

private:
    bool m_framed;
    bool m_compact = true;
    bool m_mobileNavOpen = false;
    std::function<void()> m_onEntryChosen;
};
