#pragma once

#include <QCoroTask>
#include <QStringList>

// The application library's entry: the host calls it once per process with the arguments.
QCoro::Task<> appMain(QStringList arguments);
