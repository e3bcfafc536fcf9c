#pragma once

#include "core/init_app.h"
#include "core/module/providers.h"
#include "core/notifier/branch_notifier.h"
#include "tests/support/rest_test.h"
#include "tests/support/sign_in.h"

#include <QJsonObject>

// A report page's test: the loopback server, the application's branch holder and a signed-in
// administrator.
class ReportRestTest : public RestTest
{
protected:
    void SetUp() override
    {
        RestTest::SetUp();
        resetApplication();
        Providers::install({Providers::of<BranchNotifier>()});
        useServer(server);
        signInStaff(QJsonObject{{"isAdmin", true}});
    }
    void TearDown() override
    {
        resetApplication();
        RestTest::TearDown();
    }

    TestHttpServer server;
};
