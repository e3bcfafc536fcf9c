#pragma once

#include <QRegularExpression>
#include <QStringList>
#include <QtGlobal>

// Collects the console lines written while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    QStringList lines() const { return s_lines; }
    QStringList linesStartingWith(const QString &prefix) const { return s_lines.filter(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(prefix))); }

private:
    static void handler(QtMsgType, const QMessageLogContext &, const QString &message) { s_lines << message; }
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};
