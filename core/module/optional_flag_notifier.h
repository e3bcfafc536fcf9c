#pragma once

#include <QObject>
#include <optional>

// A value holder of an optional flag that tells its listeners when the value changes.
class OptionalFlagNotifier : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    std::optional<bool> value() const { return m_value; }
    void setValue(std::optional<bool> value);

signals:
    void changed();

private:
    std::optional<bool> m_value;
};
