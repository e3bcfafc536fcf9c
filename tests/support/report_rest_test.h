#pragma once

#include "tests/support/signed_in_admin_test.h"

// A report page's test: a signed-in administrator with the branch holder, and the loopback server
// in use.
class ReportRestTest : public SignedInAdminTest
{
protected:
    void SetUp() override
    {
        SignedInAdminTest::SetUp();
        useServer(server);
    }

    TestHttpServer server;
};
