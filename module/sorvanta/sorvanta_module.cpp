#include "module/sorvanta/sorvanta_module.h"

#include "core/controller/account_service.h"
#include "core/controls/accordion_menu.h"
#include "core/controls/s_button.h"
#include "core/lang/lang.h"
#include "core/mixin/manager.h"
#include "core/mixin/shell_state.h"
#include "core/template.h"
#include "core/theme/theme_applier.h"
#include "module/kafe/kafe_module.h"
#include "module/musteri/view/yeni_musteri.h"
#include "module/sorvanta/view/customer/antrenorlerden_musteriler.h"
#include "module/sorvanta/view/profile/user_oturumlar_page.h"
#include "module/sorvanta/view/profile/user_qr_page.h"
#include "module/sorvanta/view/qr/kod_oku_content.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

const QString kMusteri = QStringLiteral("musteri");

YetkiMap pairs(std::initializer_list<std::pair<const char *, const char *>> list)
{
    YetkiMap map;
    for (const auto &[module, key] : list)
        map.append({QString::fromLatin1(module), QString::fromLatin1(key)});
    return map;
}

// A section title of the main navigation: no page, shown unless the test answers true.
AppModuleNavButonModel header(const char *titleKey, const char *key, HiddenTest isHidden)
{
    return AppModuleNavButonModel(QString::fromLatin1(titleKey), Icon(), QString::fromLatin1(key), std::move(isHidden),
                                  true);
}

// Shown as soon as one of the pairs is permitted.
HiddenTest unlessPermitted(YetkiMap map)
{
    return [map] { return !AccountService::yetkili({map}); };
}

QCoro::Task<> openYeniKayit(QPointer<QWidget> context)
{
    DialogOptions options;
    options.title = Lang::txt(QStringLiteral("yeni_kayit"));
    options.titleIcon = Icons::add;
    options.scrollable = false;
    options.constraints = QSize(int(Template::windowWidth(context) * 0.8), 700);
    DialogBuilder builder = [](QWidget *, DialogSetState) -> QWidget * { return new YeniMusteri; };
    co_await Manager::openDialog(std::move(builder), context, std::move(options));
}

QCoro::Task<> openReport(QPointer<QWidget> context)
{
    ExternalPageOptions options;
    options.title = Lang::txt(QStringLiteral("antrenorlerden_musteriler"));
    options.noAppBar = true;
    co_await Manager::openExtrenalPage(new AntrenorlerdenMusteriler, context, options);
}

QCoro::Task<> openKodOku(QPointer<QWidget> context)
{
    ExternalPageOptions options;
    options.title = Lang::txt(QStringLiteral("kod_oku"));
    options.noAppBar = true;
    co_await Manager::openExtrenalPage(new KodOku, context, options);
}

// The app bar's new-member button: the add symbol, and its text on a desktop-size window.
QWidget *yeniKayitButton(QWidget *context)
{
    const QColor foreground = ThemeApplier::customColors().appBarForeground.value_or(ThemeApplier::colors().onPrimary());
    auto *button = new QPushButton;
    button->setObjectName(QStringLiteral("appbarYeniKayit"));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(QIcon(SIconGlyph::pixmap(Icons::add, foreground, 22, button->devicePixelRatioF())));
    if (ShellState::isDesktopLayout)
        button->setText(Lang::txt(QStringLiteral("yeni_kayit")));
    button->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: transparent; border: none; "
                                         "padding: 4px 8px; }")
                              .arg(foreground.name()));
    QPointer<QWidget> owner(context);
    QObject::connect(button, &QPushButton::clicked, button, [owner] {
        if (owner)
            QCoro::connect(openYeniKayit(owner), owner.data(), [] {});
    });
    return button;
}

}  // namespace

QString SorvantaModule::moduleName() const
{
    return QStringLiteral("sorvanta");
}

QList<CoreAuthModel> SorvantaModule::authorizations() const
{
    auto member = [](const char *code) {
        CoreAuthModel::Options options;
        options.extraModuleCode = kMusteri;
        options.subGropCode = QStringLiteral("musteri_goruntuleme_ekleme_duzenleme");
        return CoreAuthModel(QString::fromLatin1(code), options);
    };
    auto advanced = [](const char *code) {
        CoreAuthModel::Options options;
        options.authGroup = CoreAuthModelGroup::gelismis;
        return CoreAuthModel(QString::fromLatin1(code), options);
    };
    return {member("st_user_mobile_add_premium"), member("keypadKodu"), advanced("profileAktifOturumlar"),
            advanced("antrenorlerdenMusteriler"), advanced("rfidKartHareketleri")};
}

