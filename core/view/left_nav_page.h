#pragma once

#include "core/theme/icons.h"

#include "core/controls/s_page_nav_button.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class MenuNotifier;
class SAutoSizeText;

// The red badge of a navigation entry: a pill after the label, or a small circle over the
// icon's corner in the compact form.
class LeftNavBadge : public QWidget
{
    Q_OBJECT
public:
    LeftNavBadge(const QString &text, bool compact, QWidget *parent = nullptr);
    QString text() const { return m_text; }
    bool isCompact() const { return m_compact; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont textFont() const;
    QString m_text;
    bool m_compact;
};

struct LeftNavButtonParams
{
    QString pageKey;
    QString titleKey;
    Icon icon;
    bool selected = false;
    bool compact = false;
    bool flat = false;
    bool dark = false;
    bool isSubParent = false;
    int badge = 0;
    std::function<void()> onTap;
};

// One entry of the left navigation: icon, label (wide form only) and badge; the selected entry
// is filled with the active colours and, in the classic look, raised.
class LeftNavButton : public STappable
{
    Q_OBJECT
public:
    explicit LeftNavButton(LeftNavButtonParams params, QWidget *parent = nullptr);

    QString pageKey() const { return m_params.pageKey; }
    bool isSelected() const { return m_params.selected; }
    bool isCompact() const { return m_params.compact; }
    // The label, or null in the compact form.
    SAutoSizeText *label() const { return m_label; }
    // The badge, or null when the entry has none above 0.
    LeftNavBadge *badge() const { return m_badge; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeCompactBadge();

    LeftNavButtonParams m_params;
    QWidget *m_icon = nullptr;
    SAutoSizeText *m_label = nullptr;
    LeftNavBadge *m_badge = nullptr;
};

// The main menu of the modular interface: the home entry, the modules' main-navigation entries
// in the merged order with their headings and badges, the all-operations entry and the two
// social-media buttons. Choosing an entry makes it the selected page of the manager home page.
// Compact draws icons only. The navigation reads the menu state at each build without
// listening: new badges show at its next build (a selection, or a rebuild by its host).
class LeftNavPage : public QWidget
{
    Q_OBJECT
public:
    // `onEntryChosen` gets the page key of a chosen entry (the home page closes the pages stacked
    // in its page area); the layout name is kept for the host's sake.
    LeftNavPage(QString layoutName, bool compact, std::function<void(const QString &)> onEntryChosen,
                QWidget *parent = nullptr);

    QString layoutName() const { return m_layoutName; }
    bool compact() const { return m_compact; }
    // Switches between the wide and the compact form (rebuilds on a change).
    void setCompact(bool compact);
    // Builds anew from the registry, the menu state, the colour set and the active template.
    void rebuild();

    // The entry with the page key, or null when it is not shown.
    LeftNavButton *entry(const QString &pageKey) const;
    QList<LeftNavButton *> entries() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    QList<QWidget *> getNavItems();
    QWidget *getButton(const QString &selectedKey, const QString &pageKey, const QString &titleKey,
                       Icon icon, bool dark, std::function<void()> onTap, int badge,
                       bool isSubParent);
    void setPageEnable(const QString &pageKey);
    void setMenuEnable(const QString &pageKey, bool isSubParent);
    static bool isShowTumIslemler();
    QWidget *_sosyalMedya(bool withDivider);
    static QWidget *_sosyalMedyaDugmesi(const QString &nameKey, Icon icon, const QString &link);
    static bool _duz();
    QWidget *heading(const QString &titleKey, bool flat);
    static QWidget *divider();

    QString m_layoutName;
    bool m_compact;
    std::function<void(const QString &)> m_onEntryChosen;
    QPointer<MenuNotifier> m_menu;
    QPointer<QWidget> m_content;
    bool m_building = false;
};
