#pragma once

#include "core/init_app.h"
#include "core/module/providers.h"
#include "core/notifier/branch_notifier.h"
#include "tests/support/rest_test.h"
#include "tests/support/sign_in.h"

// Where a report test starts: a fresh application with the branch holder installed and an
// administrator of account "1001" signed in; it leaves a fresh application behind.
class SignedInAdminTest : public RestTest
{
protected:
    void SetUp() override
    {
        RestTest::SetUp();
        resetApplication();
        Providers::install({Providers::of<BranchNotifier>()});
        signInAdmin();
    }
    void TearDown() override
    {
        resetApplication();
        RestTest::TearDown();
    }

    // A back end that checks the session is given the token it handed out.
    static void signInAdmin(const QString &token = QStringLiteral("token"))
    {
        signInStaff(QJsonObject{{"isAdmin", true}}, QStringLiteral("1001"), token);
    }
};
