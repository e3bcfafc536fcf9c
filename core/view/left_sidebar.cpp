#include "core/view/left_sidebar.h"

#include "core/mixin/shell_state.h"

LeftSidebar::LeftSidebar(bool framed, std::function<void()> onEntryChosen, QWidget *parent)
    : QWidget(parent)
    , m_framed(framed)
    , m_onEntryChosen(std::move(onEntryChosen))
{
    setObjectName(QStringLiteral("leftSidebar"));
}

void LeftSidebar::apply(bool mobileNavOpen, bool compact)
{
    m_mobileNavOpen = mobileNavOpen;
    m_compact = compact;
    setFixedWidth(widthFor(ShellState::isDesktopLayout, compact));
}

int LeftSidebar::widthFor(bool desktop, bool compact)
{
    if (desktop)
        return compact ? 47 : 200;
    return compact ? 200 : 0;
}
