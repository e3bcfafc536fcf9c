#pragma once

#include "core/theme/icons.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

// One record a report chooser offers: its identifier and its label.
struct ReportChoice
{
    QString id;
    QString label;
};

// What tells the report's multi-select fields apart.
struct ReportMultiSelectKind
{
    QString captionKey;  // caption of the field and title of its dialog
    int width = 130;
    QString nounKey;     // "3 <noun>"
    QString allKey;      // shown when nothing is chosen
    Icon icon;           // the dialog's title icon
    bool fitText = false;  // one line, shrunk to fit
};

// A captioned field showing how many records are chosen; a tap opens the chooser dialog, and
// only its "uygula" hands the new choice to the owner. The owner keeps the choice.
class ReportMultiSelectField : public QWidget
{
    Q_OBJECT
public:
    using OnApplied = std::function<void(const QStringList &ids)>;

    ReportMultiSelectField(ReportMultiSelectKind kind, QList<ReportChoice> choices, QStringList selected,
                           OnApplied onApplied, QWidget *parent = nullptr);

    // "<count> <noun> " or the all text when nothing is chosen.
    static QString summary(const ReportMultiSelectKind &kind, qsizetype count);
    QString shownText() const { return summary(m_kind, m_selected.size()); }

    // Opens the dialog over the context's window with a working copy of the selection: the
    // chosen identifiers after "uygula", nothing when it was closed any other way.
    static QCoro::Task<std::optional<QStringList>> choose(QPointer<QWidget> context, ReportMultiSelectKind kind,
                                                          QList<ReportChoice> choices, QStringList selected);
    // Opens the dialog as a tap does; the owner hears of an applied choice through onApplied.
    void open();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    ReportMultiSelectKind m_kind;
    QList<ReportChoice> m_choices;
    QStringList m_selected;
    OnApplied m_onApplied;
};
