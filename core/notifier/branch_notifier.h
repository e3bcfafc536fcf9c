#pragma once

#include "core/model/parse_object.h"

#include <QObject>
#include <optional>

// The application-wide choice of branch: the chosen branch record, or nothing for all branches.
// Branch-bound content follows it and reloads when it changes.
class BranchNotifier : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    const std::optional<ParseObject> &selectedBranch() const { return m_selected; }
    // Sets the chosen branch (nothing for all branches) and notifies.
    void setTesis(std::optional<ParseObject> branch);

    // The choice of the application's holder; nothing when no holder was declared.
    static std::optional<ParseObject> current();

signals:
    void changed();

private:
    std::optional<ParseObject> m_selected;
};
