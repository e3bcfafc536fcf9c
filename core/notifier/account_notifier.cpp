#include "core/notifier/account_notifier.h"

AccountNotifier::AccountNotifier(QObject *parent)
    : QObject(parent)
{
}

void AccountNotifier::setHaritlatmaSayisi(int count)
{
    if (m_haritlatmaSayisi == count)
        return;
    m_haritlatmaSayisi = count;
    emit changed();
}

void AccountNotifier::setNewNotify(int count)
{
    if (m_newNotify == count)
        return;
    m_newNotify = count;
    emit changed();
}

void AccountNotifier::incrementNotifiy()
{
    ++m_newNotify;
    emit changed();
}

void AccountNotifier::decreaseNotify()
{
    --m_newNotify;
    emit changed();
}

void AccountNotifier::resetCountsSilently()
{
    m_haritlatmaSayisi = 0;
    m_newNotify = 0;
}
