#include "core/controller/yardim_controller.h"

#include "core/util/turkish_text.h"

namespace {
QList<YardimController::HelpPage> &pages()
{
    static QList<YardimController::HelpPage> list;
    return list;
}
}

std::optional<QString> YardimController::kodBul(const std::optional<QString> &codeOrTitle)
{
    if (!codeOrTitle)
        return std::nullopt;
    const QString text = codeOrTitle->trimmed();
    if (text.isEmpty() || pages().isEmpty())
        return std::nullopt;
    for (const HelpPage &page : std::as_const(pages())) {
        if (page.code == text)
            return page.code;
    }
    // Titles compare without case; the Turkish i forms are folded so "İ" meets "i".
    const QString title = turkishSearchKey(text);
    for (const HelpPage &page : std::as_const(pages())) {
        if (turkishSearchKey(page.title.trimmed()) == title)
            return page.code;
    }
    return std::nullopt;
}

bool YardimController::varMi(const QString &code)
{
    for (const HelpPage &page : std::as_const(pages())) {
        if (page.code == code)
            return !page.description.trimmed().isEmpty();
    }
    return false;
}

void YardimController::registerPages(const QList<HelpPage> &list)
{
    pages().append(list);
}

void YardimController::reset()
{
    pages().clear();
}
