#pragma once

#include "core/theme/icons.h"

#include "core/mixin/page_key.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <optional>

class CorePage;

// A module home page: the page class supplies its module, title, menu entries and body, and
// build() gives the shared frame (CorePage) around them. The page key lets the page reach its
// branch-bound content later (refreshContent).
class PageMixin
{
public:
    PageMixin() = default;
    virtual ~PageMixin();
    PageMixin(const PageMixin &) = delete;
    PageMixin &operator=(const PageMixin &) = delete;

    // The module's code, as in its right keys ("crm", "abonelik", ...).
    virtual QString moduleCode() const = 0;
    // A translation key or an already translated text.
    virtual QString title() const = 0;
    virtual std::optional<QString> longTitle() const { return std::nullopt; }
    // The right the page needs within its module; nothing lets any signed-in user in.
    virtual std::optional<QString> rightKey() const { return std::nullopt; }
    // The page icon; nothing takes the module icon.
    virtual Icon icon() const { return {}; }
    // Ends the subtitle key "modul_alt_baslik_"; the module code unless the page says otherwise.
    virtual QString subtitleSuffix() const { return moduleCode(); }
    virtual QList<QWidget *> getNav(QWidget *context) = 0;
    // The body; it registers its branch-bound content under the key.
    virtual QWidget *getBody(QWidget *context, PageKeyPtr pageKey) = 0;
    // The module scene, or nullptr.
    virtual QWidget *menuSahnesi(QWidget *context);

    CorePage *build(QWidget *context);
    // Whether the signed-in user lacks the key within the page's module. Administrators and
    // managers pass; "<module>-full" grants every key; an absent key passes any signed-in user.
    bool isNotAuthorized(const std::optional<QString> &key) const;
    // Asks the branch-bound content under the page key to load again.
    void refreshContent();

    PageKeyPtr pageKey() const { return m_pageKey; }

private:
    PageKeyPtr m_pageKey = std::make_shared<PageKey>();
};
