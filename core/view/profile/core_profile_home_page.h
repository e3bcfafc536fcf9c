#pragma once

#include "core/controls/s_placeholder.h"
#include "core/model/parse_object.h"

// The default home tab of a member profile, until the member module supplies its own: a
// placeholder box.
class CoreProfileHomePage : public SPlaceholder
{
    Q_OBJECT
public:
    explicit CoreProfileHomePage(const ParseObject &member = {}, QWidget *parent = nullptr);
};
