#include "core/lang/lang.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using Table = QHash<QString, QString>;

struct LangState
{
    QString source = Lang::defaultSource();
    QString current = Lang::kFallbackLanguage;
    QHash<QString, Table> loaded;  // language code -> parsed file (empty when unreadable)
};

LangState &state()
{
    static LangState s;
    return s;
}

// Adds the texts of one translation file; false when there is no such file.
bool readFile(const QString &path, const QString &code, Table &t)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (!doc.isObject()) {
        qWarning().noquote() << "Lang: translation file" << path << "of" << code
                             << "is not a JSON map:" << error.errorString();
        return true;
    }
    const QJsonObject o = doc.object();
    for (auto i = o.begin(); i != o.end(); ++i)
        if (i.value().isString())
            t.insert(i.key(), i.value().toString());
    return true;
}

// Reads a language's file once; a missing or broken file counts as an empty table.
const Table &table(const QString &code)
{
    LangState &s = state();
    auto it = s.loaded.constFind(code);
    if (it != s.loaded.constEnd())
        return *it;

    Table t;
    if (!readFile(s.source + QLatin1Char('/') + code + QStringLiteral(".json"), code, t))
        qWarning().noquote() << "Lang: no translation file for" << code;
    // Each area of the panel may keep its texts in a folder of its own, one file per language.
    const QStringList areas = QDir(s.source).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &area : areas)
        readFile(s.source + QLatin1Char('/') + area + QLatin1Char('/') + code + QStringLiteral(".json"), code, t);
    return *s.loaded.insert(code, t);
}

QString lookup(const QString &key)
{
    const Table &current = table(state().current);
    auto it = current.constFind(key);
    if (it != current.constEnd())
        return *it;
    if (state().current != Lang::kFallbackLanguage) {
        const Table &fallback = table(Lang::kFallbackLanguage);
        auto f = fallback.constFind(key);
        if (f != fallback.constEnd())
            return *f;
    }
    return key;
}

// One pass over the text: "{name}" takes the named argument of exactly that name, "{}" the
// next positional argument. Inserted values are never scanned again, so an argument that
// itself holds braces stays as given. Placeholders without a value stay as written.
QString fill(const QString &text, const QStringList &args, const QHash<QString, QString> &named)
{
    if (args.isEmpty() && named.isEmpty())
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype next = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('{'), i);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(QLatin1Char('}'), open + 1);
        if (close < 0)
            break;
        const QStringView inner = QStringView(text).mid(open + 1, close - open - 1);
        if (inner.contains(QLatin1Char('{'))) {
            // "{a{b}": the inner brace may open a placeholder; keep the outer one as text.
            const qsizetype innerOpen = text.lastIndexOf(QLatin1Char('{'), close);
            out += QStringView(text).mid(i, innerOpen - i);
            i = innerOpen;
            continue;
        }
        out += QStringView(text).mid(i, open - i);
        if (inner.isEmpty() && next < args.size()) {
            out += args.at(next++);
        } else if (!inner.isEmpty() && named.contains(inner.toString())) {
            out += named.value(inner.toString());
        } else {
            out += QStringView(text).mid(open, close - open + 1);
        }
        i = close + 1;
    }
    out += QStringView(text).mid(i);
    return out;
}

} // namespace

QString Lang::txt(const QString &key, const QStringList &args, const QHash<QString, QString> &namedArgs)
{
    if (key.trimmed().isEmpty())
        return QString();
    // The currency key shows the currency text.
    if (key == QLatin1String("para"))
        return lookup(QStringLiteral("TL"));
    return fill(lookup(key), args, namedArgs);
}

void Lang::setLanguage(const QString &code)
{
    state().current = code.isEmpty() ? kFallbackLanguage : code;
    table(state().current);
}

QString Lang::language()
{
    return state().current;
}

void Lang::setSource(const QString &folder)
{
    LangState &s = state();
    s.source = folder;
    s.loaded.clear();
}

QString Lang::defaultSource()
{
    return QStringLiteral(":/assets/lang/module");
}
