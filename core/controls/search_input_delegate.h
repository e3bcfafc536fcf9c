#pragma once

#include <QRect>

// Where the floating list of a search field goes: exactly as wide as the field, at the field's
// start edge, its top 1 pixel below the field's bottom edge, as high as the list.
class SearchInputDelegate
{
public:
    SearchInputDelegate() = delete;

    static constexpr int kGap = 1;

    // The list's box for a field box (both in the same coordinates).
    static QRect childRect(const QRect &field, int listHeight, int gap = kGap)
    {
        return {field.left(), field.top() + field.height() + gap, field.width(), listHeight};
    }
};
