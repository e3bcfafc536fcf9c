// The host program: creates the application object and hands the process to the library.
#include "app/app_main.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Sorvanta"));
    QApplication::setApplicationName(QStringLiteral("sorvanta"));
    auto started = appMain(QApplication::arguments());
    Q_UNUSED(started);
    return QApplication::exec();
}
