#pragma once

#include "core/controller/language_service.h"
#include "core/init_app.h"
#include "core/lang/lang.h"

#include <QApplication>
#include <gtest/gtest.h>

// A test that starts the application frame: it starts from nothing and leaves nothing behind,
// the language and layout direction included.
template<typename Base = ::testing::Test>
class AppFrameTest : public Base
{
protected:
    void SetUp() override
    {
        resetApplication();
        m_language = Lang::language();
    }
    void TearDown() override
    {
        Lang::setLanguage(m_language);
        LanguageService::setCurrentLanguage(QStringLiteral("tr"));
        QApplication::setLayoutDirection(Qt::LeftToRight);
        resetApplication();
    }

private:
    QString m_language;
};
