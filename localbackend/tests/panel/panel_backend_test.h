#pragma once

#include "core/api/provider_controller.h"
#include "localbackend/local_backend.h"
#include "tests/support/signed_in_admin_test.h"

#include <QTemporaryDir>

// The back end in this process on a free port with a fresh data file, the panel's REST and AI
// bases on it, a fresh application with the branch holder, and the demo administrator signed in
// through the panel's own client.
class PanelBackendTest : public SignedInAdminTest
{
protected:
    void SetUp() override
    {
        SignedInAdminTest::SetUp();
        ASSERT_TRUE(m_backend.start(m_dir.filePath(QStringLiteral("club.sqlite")), 0));
        RunConfiguration &c = RunConfiguration::current();
        c.apiBaseUrl = m_backend.baseUrl() + QStringLiteral("/api");
        c.secondaryApiBaseUrl = c.apiBaseUrl;
        c.aiBaseUrl = m_backend.baseUrl() + QStringLiteral("/ai/api");
        signInAs(QStringLiteral("admin"), QStringLiteral("admin123"));
    }

    // Signs a demo staff user in; the account holds the staff record the back end answered.
    void signInAs(const QString &username, const QString &password)
    {
        AccountService::setCurrentAccount(nullptr);
        const RestResult login = runTask(ApiRequest().post(
            QStringLiteral("1001/session"), QStringLiteral("/login"),
            QJsonObject{{"email", username}, {"password", password}, {"panel", "Sorvanta"}}));
        ASSERT_TRUE(login.success);
        const QJsonObject answer = login.result.toObject();
        AccountService::setCurrentAccount(std::make_shared<AccountModel>(
            QStringLiteral("1001"), QDateTime::currentDateTimeUtc(), answer.value("token").toString(),
            ParseObject(QStringLiteral("_User"), answer.value("staff").toObject())));
    }

    QTemporaryDir m_dir;
    LocalBackend m_backend;
};
