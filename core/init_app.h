#pragma once

#include "core/module/app_template.h"

#include <QCoroTask>
#include <QJsonValue>
#include <QList>
#include <QLocale>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class QMainWindow;

// The start of the panel when it runs embedded in a web view, read from the application's base
// address. The desktop program has no base address, so the values keep their defaults.
struct WebViewStart
{
    bool isWebView = false;
    QString page;
    std::optional<QJsonValue> arguments;
    bool dark = false;

    static WebViewStart &current();
};

// Turns the registered modules into a running panel: supporting services, templates, saved
// login, device identifier, customer mode, language, navigation maps, the application-wide
// state holders, and the application frame showing the start page. Called once, by the
// registry's run.
QCoro::Task<> initApp(QList<std::shared_ptr<AppTemplate>> templates, std::function<QCoro::Task<>()> initFunction,
                      QVariant unused, QList<QLocale> supportedLocales);

// The application frame: a main window titled with the product name whose central widget is
// the page stack, holding the start page. Made by initApp; callers own the window.
std::unique_ptr<QMainWindow> createApplicationFrame();

// The window the host made for the panel: initApp builds the frame inside it and leaves its
// geometry (restored by the host) alone. Without one, initApp makes its own window.
void setHostWindow(QMainWindow *window);
// Fills a window with the application frame: title, the page stack and the start page.
void buildApplicationFrame(QMainWindow *frame);

// The frame initApp showed; nullptr before initApp or after a reset.
QMainWindow *applicationFrame();

// Drops everything the registry and initApp set up for the run, so a process can start over
// (tests): the frame, the state holders, the templates, the modules and their indexes.
void resetApplication();
