#pragma once

#include <QColor>

// The one fixed colour outside the templates: the confirm button of the confirmation dialogs.
class ClientTemplate
{
public:
    static QColor colorPrimary();
};
