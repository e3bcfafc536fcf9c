#include "localbackend/demo_data.h"
#include "localbackend/local_backend.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

int main(int argc, char **argv)
{
    // The demo media (pictures, a PDF, a video) are drawn at start: a GUI application, without a
    // display of its own.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("sorvanta-localbackend"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Local stand-in back end of the Sorvanta panel, serving on 127.0.0.1 only."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringList{"p", "port"},
                                        QStringLiteral("Port on 127.0.0.1; 0 picks a free one (default 8780)."),
                                        QStringLiteral("port"), QStringLiteral("8780"));
    const QString defaultData =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/localbackend.sqlite");
    const QCommandLineOption dataOption(QStringList{"d", "data"},
                                        QStringLiteral("SQLite data file, created and seeded when missing."),
                                        QStringLiteral("file"), defaultData);
    const QCommandLineOption quietOption(QStringList{"q", "quiet"}, QStringLiteral("Do not print served requests."));
    parser.addOptions({portOption, dataOption, quietOption});
    parser.process(app);

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535) {
        std::fprintf(stderr, "localbackend: invalid port\n");
        return 2;
    }
    const QString dataFile = parser.value(dataOption);
    QDir().mkpath(QFileInfo(dataFile).absolutePath());

    LocalBackend backend;
    backend.setPrintRequests(!parser.isSet(quietOption));
    if (!backend.start(dataFile, quint16(port))) {
        std::fprintf(stderr, "localbackend: %s\n", qPrintable(backend.errorText()));
        return 1;
    }
    // The first line is read by scripts to learn the chosen port.
    std::printf("localbackend listening on %s\n", qPrintable(backend.baseUrl()));
    std::printf("data file: %s%s\n", qPrintable(QFileInfo(dataFile).absoluteFilePath()),
                backend.store().seeded() ? " (new, demo club seeded)" : "");
    for (const DemoCredential &login : DemoData::credentials())
        std::printf("demo sign-in (%s): account %s, user %s, password %s\n", qPrintable(login.role),
                    qPrintable(login.accountNo), qPrintable(login.username), qPrintable(login.password));
    std::fflush(stdout);
    return app.exec();
}
