#pragma once

#include "core/init_app.h"
#include "core/module/app_module.h"
#include "core/module/module_manager.h"

#include <QStringList>
#include <gtest/gtest.h>

// A module whose all-operations declarations the test sets.
class TumIslemTestModule : public AppModule
{
public:
    explicit TumIslemTestModule(QString name)
        : m_name(std::move(name))
    {
    }
    QString moduleName() const override { return m_name; }
    QList<AppModuleTumGroupModel> tumIslemButtonGrubu() const override { return groups; }
    QList<AppModuleTumIslemButonModel> tumIslemButtonlari() const override { return islemler; }

    TumIslemTestModule &group(const QString &code, const QString &title)
    {
        groups.append(AppModuleTumGroupModel{title, code, {}});
        return *this;
    }
    TumIslemTestModule &islem(const QString &groupCode, const QString &title, bool hidden = false,
                              PageBuilder builder = {}, bool noAppBar = false)
    {
        islemler.append(AppModuleTumIslemButonModel{groupCode, title, noAppBar, Icons::dashboard,
                                                    std::move(builder), [hidden] { return hidden; }});
        return *this;
    }

    QList<AppModuleTumGroupModel> groups;
    QList<AppModuleTumIslemButonModel> islemler;

private:
    QString m_name;
};

// Registers a module after those registered so far.
inline TumIslemTestModule &addTumIslemModule(const QString &name)
{
    auto module = std::make_unique<TumIslemTestModule>(name);
    TumIslemTestModule &ref = *module;
    ModuleManager::extraModule.push_back(std::move(module));
    return ref;
}

template<typename List>
QStringList titlesOf(const List &islemler)
{
    QStringList titles;
    for (const auto &islem : islemler)
        titles << islem.title;
    return titles;
}

// Every test starts and ends without modules, templates or page factories.
class TumIslemTest : public ::testing::Test
{
protected:
    void SetUp() override { resetApplication(); }
    void TearDown() override { resetApplication(); }
};
