#pragma once

#include "template/blue_grey_template.h"
#include "template/blue_red_template.h"
#include "template/green_template.h"
#include "template/modern_template.h"
#include "template/red_template.h"
#include "template/standart_template.h"
#include "template/yellow_template.h"
#include "template/zenit_template.h"

#include <QList>
#include <memory>

// The eight templates in the order the panel registers them.
inline QList<std::shared_ptr<AppTemplate>> allTemplates()
{
    return {std::make_shared<ModernTemplate>(), std::make_shared<StandartTemplate>(),
            std::make_shared<ZenitTemplate>(),  std::make_shared<BlueRedTemplate>(),
            std::make_shared<BlueGreyTemplate>(), std::make_shared<GreenTemplate>(),
            std::make_shared<YellowTemplate>(), std::make_shared<RedTemplate>()};
}
