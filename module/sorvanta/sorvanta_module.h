#pragma once

#include "core/module/app_module.h"

// The front desk, the product's own module: its permissions, the main navigation's section
// headers, the member profile's QR-code and online-session tabs, the app bar's new-member
// button, the members-per-coach entry of the member area's reports and the member QR page of
// the web-view mode.
class SorvantaModule : public AppModule
{
public:
    QString moduleName() const override;
    QList<CoreAuthModel> authorizations() const override;
    QList<AppModuleNavButonModel> mainNavButonlari() const override;
    QList<AppModuleAboneProfileButonModel> aboneProfilButtonlari() const override;
    QList<AppModuleAppBarButonModel> appBarItems() const override;
    QList<HookItemModel> hookItems() const override;
    QList<WebViewRouter> webViewRouters() const override;
    QList<AppModuleTumGroupModel> tumIslemButtonGrubu() const override;
    QList<AppModuleTumIslemButonModel> tumIslemButtonlari() const override;

    // The hidden test of the profile button "user_qr" for the member shown: staff, coaches,
    // dietitians and administrators get no QR here, others only with the right.
    bool userQrHidden(const ParseObject &member) const;
};
