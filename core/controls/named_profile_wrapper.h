#pragma once

#include "core/api/core_user_provider.h"
#include "core/model/parse_object.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <QCoroTask>
#include <optional>

class QLineEdit;
class QProgressBar;
class QTimer;
class QVBoxLayout;

// A named page that stands for one tab of the member profile: it first lets the user search for
// a member, then shows that member's profile opened at the tab, with no way back to the search.
// Typing searches 350 ms after the last key, from two characters on; Enter searches at once.
// Only the newest search's answer is shown.
class NamedProfileWrapper : public QWidget
{
    Q_OBJECT
public:
    explicit NamedProfileWrapper(const QString &pageKey, QWidget *parent = nullptr);

    static constexpr int kDebounceMs = 350;

    QString pageKey() const { return m_pageKey; }
    QString lastQuery() const { return m_lastQuery; }
    bool isSearching() const { return m_searching; }
    const QList<ParseObject> &results() const { return m_results; }
    // The profile shown once a member was chosen, or null.
    QWidget *profile() const { return m_profile; }
    QLineEdit *searchField() const { return m_field; }
    QTimer *debounce() const { return m_debounce; }

    // A row's name, detail line ("" for none) and whether it is a company.
    static QString rowName(const ParseObject &member);
    static QString rowDetail(const ParseObject &member);

    void choose(const ParseObject &member);

private:
    void onChanged(const QString &text);
    void onSubmitted();
    void onClear();
    QCoro::Task<> runSearch(QString text);
    void showResults();
    QWidget *row(const ParseObject &member);

    QString m_pageKey;
    CoreUserProvider m_users;
    QLineEdit *m_field = nullptr;
    QWidget *m_clear = nullptr;
    QProgressBar *m_progress = nullptr;
    QVBoxLayout *m_area = nullptr;
    QPointer<QWidget> m_shownResults;
    QPointer<QWidget> m_search;
    QPointer<QWidget> m_profile;
    QTimer *m_debounce = nullptr;
    QString m_lastQuery;
    QList<ParseObject> m_results;
    bool m_searching = false;
    quint64 m_generation = 0;
};
