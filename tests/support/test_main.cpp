#include "core/api/http_transport.h"
#include "core/platform/web_engine.h"
#include "tests/support/test_app.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
// Every test starts from the same process-wide state.
class ResetListener : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo &) override { TestApp::resetState(); }
};
}

int main(int argc, char **argv)
{
    TestApp::prepare();
    WebEngine::prepare(WebEngine::Mode::tests);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetListener);
    const int result = RUN_ALL_TESTS();
    // The tests never enter the application's own loop, so nothing says it is about to quit.
    HttpTransport::shutdown();
    return result;
}
