#include "core/theme/icons.h"

QString Icon::name() const
{
    return m_entry ? QString::fromLatin1(m_entry->name) : QString();
}

QString Icon::glyph() const
{
    return m_entry ? QString(QChar(m_entry->codepoint)) : QString();
}

QList<Icon> Icon::all()
{
    static const QList<Icon> entries{
#define SORVANTA_ICON_ITEM(id, name, codepoint) Icon(Icons::id),
        SORVANTA_ICON_TABLE(SORVANTA_ICON_ITEM)
#undef SORVANTA_ICON_ITEM
    };
    return entries;
}

Icon Icon::named(const QString &name)
{
    for (const Icon icon : all()) {
        if (icon.name() == name)
            return icon;
    }
    return {};
}
