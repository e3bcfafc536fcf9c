#pragma once

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "core/controls/s_text_input.h"
#include "core/controls/window_overlay.h"

#include <QListWidget>
class QTimer;
class STextController;

// One choice of the searchable drop-down.
struct SDropModel
{
    QString id;
    QString text;
    bool operator==(const SDropModel &) const = default;
};

// The owner's search: the typed text (trimmed, not empty) to the choices to show. It may throw;
// the error is logged and the earlier results stay.
using SDropSearch = std::function<QCoro::Task<QList<SDropModel>>(QString)>;
using SDropOnChanged = std::function<void(const SDropModel &)>;

// The state of one searchable drop-down, made with the control and kept for its life: what the
// owner gave when the control was made, the search text, the newest results and the choice.
class SDropSearchNotifier : public QObject
{
    Q_OBJECT
public:
    SDropSearchNotifier(QList<SDropModel> items, std::optional<SDropModel> value, SDropOnChanged onChanged,
                        SDropSearch onSearch, QObject *parent = nullptr);

    STextController *searchText() const { return m_searchText; }
    bool busy = false;
    std::optional<SDropModel> chosen;
    const QList<SDropModel> items;
    const SDropOnChanged onChanged;
    const SDropSearch onSearch;
    QList<SDropModel> results;

    // Takes the answer of a finished search: not busy any more, the results replaced.
    void update(QList<SDropModel> newResults);
    void notify() { emit changed(); }

signals:
    void changed();

private:
    STextController *m_searchText;
};

// The field and its floating list. The list lies on the window 1 pixel under the field, as
// wide as it; with a search it carries a search box whose changes run the owner's search: the
// first change at once, further ones 500 ms after the last. Only the newest search's answer is
// shown.
class SDropDownSearchContent : public QWidget
{
    Q_OBJECT
public:
    explicit SDropDownSearchContent(SDropSearchNotifier *state, QWidget *parent = nullptr);
    ~SDropDownSearchContent() override;

    static constexpr int kFieldHeight = 48;
    static constexpr int kRowHeight = 45;
    // How long later changes wait and how long a choice silences the search box; tests shorten
    // them.
    static inline int debounceMs = 500;
    static inline int chosenQuietMs = 100;

    void openList();
    void closeList();
    bool isListOpen() const;
    WindowOverlay *list() const { return m_overlay; }
    QListWidget *rows() const { return m_rows; }
    STextInput *searchBox() const { return m_searchBox; }
    // The list's height for the rows shown now.
    int listHeight() const;
    // The rows shown now: the results while the search text is not empty, else the items.
    QList<SDropModel> shownRows() const;
    QString shownChoice() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void searchTextChanged();
    void runSearch();
    static QCoro::Task<> search(QPointer<SDropDownSearchContent> self, QString text, quint64 generation);
    void choose(const SDropModel &item);
    void fillRows();

    QPointer<SDropSearchNotifier> m_state;
    QString m_lastText;
    QTimer *m_timer;
    QTimer *m_spinner;
    int m_spinnerAngle = 0;
    bool m_justChosen = false;
    quint64 m_generation = 0;
    QPointer<WindowOverlay> m_overlay;
    QPointer<QListWidget> m_rows;
    QPointer<STextInput> m_searchBox;
};

// A drop-down whose floating list may carry a search box whose searching the owner does. The
// owner's later changes to the items, the value or the operations do not reach a control already
// shown: it keeps what it was made with (replace it to start over).
class SDropDownSearch : public QWidget
{
    Q_OBJECT
public:
    SDropDownSearch(QList<SDropModel> items, SDropOnChanged onChanged, std::optional<SDropModel> value = std::nullopt,
                    SDropSearch onSearch = {}, QWidget *parent = nullptr);

    SDropSearchNotifier *state() const { return m_state; }
    SDropDownSearchContent *content() const { return m_content; }

private:
    SDropSearchNotifier *m_state;
    SDropDownSearchContent *m_content;
};
