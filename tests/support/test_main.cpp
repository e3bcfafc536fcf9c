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
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetListener);
    return RUN_ALL_TESTS();
}
