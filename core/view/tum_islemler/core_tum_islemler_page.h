#pragma once

#include "core/mixin/manager.h"
#include "core/mixin/setting_widgets.h"
#include "core/module/app_module_models.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class AppTemplate;
class QLineEdit;
class QScrollArea;
class QTimer;
class QVBoxLayout;
class STextController;
class STextInput;
class TumIslemlerNotifier;

// The content of the all-operations page: one scrolling column with the search section, the
// favourites and the groups (both only while the search box is blank) and the footer. It is
// built anew whenever its state holder notifies; the search box itself lives on across builds
// so typing and focus are not disturbed.
class CoreTumIslemlerContent : public QWidget, public Manager, public SettingWidgets
{
    Q_OBJECT
public:
    explicit CoreTumIslemlerContent(TumIslemlerNotifier *notifier, QWidget *parent = nullptr);
    ~CoreTumIslemlerContent() override;

    // Typing is searched this long after the last change.
    static constexpr int kSearchDelayMs = 200;

    STextController *searchController() const { return m_controller; }
    void rebuild();

protected:
    void changeEvent(QEvent *event) override;

private:
    void searchChanged();
    bool searchBlank() const;
    void parkSearchWidgets();
    QWidget *buildSearchSection();
    QWidget *buildTemplateSearchSection(const std::shared_ptr<AppTemplate> &tpl);
    QWidget *buildOwnSearchSection();
    QWidget *buildFavoritesSection();
    QWidget *buildFooter();
    QList<QWidget *> tilesFor(const QList<AppModuleTumIslemButonModel> &islemler);

    QPointer<TumIslemlerNotifier> m_notifier;
    STextController *m_controller;
    QTimer *m_searchTimer;
    QScrollArea *m_scroll;
    QVBoxLayout *m_column;
    // The search boxes outlive the builds: the page's own one, and the line edit handed to the
    // template together with the template's element around it.
    QPointer<STextInput> m_input;
    QPointer<QLineEdit> m_templateLine;
    QPointer<QWidget> m_templateSearch;
    std::weak_ptr<AppTemplate> m_askedTemplate;
    bool m_rebuildQueued = false;
};

// The all-operations page: gathers the modules' operations once when it is made and shows them
// grouped, searchable and with the user's favourites.
class CoreTumIslemlerPage : public QWidget
{
    Q_OBJECT
public:
    explicit CoreTumIslemlerPage(QWidget *parent = nullptr);

    TumIslemlerNotifier *notifier() const { return m_notifier; }
    CoreTumIslemlerContent *content() const { return m_content; }

private:
    TumIslemlerNotifier *m_notifier;
    CoreTumIslemlerContent *m_content;
};
