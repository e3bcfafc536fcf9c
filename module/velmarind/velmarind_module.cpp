#include "module/velmarind/velmarind_module.h"

#include "module/velmarind/view/ai_ayarlari_page.h"
#include "module/velmarind/view/ai_openai_kurulum_page.h"

QString VelmarindModule::moduleName() const
{
    return QStringLiteral("velmarind");
}

QList<CoreNamedRouter> VelmarindModule::namedRouterList() const
{
    CoreNamedRouter settings;
    settings.name = QStringLiteral("velmarind_ai_ayarlari");
    settings.title = AiAyarlariPage::kTitleKey;
    settings.icon = Icons::settings;
    settings.builder = [](QWidget *) -> QWidget * { return new AiAyarlariPage; };
    CoreNamedRouter guide;
    guide.name = QStringLiteral("velmarind_ai_openai_kurulum");
    guide.title = AiOpenAiKurulumPage::kTitleKey;
    guide.icon = Icons::vpn_key;
    guide.builder = [](QWidget *) -> QWidget * { return new AiOpenAiKurulumPage; };
    return {settings, guide};
}
