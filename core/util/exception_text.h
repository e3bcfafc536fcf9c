#pragma once

#include <QString>
#include <exception>

// The message of a caught exception, for a log line: what() of a standard exception, else a
// general text.
inline QString exceptionText(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QStringLiteral("Unknown error");
}
