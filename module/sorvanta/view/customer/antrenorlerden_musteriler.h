#pragma once

#include "core/mixin/report.h"
#include "core/model/parse_object.h"

#include <QWidget>
#include <optional>

// The members-per-coach report: the club's members with the coach each is assigned to,
// filtered by coach, member type and branch, paged and printable, with links to the member's
// and the coach's profile and the telephone copied with a click.
class AntrenorlerdenMusteriler : public QWidget, public Report
{
    Q_OBJECT
public:
    explicit AntrenorlerdenMusteriler(QWidget *parent = nullptr);

    static inline const QString kServicePath = QStringLiteral("sorvanta-panel/customer");

    QString memberType() const { return m_memberType; }
    const std::optional<ParseObject> &selectedCoach() const { return m_coach; }
    const QList<ParseObject> &coaches() const { return m_coaches; }
    void setMemberType(const QString &type) { m_memberType = type; }
    void setSelectedCoach(std::optional<ParseObject> coach) { m_coach = std::move(coach); }

    QStringList sAuthorities() override;
    std::shared_ptr<CoreReportModel> model() override { return m_model; }
    QCoro::Task<> sOnStart(std::shared_ptr<CoreReportModel> model) override;
    QCoro::Task<RestResult> sOnQuery(std::shared_ptr<CoreReportModel> model) override;
    QList<QWidget *> sExtraFilters(ReportNotifier *state, QWidget *context) override;
    QList<ReportCell> sItemWidget(QWidget *context, const ReportRow &row) override;
    QList<ReportHeader> sTableHeader() override;
    QList<TableSize> sColumnWidths() override;
    QList<TableSize> sMobileColumnWidths() override;

    // The texts of a row's printed columns.
    static QStringList printRow(const ReportRow &row);

private:
    std::shared_ptr<CoreReportModel> m_model;
    QString m_memberType = QStringLiteral("all");
    std::optional<ParseObject> m_coach;
    QList<ParseObject> m_coaches;
};
