#include "module/velmarind/view/ai_ayarlari_page.h"
#include "module/velmarind/view/ai_openai_kurulum_page.h"

#include "core/lang/lang.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

void showTitle(QWidget *page, const QString &titleKey)
{
    auto *column = new QVBoxLayout(page);
    auto *title = new QLabel(Lang::txt(titleKey), page);
    title->setObjectName(QStringLiteral("placeholderTitle"));
    title->setProperty("role", QStringLiteral("dialogTitle"));
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
}

} // namespace

AiAyarlariPage::AiAyarlariPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("aiAyarlariPage"));
    showTitle(this, kTitleKey);
}

AiOpenAiKurulumPage::AiOpenAiKurulumPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("aiOpenAiKurulumPage"));
    showTitle(this, kTitleKey);
}
