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
// that is a C++ keyword gets a trailing underscore. The "ios_" entries stand for the iOS-style
// glyphs that modules declare, drawn with the nearest Material glyph: they stay entries of their
// own, so a drawing that treats some arrows specially can tell them apart.
#define SORVANTA_ICON_TABLE(X)                                                                                  \
    X(account_tree, "account_tree", 0xe97a)                                                                     \
    X(add, "add", 0xe145)                                                                                       \
    X(add_circle, "add_circle", 0xe147)                                                                         \
    X(add_circle_outline, "add_circle_outline", 0xe148)                                                         \
    X(arrow_back, "arrow_back", 0xe5c4)                                                                         \
    X(arrow_back_ios, "arrow_back_ios", 0xe5e0)                                                                 \
    X(arrow_circle_right, "arrow_circle_right", 0xeaaa)                                                         \
    X(arrow_downward, "arrow_downward", 0xe5db)                                                                 \
    X(arrow_drop_down, "arrow_drop_down", 0xe5c5)                                                               \
    X(arrow_forward, "arrow_forward", 0xe5c8)                                                                   \
    X(arrow_forward_ios, "arrow_forward_ios", 0xe5e1)                                                           \
    X(arrow_right_alt, "arrow_right_alt", 0xe941)                                                               \
    X(arrow_upward, "arrow_upward", 0xe5d8)                                                                     \
    X(article, "article", 0xef42)                                                                               \
    X(attach_money, "attach_money", 0xe227)                                                                     \
    X(auto_awesome, "auto_awesome", 0xe65f)                                                                     \
    X(autorenew, "autorenew", 0xe863)                                                                           \
    X(bar_chart, "bar_chart", 0xe26b)                                                                           \
    X(block, "block", 0xe14b)                                                                                   \
    X(broken_image, "broken_image", 0xe3ad)                                                                     \
    X(build, "build", 0xe869)                                                                                   \
    X(business, "business", 0xe0af)                                                                             \
    X(calendar_today, "calendar_today", 0xe935)                                                                 \
    X(cancel, "cancel", 0xe5c9)                                                                                 \
    X(chat, "chat", 0xe0b7)                                                                                     \
    X(check, "check", 0xe5ca)                                                                                   \
    X(check_circle, "check_circle", 0xe86c)                                                                     \
    X(check_circle_outline, "check_circle_outline", 0xe92d)                                                     \
    X(chevron_left, "chevron_left", 0xe5cb)                                                                     \
    X(chevron_right, "chevron_right", 0xe5cc)                                                                   \
    X(circle, "circle", 0xef4a)                                                                                 \
    X(clear, "clear", 0xe14c)                                                                                   \
    X(close, "close", 0xe5cd)                                                                                   \
    X(color_lens, "color_lens", 0xe3b7)                                                                         \
    X(content_copy, "content_copy", 0xe14d)                                                                     \
    X(credit_card, "credit_card", 0xe870)                                                                       \
    X(dashboard, "dashboard", 0xe871)                                                                           \
    X(date_range, "date_range", 0xe916)                                                                         \
    X(delete_, "delete", 0xe872)                                                                                \
    X(description, "description", 0xe873)                                                                       \
    X(devices, "devices", 0xe1b1)                                                                               \
    X(dialpad, "dialpad", 0xe0bc)                                                                               \
    X(dns, "dns", 0xe875)                                                                                       \
    X(download, "download", 0xf090)                                                                             \
    X(edit, "edit", 0xe3c9)                                                                                     \
    X(email, "email", 0xe0be)                                                                                   \
    X(error, "error", 0xe000)                                                                                   \
    X(error_outline, "error_outline", 0xe001)                                                                   \
    X(event, "event", 0xe878)                                                                                   \
    X(expand_more, "expand_more", 0xe5cf)                                                                       \
    X(facebook, "facebook", 0xf234)                                                                             \
    X(female, "female", 0xe590)                                                                                 \
    X(filter_alt, "filter_alt", 0xef4f)                                                                         \
    X(filter_alt_off, "filter_alt_off", 0xeb32)                                                                 \
    X(filter_alt_outlined, "filter_alt_outlined", 0xef4f)                                                       \
    X(filter_list, "filter_list", 0xe152)                                                                       \
    X(filter_list_off, "filter_list_off", 0xeb57)                                                               \
    X(fitness_center, "fitness_center", 0xeb43)                                                                 \
    X(folder, "folder", 0xe2c7)                                                                                 \
    X(folder_open, "folder_open", 0xe2c8)                                                                       \
    X(fullscreen, "fullscreen", 0xe5d0)                                                                         \
    X(fullscreen_exit, "fullscreen_exit", 0xe5d1)                                                               \
    X(gpp_maybe, "gpp_maybe", 0xf014)                                                                           \
    X(grid_view, "grid_view", 0xe9b0)                                                                           \
    X(help_outline, "help_outline", 0xe8fd)                                                                     \
    X(history, "history", 0xe889)                                                                               \
    X(home, "home", 0xe88a)                                                                                     \
    X(how_to_reg, "how_to_reg", 0xe174)                                                                         \
    X(image, "image", 0xe3f4)                                                                                   \
    X(image_not_supported, "image_not_supported", 0xf116)                                                       \
    X(info_outline, "info_outline", 0xe88f)                                                                     \
    X(insert_drive_file, "insert_drive_file", 0xe24d)                                                           \
    X(ios_arrow_down, "ios_arrow_down", 0xe5db)                                                                 \
    X(ios_arrow_down_to_line, "ios_arrow_down_to_line", 0xf090)                                                 \
    X(ios_arrow_right, "ios_arrow_right", 0xe5c8)                                                               \
    X(ios_arrow_right_circle, "ios_arrow_right_circle", 0xeaaa)                                                 \
    X(ios_chevron_right, "ios_chevron_right", 0xe5cc)                                                           \
    X(ios_forward, "ios_forward", 0xe5cc)                                                                       \
    X(keyboard_arrow_down, "keyboard_arrow_down", 0xe313)                                                       \
    X(keyboard_arrow_up, "keyboard_arrow_up", 0xe316)                                                           \
    X(language, "language", 0xe894)                                                                             \
    X(layers_clear, "layers_clear", 0xe53c)                                                                     \
    X(list, "list", 0xe896)                                                                                     \
    X(local_fire_department, "local_fire_department", 0xef55)                                                   \
    X(lock, "lock", 0xe897)                                                                                     \
    X(lock_open, "lock_open", 0xe898)                                                                           \
    X(lock_reset, "lock_reset", 0xeade)                                                                         \
    X(login, "login", 0xea77)                                                                                   \
    X(logout, "logout", 0xe9ba)                                                                                 \
    X(male, "male", 0xe58e)                                                                                     \
    X(menu, "menu", 0xe5d2)                                                                                     \
    X(open_in_full, "open_in_full", 0xf1ce)                                                                     \
    X(open_in_new, "open_in_new", 0xe89e)                                                                       \
    X(pause, "pause", 0xe034)                                                                                   \
    X(payments, "payments", 0xef63)                                                                             \
    X(people, "people", 0xe7fb)                                                                                 \
    X(person, "person", 0xe7fd)                                                                                 \
    X(person_outline, "person_outline", 0xe7ff)                                                                 \
    X(person_search, "person_search", 0xf106)                                                                   \
    X(phone, "phone", 0xe0cd)                                                                                   \
    X(phone_android, "phone_android", 0xe324)                                                                   \
    X(photo_camera, "photo_camera", 0xe412)                                                                     \
    X(picture_as_pdf, "picture_as_pdf", 0xe415)                                                                 \
    X(pie_chart, "pie_chart", 0xe6c4)                                                                           \
    X(play_arrow, "play_arrow", 0xe037)                                                                         \
    X(play_circle_outline, "play_circle_outline", 0xe039)                                                       \
    X(print, "print", 0xe8ad)                                                                                   \
    X(privacy_tip, "privacy_tip", 0xf0dc)                                                                       \
    X(qr_code, "qr_code", 0xef6b)                                                                               \
    X(qr_code_scanner, "qr_code_scanner", 0xf206)                                                               \
    X(radar, "radar", 0xf04e)                                                                                   \
    X(receipt, "receipt", 0xe8b0)                                                                               \
    X(recent_actors, "recent_actors", 0xe03f)                                                                   \
    X(refresh, "refresh", 0xe5d5)                                                                               \
    X(remove, "remove", 0xe15b)                                                                                 \
    X(save, "save", 0xe161)                                                                                     \
    X(schedule, "schedule", 0xe8b5)                                                                             \
    X(search, "search", 0xe8b6)                                                                                 \
    X(search_off, "search_off", 0xea76)                                                                         \
    X(security, "security", 0xe32a)                                                                             \
    X(send, "send", 0xe163)                                                                                     \
    X(settings, "settings", 0xe8b8)                                                                             \
    X(shield, "shield", 0xe9e0)                                                                                 \
    X(signal_wifi_statusbar_connected_no_internet_4, "signal_wifi_statusbar_connected_no_internet_4", 0xf066)   \
    X(slideshow, "slideshow", 0xe41b)                                                                           \
    X(smart_toy, "smart_toy", 0xf06c)                                                                           \
    X(star, "star", 0xe838)                                                                                     \
    X(star_border, "star_border", 0xe83a)                                                                       \
    X(store, "store", 0xe8d1)                                                                                   \
    X(swap_horiz, "swap_horiz", 0xe8d4)                                                                         \
    X(sync, "sync", 0xe627)                                                                                     \
    X(table_chart, "table_chart", 0xe265)                                                                       \
    X(text_snippet, "text_snippet", 0xf1c6)                                                                     \
    X(timer, "timer", 0xe425)                                                                                   \
    X(touch_app, "touch_app", 0xe913)                                                                           \
    X(verified, "verified", 0xef76)                                                                             \
    X(view_sidebar, "view_sidebar", 0xf114)                                                                     \
    X(volume_down, "volume_down", 0xe04d)                                                                       \
    X(volume_mute, "volume_mute", 0xe04e)                                                                       \
    X(volume_off, "volume_off", 0xe04f)                                                                         \
    X(volume_up, "volume_up", 0xe050)                                                                           \
    X(vpn_key, "vpn_key", 0xe0da)                                                                               \
    X(warning, "warning", 0xe002)                                                                               \
    X(warning_amber, "warning_amber", 0xf083)                                                                   \
    X(wifi, "wifi", 0xe63e)                                                                                     \
    X(wifi_off, "wifi_off", 0xe648)

namespace Icons {
#define SORVANTA_ICON_ENTRY(id, name, codepoint) inline constexpr IconEntry id{name, codepoint};
SORVANTA_ICON_TABLE(SORVANTA_ICON_ENTRY)
#undef SORVANTA_ICON_ENTRY
} // namespace Icons
