#pragma once

#include <QWidget>

// The step-by-step guide to getting a key from the AI provider. Stands in until the
// administration console is built: it shows only its title.
class AiOpenAiKurulumPage : public QWidget
{
    Q_OBJECT
public:
    explicit AiOpenAiKurulumPage(QWidget *parent = nullptr);

    static inline const QString kTitleKey = QStringLiteral("aio_baslik");
};