QList<AppModuleNavButonModel> SorvantaModule::mainNavButonlari() const
{
    const HiddenTest hotSales = [] {
        const bool refused = AccountService::yetkiHatasi(QStringLiteral("market"), QStringLiteral("home"))
                          && AccountService::yetkiHatasi(QStringLiteral("otomat"), QStringLiteral("home"))
                          && AccountService::yetkiHatasi(QStringLiteral("stock"), QStringLiteral("stockHome"));
        return refused && !KafeModule::modulGorur();
    };
    const HiddenTest otherSports = [] {
        for (const char *module : {"functionalfitness", "padel", "sporOkulu", "tesis"}) {
            if (!AccountService::yetkiHatasi(QString::fromLatin1(module), QStringLiteral("home")))
                return false;
        }
        return true;
    };
    return {
        header("sicak_satis", "otomat_market_label", hotSales),
        header("diger", "diger_label",
               unlessPermitted(pairs({{"sozlesme", "home"}, {"mobil", "home"}, {"cabinet", "home"},
                                      {"antreman", "home"}, {"diyetisyen", "home"}, {"sms", "home"}}))),
        header("diger_branslar", "diger_branslar_label", otherSports),
        header("zenit", "zenit_label",
               unlessPermitted(pairs({{"pdks", "home"}, {"crm", "home"}, {"intelligence", "home"}, {"crm", "panolar"},
                                      {"crm", "kisiselTakvim"}, {"sorvantaChat", "liveChat"}, {"sanalpos", "home"}}))),
        header("sistem", "sistem_label", [] { return false; }),
    };
}

bool SorvantaModule::userQrHidden(const ParseObject &member) const
{
    for (const char *kind : {"isAdmin", "isCoach", "isStaff", "isDietician"}) {
        if (member.get(QString::fromLatin1(kind)) == QJsonValue(true))
            return true;
    }
    return isNotAuthorized(QStringLiteral("st_user_mobile_add_premium"));
}

QList<AppModuleAboneProfileButonModel> SorvantaModule::aboneProfilButtonlari() const
{
    return {
        AppModuleAboneProfileButonModel{
            QStringLiteral("user_qr"), QStringLiteral("user_qr"), Icons::qr_code,
            [](QWidget *, const ParseObject &member) -> QWidget * { return new UserQrPage(member); },
            [this](const ParseObject &member) { return userQrHidden(member); }},
        AppModuleAboneProfileButonModel{
            QStringLiteral("user_online_oturumlar"), QStringLiteral("user_online_oturumlar"), Icons::devices,
            [](QWidget *, const ParseObject &member) -> QWidget * { return new UserOturumlarPage(member); },
            [this](const ParseObject &) { return isNotAuthorized(QStringLiteral("profileAktifOturumlar")); }},
    };
}

QList<AppModuleAppBarButonModel> SorvantaModule::appBarItems() const
{
    // The code reader's entry is declared but never shown: its test always answers true.
    AppModuleAppBarButonModel kodOku{
        QStringLiteral("appbarKodOku"),
        [](QWidget *context) -> QWidget * {
            auto *button = new SIconButton(Icons::qr_code_scanner, Qt::transparent, [owner = QPointer<QWidget>(context)] {
                if (owner)
                    QCoro::connect(openKodOku(owner), owner.data(), [] {});
            }, Qt::white, true);
            button->setObjectName(QStringLiteral("appbarKodOku"));
            return button;
        },
        [] { return true; }};
    AppModuleAppBarButonModel yeniKayit{QStringLiteral("appbarYeniKayit"), yeniKayitButton, [] {
        return AccountService::yetkiHatasi(kMusteri, QStringLiteral("musteriEkle"))
            && AccountService::yetkiHatasi(kMusteri, QStringLiteral("st_user_add"));
    }};
    return {kodOku, yeniKayit};
}

QList<HookItemModel> SorvantaModule::hookItems() const
{
    HookItemModel report;
    report.name = QStringLiteral("musteri-rapor-buton-accordion");
    report.isHidden = [] { return false; };
    report.builder = [this](QWidget *, const QVariant &) {
        AccordionMenuItem item;
        item.title = Lang::txt(QStringLiteral("antrenorlerden_musteriler"));
        item.icon = Icons::recent_actors;
        item.onTap = [](QWidget *context) {
            QPointer<QWidget> owner(context);
            if (owner)
                QCoro::connect(openReport(owner), owner.data(), [] {});
        };
        item.isHidden = [this] { return isNotAuthorized(QStringLiteral("antrenorlerdenMusteriler")); };
        return QVariant::fromValue(item);
    };
    return {report};
}

QList<WebViewRouter> SorvantaModule::webViewRouters() const
{
    WebViewRouter userQr;
    userQr.name = QStringLiteral("userqr");
    // The profile button's right: the route opens the same section.
    userQr.isHidden = [this] { return isNotAuthorized(QStringLiteral("st_user_mobile_add_premium")); };
    userQr.builder = [this](QWidget *, const QJsonValue &arguments) -> QWidget * {
        const ParseObject member(QStringLiteral("_User"), arguments.toObject().value(QStringLiteral("user")).toObject());
        if (userQrHidden(member))
            return nullptr;
        return new UserQrPage(member);
    };
    return {userQr};
}

QList<AppModuleTumGroupModel> SorvantaModule::tumIslemButtonGrubu() const
{
    return {};
}

QList<AppModuleTumIslemButonModel> SorvantaModule::tumIslemButtonlari() const
{
    return {};
}
