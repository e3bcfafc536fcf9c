#pragma once

#include "core/module/app_module.h"

// The cafe.
class KafeModule : public AppModule
{
public:
    QString moduleName() const override;

    // Whether the signed-in user may use the cafe at all: one of its keys "kafeSatis",
    // "kafeHesapKapat", "kafeBar", "kafeAyar", "kafeRapor" is permitted.
    static bool modulGorur();
};
