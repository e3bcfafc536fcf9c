#pragma once

#include <QCoroTask>
#include <QStringList>

// The customer display process: the same program started by the panel with the display
// argument. It shows what the panel sends and nothing else.
class MusteriEkraniUygulamasi
{
public:
    // True when any argument begins with "--musteri-ekrani=".
    static bool bununIcinMi(const QStringList &arguments);
    // Runs the display.
    static QCoro::Task<> calistir(QStringList arguments);
};
