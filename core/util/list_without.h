#pragma once

#include <QList>

// The items of `list`, in order, for which `equals(item, otherItem)` holds for no item of
// `other`. Each item is compared with the other list in order and the comparison stops at the
// first match. The lists are taken by const reference, so neither can change while it runs.
template<typename T, typename U, typename Equals>
QList<T> without(const QList<T> &list, const QList<U> &other, Equals equals)
{
    QList<T> result;
    result.reserve(list.size());
    for (const T &item : list) {
        bool found = false;
        for (const U &candidate : other) {
            if (equals(item, candidate)) {
                found = true;
                break;
            }
        }
        if (!found)
            result.append(item);
    }
    return result;
}
