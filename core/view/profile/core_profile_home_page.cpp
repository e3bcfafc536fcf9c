#include "core/view/profile/core_profile_home_page.h"

CoreProfileHomePage::CoreProfileHomePage(const ParseObject &, QWidget *parent)
    : SPlaceholder(parent)
{
    setObjectName(QStringLiteral("coreProfileHomePage"));
}
