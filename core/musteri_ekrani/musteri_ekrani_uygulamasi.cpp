#include "core/musteri_ekrani/musteri_ekrani_uygulamasi.h"

#include <QDebug>

namespace {
const QLatin1String kArgumentPrefix("--musteri-ekrani=");
}

bool MusteriEkraniUygulamasi::bununIcinMi(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        if (argument.startsWith(kArgumentPrefix))
            return true;
    }
    return false;
}

QCoro::Task<> MusteriEkraniUygulamasi::calistir(QStringList arguments)
{
    Q_UNUSED(arguments);
    // The argument carries the link token: it is never written to the log.
    qInfo().noquote() << "[MusteriEkrani] display process started";
    co_return;
}
