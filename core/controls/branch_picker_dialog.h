#pragma once

#include "core/model/parse_object.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <optional>

// Asks for one concrete branch, for actions that cannot work on all branches at once. It takes
// the branches the user may use from the application's branch holder: with none it says so at
// the foot of the window, with one it answers it at once, with more it lists them in a dialog.
class BranchPickerDialog
{
public:
    BranchPickerDialog() = delete;

    // The chosen branch; nothing when there is none or the dialog was closed otherwise.
    static QCoro::Task<std::optional<ParseObject>> show(QPointer<QWidget> context);

    static constexpr int kMaxWidth = 360;
    static constexpr int kMaxHeight = 480;
    static constexpr double kRadius = 12;
};
