#pragma once

#include "core/api/rest_result.h"
#include "core/model/parse_object.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

// Loads the content of the branch chosen in the application's branch holder.
using BranchQuery = std::function<QCoro::Task<RestResult>(std::optional<ParseObject> branch)>;
// Builds the content from the branch (nothing for all branches) and the answer's data map.
using BranchBodyBuilder
    = std::function<QWidget *(QWidget *context, const std::optional<ParseObject> &branch, const QJsonObject &data)>;

// Branch-bound content: runs the query for the chosen branch, shows a progress bar while it
// runs, the built content after a successful answer and an error view with a retry otherwise.
// It runs the query again when the chosen branch changes and on refresh(). Only the answer of
// the newest run is shown: an older answer that arrives late is dropped.
class BranchSelectorWidget : public QWidget
{
    Q_OBJECT
public:
    enum class Status { loading, success, error };

    BranchSelectorWidget(BranchQuery query, BranchBodyBuilder builder, QWidget *parent = nullptr);

    // Runs the query again for the current branch.
    void refresh();

    Status status() const { return m_status; }
    // The branch of the last run.
    const std::optional<ParseObject> &branch() const { return m_branch; }
    // The view shown now (progress, content or error).
    QWidget *currentView() const { return m_view; }

signals:
    // An answer was shown (content or error).
    void answered();

private:
    void followBranch();
    void run();
    void showView(QWidget *view, Status status);
    void showAnswer(const RestResult &result);
    QWidget *loadingView();
    QWidget *errorView(const QString &message);

    std::shared_ptr<BranchQuery> m_query;
    BranchBodyBuilder m_builder;
    std::optional<ParseObject> m_branch;
    quint64 m_generation = 0;
    Status m_status = Status::loading;
    QPointer<QWidget> m_view;
};
