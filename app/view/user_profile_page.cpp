#include "app/view/user_profile_page.h"

#include "core/controls/s_layout.h"
#include "core/controls/s_placeholder.h"

#include <QVBoxLayout>

UserProfilePage::UserProfilePage(const QString &memberId, QWidget *parent)
    : QWidget(parent)
    , m_memberId(memberId)
{
    setObjectName(QStringLiteral("userProfilePage"));
    bareColumn(this)->addWidget(new SPlaceholder);
}
