#pragma once

#include "core/mixin/report.h"
#include "core/view/report/core_report_filters_widget.h"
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

    // Report pages get the filter bar the running panel gives them (until the test ends).
    static void installFilterBar()
    {
        ReportPageBase::filterBarFactory = [](std::shared_ptr<CoreReportModel> model, ReportNotifier *notifier,
                                              QWidget *parent) -> QWidget * {
            return new CoreReportFiltersWidget(std::move(model), notifier, parent);
        };
    }

    void TearDown() override
    {
        ReportPageBase::filterBarFactory = {};
        SignedInAdminTest::TearDown();
    }

    TestHttpServer server;
};
