#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

// Process-wide values of the page shell, shared by the page-opening operations, the manager
// home page and the pages that read the layout.
struct ShellState
{
    // Height of the header strip of full-screen pages and of Manager::getAppBar: 60 while the
    // "norplaze_left_nav_mode" preference is on or absent, 50 when it is off. Written by every
    // full-screen opening.
    static inline int sharedHeaderHeight = 60;
    // Help code for the next page opened by Manager::openExtrenalPage; set around the action of
    // an accordion menu entry, taken and cleared by that opening.
    static inline std::optional<QString> pendingHelpCode;
    // The manager home page as it was last laid out: on narrow windows pages are pushed on the
    // stack that holds it, covering the whole shell. The start page clears it.
    static inline QPointer<QWidget> homeContext;
    // Layout class of the manager home at its last layout pass: exactly one is true after it.
    static inline bool isMobileLayout = false;
    static inline bool isTabletLayout = false;
    static inline bool isDesktopLayout = false;
    // Set by the classic shell: a member id to the classic profile page, or nullptr to use the
    // standard one.
    static inline std::function<QWidget *(const QString &memberId)> profilePageOverride;

    // Back to the start values (tests, account switch of the frame).
    static void reset()
    {
        sharedHeaderHeight = 60;
        pendingHelpCode.reset();
        homeContext = nullptr;
        isMobileLayout = isTabletLayout = isDesktopLayout = false;
        profilePageOverride = nullptr;
    }
};
