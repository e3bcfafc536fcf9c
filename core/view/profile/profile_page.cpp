#include "core/view/profile/profile_page.h"

#include "core/controls/s_layout.h"
#include "core/module/module_page_manager.h"
#include "core/view/profile/core_profile_page.h"

#include <QVBoxLayout>

ProfilePage::ProfilePage(const QString &memberId, QWidget *parent)
    : QWidget(parent)
    , m_memberId(memberId)
{
    setObjectName(QStringLiteral("profilePage"));
    m_page = ModulePageManager::getUserPage ? ModulePageManager::getUserPage(memberId) : nullptr;
    if (!m_page)
        m_page = new CoreProfilePage(memberId);
    bareColumn(this)->addWidget(m_page);
}
