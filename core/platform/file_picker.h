#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QCoroTask>
#include <functional>
#include <optional>

class QWidget;

// A file the user picked; bytes are none when its contents could not be read.
struct PickedFile
{
    QString name;
    std::optional<QByteArray> bytes;
};

struct FilePickRequest
{
    QStringList extensions;  // without dots; empty: every file
    bool multiple = false;
    QString filterLabel;     // the filter's name in the dialog; empty: the extensions
};

// The system file dialog, opened without a nested event loop; an empty list when cancelled.
class SystemFilePicker
{
public:
    using Picker = std::function<QCoro::Task<QList<PickedFile>>(QWidget *context, FilePickRequest request)>;

    static QCoro::Task<QList<PickedFile>> pick(QWidget *context, FilePickRequest request);
    // Replaces the dialog (tests); an empty picker restores it.
    static void setPicker(Picker picker);
};
