#include "core/platform/file_picker.h"

#include "core/lang/lang.h"
#include "core/util/one_shot_latch.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QCoroSignal>

namespace {

SystemFilePicker::Picker &pickerOverride()
{
    static SystemFilePicker::Picker picker;
    return picker;
}

QCoro::Task<QList<PickedFile>> dialogPick(QWidget *context, FilePickRequest request)
{
    QPointer<QFileDialog> dialog = new QFileDialog(context, Lang::txt(QStringLiteral("dosya_sec")));
    dialog->setFileMode(request.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    if (!request.extensions.isEmpty()) {
        QStringList patterns;
        for (const QString &ext : std::as_const(request.extensions))
            patterns << QStringLiteral("*.") + ext.toLower() << QStringLiteral("*.") + ext.toUpper();
        const QString label = request.filterLabel.isEmpty() ? request.extensions.join(QStringLiteral(", "))
                                                            : request.filterLabel;
        dialog->setNameFilter(label + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }

    // Resumed from the event loop, never from inside the dialog's own calls or destructor.
    OneShotLatch latch;
    int result = QDialog::Rejected;
    QStringList files;
    QFileDialog *raw = dialog;
    QObject::connect(raw, &QDialog::finished, &latch, [&result, &files, &latch, raw](int r) {
        result = r;
        files = raw->selectedFiles();
        QMetaObject::invokeMethod(&latch, &OneShotLatch::open, Qt::QueuedConnection);
    });
    QObject::connect(raw, &QObject::destroyed, &latch,
                     [&latch] { QMetaObject::invokeMethod(&latch, &OneShotLatch::open, Qt::QueuedConnection); });
    dialog->open();
    if (!latch.isOpen())
        co_await qCoro(&latch, &OneShotLatch::opened);
    if (dialog)
        dialog->deleteLater();

    QList<PickedFile> picked;
    if (result != QDialog::Accepted)
        co_return picked;
    for (const QString &path : std::as_const(files)) {
        PickedFile file{QFileInfo(path).fileName(), std::nullopt};
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            file.bytes = f.readAll();
        picked.append(file);
    }
    co_return picked;
}

} // namespace

QCoro::Task<QList<PickedFile>> SystemFilePicker::pick(QWidget *context, FilePickRequest request)
{
    const Picker picker = pickerOverride() ? pickerOverride() : Picker(dialogPick);
    co_return co_await picker(context, std::move(request));
}

void SystemFilePicker::setPicker(Picker picker)
{
    pickerOverride() = std::move(picker);
}
