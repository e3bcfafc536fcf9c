#pragma once

#include <QWidget>

// The AI settings of the facility (provider, key, model). Stands in until the administration
// console is built: it shows only its title, so the AI dialog's way to the settings has a page.
class AiAyarlariPage : public QWidget
{
    Q_OBJECT
public:
    explicit AiAyarlariPage(QWidget *parent = nullptr);

    static inline const QString kTitleKey = QStringLiteral("ai_ayarlari");
};
