// The host program: the application object, the one main window with its saved frame, the
// platform services, then the application library's entry, which owns everything on screen.
#include "app/app_main.h"
#include "core/init_app.h"
#include "core/musteri_ekrani/musteri_ekrani_uygulamasi.h"
#include "host/generated_plugins.h"
#include "host/main_window.h"
#include "core/platform/web_engine.h"

#include <QApplication>

int main(int argc, char **argv)
{
    WebEngine::prepare(WebEngine::Mode::product);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Sorvanta"));
    QApplication::setApplicationName(QStringLiteral("sorvanta"));
    const QStringList arguments = QApplication::arguments();

    // The customer display runs this same program; only the panel keeps the window's frame.
    const bool display = MusteriEkraniUygulamasi::bununIcinMi(arguments);
    MainWindow window(!display);
    window.restoreFrame();
    registerGeneratedPlugins();
    setHostWindow(&window);

    auto started = appMain(arguments);
    Q_UNUSED(started);
    return QApplication::exec();
}
