#include "module/usersearch/usersearch_module.h"

#include "core/controller/account_service.h"
#include "core/controls/s_alert.h"
#include "core/controls/s_box.h"
#include "core/controls/s_button.h"
#include "core/controls/s_layout.h"
#include "core/lang/lang.h"
#include "core/mixin/manager.h"
#include "core/mixin/shell_state.h"
#include "core/theme/color_math.h"
#include "core/theme/qt_theme.h"
#include "core/theme/theme_applier.h"
#include "core/view/profile/profile_page.h"
#include "module/usersearch/user_select_popup.h"

#include <QCoroTask>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// Opens the chosen member's profile full-screen: on a phone-size window under the profile
// title, otherwise under the member's name, following renames.
void openProfile(QPointer<QWidget> context, const ParseObject &member)
{
    if (!context)
        return;
    ExternalPageOptions options;
    if (ShellState::isMobileLayout) {
        options.title = Lang::txt(QStringLiteral("profil_sayfasi"));
    } else {
        options.title = member.getString(QStringLiteral("uname"));
        options.profilUserId = member.objectId();
    }
    QCoro::connect(Manager::openExtrenalPage(new ProfilePage(member.objectId()), context, options), context.data(),
                   [](const QVariant &) {});
}

} // namespace

QString UserSearchModule::moduleName() const
{
    return QStringLiteral("userSearch");
}

QList<CoreAuthModel> UserSearchModule::authorizations() const
{
    QList<CoreAuthModel> rights;
    for (const char *code : {"showAllBranchCustomer", "showBalance", "showCredit"}) {
        CoreAuthModel::Options options;
        options.extraModuleCode = QStringLiteral("musteri");
        options.subGropCode = QStringLiteral("musteri_arama");
        rights.append(CoreAuthModel(QLatin1String(code), options));
    }
    return rights;
}

QWidget *UserSearchModule::getAuthDescription() const
{
    return new SAlert(Lang::txt(QStringLiteral("panel_goruntuleme_yetkisi_olanlar_arama_yapabilir")), AlertType::info);
}

QWidget *UserSearchModule::appBarSearch(QWidget *context)
{
    const QColor foreground = ThemeApplier::customColors().appBarForeground.value_or(QColor(Qt::white));
    auto *face = new QWidget;
    face->setObjectName(QStringLiteral("userSearchBox"));
    auto *row = bareRow(face);
    row->setContentsMargins(10, 0, 8, 0);
    auto *icon = new SIconGlyph(Icons::search, foreground, 20);
    icon->setFixedSize(20, 20);
    QWidget *box = nullptr;
    if (ShellState::isDesktopLayout) {
        auto *label = new QLabel(Lang::txt(QStringLiteral("kullanici_ara")));
        label->setObjectName(QStringLiteral("userSearchBoxLabel"));
        QtTheme::setTextRole(label, QtTheme::kOnAppBar);
        row->addWidget(label, 1);
        row->addWidget(icon);
        box = new SDecoratedBox(face, [foreground] {
            BoxDecoration d;
            d.color = withOpacity(foreground, 0.15);
            d.borderRadius = 8;
            return d;
        });
        box->setFixedSize(160, 40);
    } else {
        row->setContentsMargins(8, 0, 8, 0);
        row->addWidget(icon);
        box = face;
        box->setFixedSize(36, 40);
    }
    QPointer<QWidget> shell(context);
    auto *picker = new UserSelectPopup(box, [shell](const ParseObject &member) { openProfile(shell, member); });
    picker->setObjectName(QStringLiteral("userSearch"));
    return new SAlign(Qt::AlignRight | Qt::AlignVCenter, picker);
}

QList<AppModuleAppBarButonModel> UserSearchModule::appBarItems() const
{
    return {AppModuleAppBarButonModel{
        QStringLiteral("userSearch"), [](QWidget *context) { return appBarSearch(context); },
        [] { return AccountService::yetkiHatasi(QStringLiteral("musteri"), QStringLiteral("UserQuery")); }}};
}
