#pragma once

#include "core/view/dialog/dialog_parts.h"

#include <QCoroTask>
#include <QPointer>
#include <QVariant>

struct BottomSheetOptions
{
    double initialShare = 0.7;  // of the window's height
    double minShare = 0.4;
    double maxShare = 0.95;
    int maxWidth = 640;
};

// A sheet that rises from the bottom edge of the caller's window over a veil, its content
// under a drag handle. It starts at a share of the window's height and the handle drags it
// between the lowest and the highest share; a click above it or Escape closes it.
class BottomSheet : public DialogPanel
{
    Q_OBJECT
public:
    BottomSheet(QWidget *content, BottomSheetOptions options, QWidget *parent = nullptr);

    // Opens the sheet over the caller's window; completes when it closes.
    static QCoro::Task<QVariant> open(QWidget *content, QPointer<QWidget> context, BottomSheetOptions options = {});

    double share() const { return m_share; }
    // Moves the top edge; the share is kept within the lowest and highest.
    void setShare(double share);
    QWidget *handle() const { return m_handle; }

    // The sheet's height is its share of the window, never its content's.
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return false; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int windowHeight() const;

    BottomSheetOptions m_options;
    double m_share;
    QWidget *m_handle;
    std::optional<double> m_dragFrom;  // the share when a drag began
    double m_dragStartY = 0;
};
