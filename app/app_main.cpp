#include "app/app_main.h"

QCoro::Task<> appMain(QStringList arguments)
{
    Q_UNUSED(arguments);
    co_return;
}
