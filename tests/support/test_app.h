#pragma once

#include <QCoroTask>
#include <QString>
#include <QTemporaryDir>
#include <functional>

// The environment every test program runs in: the offscreen platform, a temporary folder for
// settings, data and caches, a keychain service of its own, and a run configuration whose
// addresses all point at loopback ports where nothing listens.
class TestApp
{
public:
    // Prepares the environment; call before the QApplication exists (test_main does).
    static void prepare();
    // The temporary root of this test program's settings, data and caches.
    static QString rootDir();
    // Restores the run configuration, preferences and process-wide state between tests.
    static void resetState();
    // A loopback address where nothing listens (connections are refused at once).
    static QString refusedBaseUrl();
    // Where tests save pictures: $SORVANTA_SCREENSHOT_DIR, else screenshots/ in the build folder
    // (the one holding CMakeCache.txt), else the temporary root. Made when missing; empty when
    // it cannot be made.
    static QString screenshotDir();
};

// Runs a coroutine to its end on a nested event loop (tests only).
template<typename T>
T runTask(QCoro::Task<T> &&task);

// Processes events until the predicate holds or the time runs out; answers the predicate.
bool waitUntil(const std::function<bool()> &predicate, int timeoutMs = 5000);
// The same inside a running event loop: the web engine and the media framework make progress
// only there (between QTest's rounds of processing events the engine stalls for seconds).
bool waitInEventLoop(const std::function<bool()> &predicate, int timeoutMs = 5000);

#include <QCoroTask>
template<typename T>
T runTask(QCoro::Task<T> &&task)
{
    return QCoro::waitFor(std::move(task));
}
