#pragma once

#include "core/theme/icons.h"

#include "core/mixin/manager.h"

#include <QPointer>
#include <QPushButton>
#include <QWidget>

class QVBoxLayout;

enum class LoaderDialogState { loading, success, error };

// The content of a loader dialog: runs the caller's job and shows its progress, then the
// success view (and closes the dialog with true after a while) or the error view with a retry.
// The caller's callbacks run only while the caller still exists; once the dialog is closed the
// content neither changes its view nor closes anything.
class LoaderDialogWidget : public QWidget
{
    Q_OBJECT
public:
    LoaderDialogWidget(QPointer<QWidget> caller, LoaderDialogOptions options, QWidget *parent = nullptr);

    // Starts the job; the dialog does not wait for it.
    void start();
    // Shows the progress view again and reruns the job.
    void retry();

    LoaderDialogState phase() const { return m_phase; }
    std::optional<QString> errorText() const { return m_errorText; }
    std::optional<RestResult> result() const { return m_result; }

    // The widest the loader card gets, and the space inside its edge.
    static constexpr int kMaxWidth = 400;
    static constexpr int kInset = 24;

private:
    static QCoro::Task<> run(QPointer<LoaderDialogWidget> self);
    bool isMounted() const;
    void showPhase(LoaderDialogState phase);
    QWidget *buildPhaseView();

    QPointer<QWidget> m_caller;
    LoaderDialogOptions m_options;
    LoaderDialogState m_phase = LoaderDialogState::loading;
    std::optional<QString> m_errorText;
    std::optional<RestResult> m_result;
    QVBoxLayout *m_column = nullptr;
    QPointer<QWidget> m_phaseView;
};

// The two buttons of the error view: outlined, or filled in the primary colour with an icon.
class LoaderDialogButton : public QPushButton
{
    Q_OBJECT
public:
    LoaderDialogButton(const QString &text, bool filled, Icon icon = {}, QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_filled;
    Icon m_icon;
};
