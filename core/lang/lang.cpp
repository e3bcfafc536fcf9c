#include "core/lang/lang.h"

// Placeholder bodies; the translation service replaces them.

QString Lang::txt(const QString &key, const QStringList &, const QHash<QString, QString> &) { return key; }
void Lang::setLanguage(const QString &) {}
QString Lang::language() { return QStringLiteral("tr"); }
