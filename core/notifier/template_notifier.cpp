#include "core/notifier/template_notifier.h"

#include <QSettings>

void TemplateNotifier::setLeftNavSmallStatus(bool small)
{
    leftNavSmall = small;
    emit changed();
}

void TemplateNotifier::setLeftNavMobileToogle()
{
    leftNavMobile = !leftNavMobile;
    leftNavSmall = leftNavMobile;
    emit changed();
}

void TemplateNotifier::setRightNav(bool open)
{
    if (open == rightNav)
        return;
    rightNav = open;
    QSettings settings;
    settings.setValue(QStringLiteral("right_bar"), open);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return;  // the flag stays changed; without the write nobody is told
    emit changed();
}
