#pragma once

#include <QList>
#include <QString>

// The platform services of the program, registered in this fixed order before the application
// runs. Kinds that mean nothing on this platform are registered inactive.
void registerGeneratedPlugins();
// The class names in registration order.
QStringList generatedPluginNames();
