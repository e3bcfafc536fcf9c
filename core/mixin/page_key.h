#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

// A handle to the view built under it, so that the page that made the handle can reach that
// view later (a module home page asks its content to reload through it). The view registers
// itself when it is built; the handle forgets it when the view goes away.
class PageKey
{
public:
    QWidget *currentWidget() const { return m_widget; }
    void attach(QWidget *widget) { m_widget = widget; }

    // The view under the key when it is a T, else nullptr.
    template<typename T>
    T *current() const
    {
        return qobject_cast<T *>(m_widget.data());
    }

private:
    QPointer<QWidget> m_widget;
};

using PageKeyPtr = std::shared_ptr<PageKey>;
