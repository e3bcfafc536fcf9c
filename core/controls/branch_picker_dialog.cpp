#include "core/controls/branch_picker_dialog.h"

#include "core/controls/s_button.h"
#include "core/controls/s_layout.h"
#include "core/controls/s_page_nav_button.h"
#include "core/lang/lang.h"
#include "core/notifier/branch_notifier.h"
#include "core/template.h"
#include "core/theme/color_math.h"
#include "core/theme/qt_theme.h"
#include "core/theme/theme_applier.h"
#include "core/view/dialog/dialog_overlay.h"
#include "core/view/dialog/dialog_parts.h"

#include <QCoroSignal>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The dialog's card: the dialog background with the picker's own corner radius.
class PickerPanel : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), BranchPickerDialog::kRadius, BranchPickerDialog::kRadius);
        painter.fillPath(path, DialogPanel::background());
    }
};

// The header band in the primary colour, its top corners following the dialog's.
class PickerHeader : public QWidget
{
public:
    PickerHeader()
    {
        setObjectName(QStringLiteral("branchPickerHeader"));
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(16, 14, 16, 14);
        row->setSpacing(10);
        row->addWidget(new SIconGlyph(Icons::store, ThemeApplier::colors().onPrimary(), 22, this));
        auto *title = new QLabel(Lang::txt(QStringLiteral("sube_secin")), this);
        title->setObjectName(QStringLiteral("branchPickerTitle"));
        QtTheme::setTextRole(title, QtTheme::kOnPrimary);
        title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600;"));
        row->addWidget(title, 1);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double r = BranchPickerDialog::kRadius;
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), r, r);
        path.addRect(QRectF(0, height() - r, width(), r));
        painter.fillPath(path.simplified(), ThemeApplier::colors().primary());
    }
};

// One branch: shop icon, name ("-" without one), chevron at the end; a click answers it.
class BranchRow : public STappable
{
public:
    BranchRow(const ParseObject &branch, int index, QPointer<DialogOverlay> overlay)
    {
        setObjectName(QStringLiteral("branchPickerRow"));
        setOnTap([overlay, index] {
            if (overlay)
                overlay->closeWith(index);
        });
        const ColorScheme scheme = ThemeApplier::colors();
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(16, 12, 12, 12);
        row->setSpacing(12);
        row->addWidget(new SIconGlyph(Icons::store, scheme.primary(), 22, this));
        const QString name = branch.toJson().value(QStringLiteral("branchName")).toString();
        auto *label = new QLabel(name.isEmpty() ? QStringLiteral("-") : name, this);
        label->setTextFormat(Qt::PlainText);
        label->setObjectName(QStringLiteral("branchPickerName"));
        row->addWidget(label, 1);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        row->addWidget(new SIconGlyph(rtl ? Icons::chevron_left : Icons::chevron_right, scheme.onSurfaceVariant(), 20, this));
    }
};

QWidget *separator()
{
    auto *line = new QWidget;
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, withOpacity(ThemeApplier::colors().outlineVariant(), 0.4));
    line->setPalette(palette);
    return line;
}

} // namespace

QCoro::Task<std::optional<ParseObject>> BranchPickerDialog::show(QPointer<QWidget> context)
{
    const QList<ParseObject> branches = BranchNotifier::currentList();
    if (branches.isEmpty()) {
        if (context)
            Template::showToastAlert(context, QStringLiteral("sube_bulunamadi"), QStringLiteral("info"));
        co_return std::nullopt;
    }
    if (branches.size() == 1)
        co_return branches.first();
    if (!context)
        co_return std::nullopt;

    auto *overlay = new DialogOverlay(context, true);
    overlay->setObjectName(QStringLiteral("branchPicker"));
    auto *panel = new PickerPanel;
    auto *column = bareColumn(panel);
    column->addWidget(new PickerHeader);
    auto *list = new QWidget;
    auto *rows = bareColumn(list);
    for (int i = 0; i < branches.size(); ++i) {
        if (i > 0)
            rows->addWidget(separator());
        rows->addWidget(new BranchRow(branches[i], i, overlay));
    }
    rows->addStretch(1);
    column->addWidget(new DialogScrollArea(list, panel), 1);
    DialogOverlay::Sizing sizing;
    sizing.max = QSize(kMaxWidth, kMaxHeight);
    sizing.minWidth = kMaxWidth;
    overlay->setPanel(panel, sizing);
    overlay->open();
    if (overlay->isOpen())
        co_await qCoro(overlay, &QDialog::finished);
    const bool chosen = overlay->hasValue();
    const int index = overlay->value().toInt();
    overlay->deleteLater();
    if (!chosen || index < 0 || index >= branches.size())
        co_return std::nullopt;
    co_return branches[index];
}
