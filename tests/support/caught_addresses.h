#pragma once

#include "core/template.h"

#include <QList>
#include <QUrl>

// Catches the addresses the panel hands to the system instead of opening them, for as long as
// it lives; `answer` is what the system is said to reply.
struct CaughtAddresses
{
    QList<QUrl> urls;
    bool answer = true;

    CaughtAddresses()
    {
        Template::setUrlOpener([this](const QUrl &url) {
            urls.append(url);
            return answer;
        });
    }
    ~CaughtAddresses() { Template::setUrlOpener({}); }
    CaughtAddresses(const CaughtAddresses &) = delete;
    CaughtAddresses &operator=(const CaughtAddresses &) = delete;
};
