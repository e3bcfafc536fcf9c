#pragma once

#include "core/module/app_module.h"

// The member search: the search box in the app bar, whose chosen member opens the profile.
class UserSearchModule : public AppModule
{
public:
    QString moduleName() const override;
    QList<CoreAuthModel> authorizations() const override;
    QWidget *getAuthDescription() const override;
    QList<AppModuleAppBarButonModel> appBarItems() const override;

    // The app-bar search box: the label and a search symbol on a desktop-size window, the symbol
    // alone on smaller ones.
    static QWidget *appBarSearch(QWidget *context);
};
