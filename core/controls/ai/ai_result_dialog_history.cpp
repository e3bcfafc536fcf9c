#include "core/controls/ai/ai_default_output_renderer.h"
#include "core/controls/ai/ai_result_dialog.h"
#include "core/controls/ai/ai_result_dialog_parts.h"
#include "core/controls/ai/ai_rich_text.h"
#include "core/controls/s_button.h"
#include "core/controls/s_content_primary_container.h"
#include "core/controls/s_glyph.h"
#include "core/controls/s_page_nav_button.h"
#include "core/controls/s_text.h"
#include "core/lang/lang.h"
#include "core/theme/theme_applier.h"
#include "core/view/dialog/bottom_sheet.h"
#include "core/view/dialog/dialog_overlay.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace AiDialogParts;

namespace {

// The text of an entry's key, empty when it is missing or no text.
QString entryText(const JsonNode &entry, QStringView key)
{
    const JsonNode *value = entry.member(key);
    return value && value->isString() ? value->text() : QString();
}

// The date part of an ISO-8601 time: the text before its first "T".
QString datePart(const QString &time)
{
    const qsizetype t = time.indexOf(QLatin1Char('T'));
    return t < 0 ? time : time.left(t);
}

// The decision of an earlier run: "cached" by its translation in blue-grey, anything else as it
// came in green; darker text on a light theme, lighter on a dark one.
QLabel *decisionChip(const QString &decision)
{
    const bool dark = ThemeApplier::colors().isDark();
    const bool cached = decision == QLatin1String("cached");
    const QColor base = cached ? QColor(0x60, 0x7D, 0x8B) : QColor(0x43, 0xA0, 0x47);
    const QColor text = cached ? (dark ? QColor(0xB0, 0xBE, 0xC5) : QColor(0x37, 0x47, 0x4F))
                               : (dark ? QColor(0xA5, 0xD6, 0xA7) : QColor(0x1B, 0x5E, 0x20));
    auto *chip = new QLabel(cached ? Lang::txt(QStringLiteral("onbellek_kisa")) : decision);
    chip->setObjectName(QStringLiteral("aiDecisionChip"));
    chip->setTextFormat(Qt::PlainText);
    chip->setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: %2; border-radius: 8px; "
                                       "padding: 1px 8px; font-size: 11px; }")
                            .arg(text.name(), withAlpha(base, dark ? 0.28 : 0.16).name(QColor::HexArgb)));
    return chip;
}

} // namespace

QWidget *AiResultDialog::buildHistorySidebar()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("aiHistoryPanel"));
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, ThemeApplier::colors().surface());
    panel->setPalette(palette);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *title = new QWidget;
    auto *titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(14, 12, 14, 12);
    titleRow->setSpacing(8);
    titleRow->addWidget(new SIconGlyph(Icons::history, ThemeApplier::colors().primary(), 20));
    auto *heading = new QLabel(Lang::txt(QStringLiteral("ai_analiz_gecmisi")));
    heading->setObjectName(QStringLiteral("aiHistoryTitle"));
    QFont font = heading->font();
    font.setWeight(QFont::DemiBold);
    heading->setFont(font);
    titleRow->addWidget(heading, 1);
    column->addWidget(title);
    column->addWidget(new SDivider);

    const QList<JsonNode> entries = m_history.value_or(QList<JsonNode>());
    if (entries.isEmpty()) {
        QLabel *empty = mutedText(Lang::txt(QStringLiteral("ai_gecmis_analiz_yok")), 13, QStringLiteral("aiHistoryEmpty"));
        empty->setAlignment(Qt::AlignCenter);
        column->addWidget(empty, 1);
        return panel;
    }
    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    QPointer<AiResultDialog> self(this);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (i > 0)
            rows->addWidget(new SDivider);
        const JsonNode entry = entries.at(i);
        auto *content = new QWidget;
        auto *entryColumn = new QVBoxLayout(content);
        entryColumn->setContentsMargins(0, 0, 0, 0);
        entryColumn->setSpacing(6);
        auto *top = new QHBoxLayout;
        top->setSpacing(8);
        auto *date = new QLabel(datePart(entryText(entry, u"createdAt")));
        date->setObjectName(QStringLiteral("aiHistoryDate"));
        top->addWidget(date);
        top->addWidget(decisionChip(entryText(entry, u"decision")));
        top->addStretch(1);
        entryColumn->addLayout(top);
        const JsonNode *output = entry.member(u"output");
        const QString narrative = output ? entryText(*output, u"narrative") : QString();
        if (!narrative.isEmpty()) {
            auto *summary = new ClampedText(AiRichText::duzMetin(narrative), 3);
            summary->setObjectName(QStringLiteral("aiHistoryNarrative"));
            entryColumn->addWidget(summary);
        }
        auto *tappable = new STappable;
        tappable->setObjectName(QStringLiteral("aiHistoryEntry"));
        auto *holder = new QVBoxLayout(tappable);
        holder->setContentsMargins(0, 0, 0, 0);
        holder->addWidget(new SContentPrimaryContainer(content));
        if (output && output->isObject()) {
            tappable->setCursor(Qt::PointingHandCursor);
            tappable->setOnTap([self, entry] {
                if (self)
                    self->showHistoryDetail(entry);
            });
        }
        rows->addWidget(tappable);
    }
    rows->addStretch(1);
    column->addWidget(new DialogScrollArea(list), 1);
    return panel;
}

void AiResultDialog::openMobileHistorySheet()
{
    if (!m_history || m_history->isEmpty())
        return;
    QCoro::connect(BottomSheet::open(buildHistorySidebar(), this), this, [](const QVariant &) {});
}

void AiResultDialog::showHistoryDetail(const JsonNode &entry)
{
    const JsonNode *output = entry.member(u"output");
    if (!output || !output->isObject())
        return;
    // Above whatever window is in front: the dialog, or the history sheet over it.
    QWidget *caller = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : this;
    auto *overlay = new DialogOverlay(caller, true);
    auto *panel = new DialogPanel;
    panel->setObjectName(QStringLiteral("aiHistoryDetail"));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(20, 14, 12, 12);
    auto *title = new QLabel(Lang::txt(QStringLiteral("ai_gecmis_analiz_etiketi")));
    title->setObjectName(QStringLiteral("aiHistoryDetailTitle"));
    title->setProperty("role", QStringLiteral("dialogTitle"));
    row->addWidget(title);
    const QString createdAt = entryText(entry, u"createdAt");
    if (!createdAt.isEmpty())
        row->addWidget(mutedText(datePart(createdAt), 12, QStringLiteral("aiHistoryDetailDate")));
    row->addStretch(1);
    QPointer<DialogOverlay> guard(overlay);
    row->addWidget(closeCross(QStringLiteral("aiHistoryDetailClose"), [guard] {
        if (guard)
            guard->dismiss();
    }));
    column->addWidget(header);
    column->addWidget(new SDivider);
    // Earlier runs always show in the default view, whatever the caller shows a new one in.
    column->addWidget(padded(new DialogScrollArea(new AiDefaultOutputRenderer(*output)), QStringLiteral("aiHistoryDetailBody")),
                      1);
    DialogOverlay::Sizing sizing;
    sizing.max = QSize(kMaxWidth, 720);
    sizing.minWidth = kMaxWidth;
    overlay->setPanel(panel, sizing);
    connect(overlay, &QDialog::finished, overlay, &QObject::deleteLater);
    overlay->open();
}
