#pragma once

#include "core/theme/icons.h"

#include "core/model/parse_object.h"

#include <QCoroTask>
#include <QJsonValue>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <optional>

class QWidget;
struct OtomatikGorevKontrol;

// The declaration records a module fills to take part in the shared interface. They are plain
// values; the functions inside them are called when a reader reads the declaration, so hidden
// tests may depend on the signed-in account. An empty hidden test means "never hidden".

using HiddenTest = std::function<bool()>;
using PageBuilder = std::function<QWidget *(QWidget *context)>;

// True when the hidden test is set and answers true.
inline bool answersHidden(const HiddenTest &isHidden)
{
    return isHidden && isHidden();
}

// The named constructor arguments of AppModuleNavButonModel.
struct AppModuleNavButonModelOptions
{
    PageBuilder getNavPage;
    std::optional<bool> isSubParent;
};

// One main-navigation entry. Its page key is "extra-" followed by `key`.
struct AppModuleNavButonModel
{
    using Options = AppModuleNavButonModelOptions;

    AppModuleNavButonModel(QString title_, Icon icon_, QString key_, HiddenTest isHidden_, bool isLabel_,
                           Options options = {})
        : key(std::move(key_))
        , title(std::move(title_))
        , icon(std::move(icon_))
        , getNavPage(std::move(options.getNavPage))
        , isLabel(isLabel_)
        , isSubParent(options.isSubParent)
        , isHidden(std::move(isHidden_))
    {
    }

    QString key;
    QString title;                    // translation key; a button shows "m_" + title
    Icon icon;                     // the first non-heading entry also gives the module's page icon
    PageBuilder getNavPage;           // the page shown when the entry is selected
    bool isLabel = false;             // a section heading without a page
    std::optional<bool> isSubParent;  // tapping only marks the entry as selected
    HiddenTest isHidden;
};

// One button of the member profile.
struct AppModuleAboneProfileButonModel
{
    QString key;
    QString title;
    Icon icon;
    std::function<QWidget *(QWidget *context, const ParseObject &member)> builder;
    std::function<bool(const ParseObject &member)> isHidden;
};

// One app-bar item.
struct AppModuleAppBarButonModel
{
    QString key;
    PageBuilder builder;
    HiddenTest isHidden;
};

// One tab of the right bar.
struct RightBarItem
{
    QString key;
    PageBuilder tabBuilder;
    PageBuilder builder;
    HiddenTest isHidden;
};

// One group of the all-operations page.
struct AppModuleTumGroupModel
{
    QString title;
    QString code;
    HiddenTest isHidden;
};

// One tile of the all-operations page; `title` is also its identity for search and favourites.
struct AppModuleTumIslemButonModel
{
    QString groupCode;
    QString title;
    bool noAppBar = false;
    Icon icon;
    PageBuilder builder;
    HiddenTest isHidden;
};

// One named page, reachable by its route name.
struct CoreNamedRouter
{
    QString name;
    QString title;  // already translated; empty means "an_" + name is shown
    Icon icon;
    PageBuilder builder;
    HiddenTest isHidden;  // the page counts as not permitted while it answers true
    std::optional<bool> noAppBar;
    std::optional<bool> homeButtonHidden;
    std::function<QCoro::Task<>(QWidget *context)> openAction;  // replaces pushing the page
};

// A function other modules may call by name. The result is null when there is nothing to give.
struct DynamicFunctionModel
{
    QString name;
    std::function<QCoro::Task<QVariant>(QWidget *context, QVariantMap arguments)> function;
};

// The callback a hooked control gets: the host runs the given operation (when any), then redraws.
using HookCallback = std::function<void(std::function<void()> beforeRedraw)>;

// A control a module places on another module's page.
struct HookWidgetModel
{
    QString name;
    HiddenTest isHidden;
    std::function<QWidget *(QWidget *context, const QVariantMap &data, HookCallback callback)> builder;
};

// An item a module adds to another module's menu.
struct HookItemModel
{
    QString name;
    HiddenTest isHidden;
    std::function<QVariant(QWidget *context, const QVariant &data)> builder;
};

// A page reachable when the application runs embedded in a web view.
struct WebViewRouter
{
    QString name;
    HiddenTest isHidden;
    std::function<QWidget *(QWidget *context, const QJsonValue &arguments)> builder;
};

// A page of the system settings.
struct SystemConfigPageModel
{
    QString name;
    PageBuilder builder;
};

// A module's section of the automatic-jobs page: built with the page's operations on the tasks
// (OtomatikGorevKontrol, core/controls/otomatik_gorev), with which the module wires its cards.
struct OtomatikGorevSayfasiModel
{
    QString name;
    std::function<QWidget *(QWidget *context, const OtomatikGorevKontrol &kontrol)> builder;
};
