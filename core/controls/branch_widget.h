#pragma once

#include "core/model/parse_object.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

// Builds a body for a branch (nothing for all branches).
using BranchWidgetBuilder = std::function<QWidget *(QWidget *context, const std::optional<ParseObject> &branch)>;

// A body for the branch chosen in the application's branch holder: built the first time it is
// shown and kept, and built anew whenever the choice moves to another branch. It loads nothing.
class BranchWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BranchWidget(BranchWidgetBuilder builder, QWidget *parent = nullptr);

    const std::optional<ParseObject> &branch() const { return m_branch; }
    // The body built last, or null before the first showing.
    QWidget *body() const { return m_body; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void followBranch();
    void build();

    BranchWidgetBuilder m_builder;
    std::optional<ParseObject> m_branch;
    QPointer<QWidget> m_body;
    bool m_built = false;
};
