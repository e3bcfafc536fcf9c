#pragma once

#include <QList>
#include <QString>

// The one table of the icons the panel draws: each entry names a glyph of the icon font (its
// ligature name) and holds its code point, so drawing never depends on the font's ligature
// shaping. Controls take an `Icon`, which is an entry of this table or none; two icons are the
// same icon exactly when they are the same entry.
struct IconEntry
{
    const char *name;
    char16_t codepoint;
};

class Icon
{
public:
    constexpr Icon() = default;
    // Implicit: a table entry is an icon.
    constexpr Icon(const IconEntry &entry)
        : m_entry(&entry)
    {
    }

    bool isNull() const { return m_entry == nullptr; }
    explicit operator bool() const { return m_entry != nullptr; }
    // The font's name of the glyph ("" for none).
    QString name() const;
    // The text that draws the glyph in the icon font ("" for none).
    QString glyph() const;

    friend bool operator==(Icon a, Icon b) { return a.m_entry == b.m_entry; }

    // The entry of that name, or none.
    static Icon named(const QString &name);
    // Every entry, in table order.
    static QList<Icon> all();

private:
    const IconEntry *m_entry = nullptr;
};

// X(identifier, font name, code point): the table. Identifiers follow the font's names; a name
// that is a C++ keyword gets a trailing underscore.
#define SORVANTA_ICON_TABLE(X)                                                                                 \
    X(add, "add", 0xe145)                                                                                      \
    X(arrow_drop_down, "arrow_drop_down", 0xe5c5)                                                              \
    X(chat, "chat", 0xe0b7)                                                                                    \
    X(check, "check", 0xe5ca)                                                                                  \
    X(chevron_left, "chevron_left", 0xe5cb)                                                                    \
    X(chevron_right, "chevron_right", 0xe5cc)                                                                  \
    X(close, "close", 0xe5cd)                                                                                  \
    X(color_lens, "color_lens", 0xe3b7)                                                                        \
    X(content_copy, "content_copy", 0xe14d)                                                                    \
    X(date_range, "date_range", 0xe916)                                                                        \
    X(remove, "remove", 0xe15b)                                                                                \
    X(store, "store", 0xe8d1)

namespace Icons {
#define SORVANTA_ICON_ENTRY(id, name, codepoint) inline constexpr IconEntry id{name, codepoint};
SORVANTA_ICON_TABLE(SORVANTA_ICON_ENTRY)
#undef SORVANTA_ICON_ENTRY
} // namespace Icons
