#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <memory>

// One group among the rows of a grouped report: the grouping column at its level, the cell
// text its rows share, how many data rows it holds (all levels below it) and the sums of its
// money columns.
struct RaporGrubu
{
    QString columnKey;
    QString columnName;
    QString value;
    int level = 0;
    // The parent's key, U+0001, the column key, "=" and the value.
    QString key;
    int count = 0;
    // Column key and sum, only for columns where at least one row had a number.
    QList<QPair<QString, double>> sums;
    bool open = true;

    // "<column>: <value>", or the column and the empty-value text.
    QString etiket() const;
};

// One line a report table or printout shows: a data row (its index in the listed rows) or a
// group.
struct ReportEntry
{
    int row = -1;
    std::shared_ptr<const RaporGrubu> group;

    bool isGroup() const { return bool(group); }
};
