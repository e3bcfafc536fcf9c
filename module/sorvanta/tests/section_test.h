#pragma once

#include "core/controls/message_dialog.h"
#include "core/lang/lang.h"
#include "tests/support/report_rest_test.h"
#include "tests/support/standard_theme.h"
#include "tests/support/widget_input.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

// A section of the member profile against the loopback server: the standard look, a signed-in
// administrator of account 1001 and a window to show the section in.
class SectionTest : public ReportRestTest
{
protected:
    void SetUp() override
    {
        ReportRestTest::SetUp();
        theme = std::make_unique<StandardTheme>();
        Lang::setLanguage(QStringLiteral("tr"));
        window.resize(900, 1100);
        window.show();
    }
    void TearDown() override
    {
        rejectOpenDialogs();  // the confirmation questions too
        QApplication::processEvents();
        delete section;
        theme.reset();
        ReportRestTest::TearDown();
    }

    // Shows the section full-size in the window.
    template<typename T>
    T *show(T *widget)
    {
        section = widget;
        widget->setParent(&window);
        widget->setGeometry(0, 0, window.width(), window.height());
        widget->show();
        return widget;
    }
    // An answer of the server: success with the result map.
    static TestResponse ok(const QJsonObject &result)
    {
        return TestResponse::json(QJsonObject{{"success", true}, {"result", result}});
    }
    static TestResponse refused(const QString &message, int status = 400)
    {
        QJsonObject body{{"success", false}};
        if (!message.isEmpty())
            body.insert("message", message);
        return TestResponse::json(body, status);
    }
    QStringList toasts()
    {
        QStringList texts;
        for (SToast *toast : ToastHost::of(&window)->toasts())
            texts << toast->text();
        return texts;
    }
    QString shownText(const QString &name) const
    {
        const QLabel *label = shownChild<QLabel>(section, name);
        return label ? label->text() : QString();
    }
    QList<RecordedRequest> requestsTo(const QString &path) const
    {
        QList<RecordedRequest> found;
        for (const RecordedRequest &r : server.requests()) {
            if (r.path == path)
                found << r;
        }
        return found;
    }

    std::unique_ptr<StandardTheme> theme;
    QWidget window;
    QPointer<QWidget> section;
};
