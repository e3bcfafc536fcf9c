#include "core/view/report/report_multi_select.h"

#include "core/controls/s_auto_size_text.h"
#include "core/controls/s_button.h"
#include "core/controls/s_checkbox.h"
#include "core/controls/s_input_decoration.h"
#include "core/lang/lang.h"
#include "core/mixin/manager.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <memory>

namespace {
constexpr int kTextPixelSize = 10;

QWidget *fieldContent(const QString &text, bool fitText)
{
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(8, 0, 4, 0);
    row->setSpacing(2);
    QFont font = content->font();
    font.setPixelSize(kTextPixelSize);
    if (fitText) {
        // The same 10 pixels (7.5 points) at most, in smaller steps until the line fits.
        auto *label = new SAutoSizeText(text, 1, 4, kTextPixelSize * 0.75, 0.5);
        label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        label->setObjectName(QStringLiteral("summary"));
        row->addWidget(label, 1);
    } else {
        auto *label = new QLabel(text);
        label->setObjectName(QStringLiteral("summary"));
        label->setFont(font);
        row->addWidget(label, 1);
    }
    row->addWidget(new SIconGlyph(Icons::arrow_drop_down, content->palette().color(QPalette::WindowText), 18));
    return content;
}
}  // namespace

ReportMultiSelectField::ReportMultiSelectField(ReportMultiSelectKind kind, QList<ReportChoice> choices,
                                               QStringList selected, OnApplied onApplied, QWidget *parent)
    : QWidget(parent)
    , m_kind(std::move(kind))
    , m_choices(std::move(choices))
    , m_selected(std::move(selected))
    , m_onApplied(std::move(onApplied))
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *frame = new SInputDecoration(Lang::txt(m_kind.captionKey), fieldContent(shownText(), m_kind.fitText), 40,
                                       m_kind.width);
    // Taps land on this field, not on the caption or the text.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(frame);
}

QString ReportMultiSelectField::summary(const ReportMultiSelectKind &kind, qsizetype count)
{
    if (count == 0)
        return Lang::txt(kind.allKey);
    return QString::number(count) + QLatin1Char(' ') + Lang::txt(kind.nounKey) + QLatin1Char(' ');
}

QCoro::Task<std::optional<QStringList>> ReportMultiSelectField::choose(QPointer<QWidget> context,
                                                                        ReportMultiSelectKind kind,
                                                                        QList<ReportChoice> choices,
                                                                        QStringList selected)
{
    auto working = std::make_shared<QStringList>(std::move(selected));
    DialogOptions options;
    options.title = Lang::txt(kind.captionKey);
    options.titleIcon = kind.icon;
    options.onBottomWidget = [](QWidget *dialogContext, DialogSetState) -> QWidget * {
        auto *bottom = new QWidget;
        auto *row = new QHBoxLayout(bottom);
        row->addStretch();
        SButton::Params params;
        params.label = Lang::txt(QStringLiteral("uygula"));
        QPointer<QWidget> dialog = dialogContext;
        params.onTab = [dialog] {
            if (dialog)
                Manager::closeDialog(dialog, true);
        };
        auto *apply = new SButton(params);
        apply->setObjectName(QStringLiteral("apply"));
        row->addWidget(apply);
        row->addStretch();
        return bottom;
    };
    auto body = [choices, working](QWidget *, DialogSetState setState) -> QWidget * {
        auto *list = new QWidget;
        auto *column = new QVBoxLayout(list);
        for (const ReportChoice &choice : choices) {
            SCheckbox::Params params;
            params.label = choice.label;
            const QString id = choice.id;
            auto *box = new SCheckbox(working->contains(id), [working, id, setState](bool ticked) {
                working->removeAll(id);
                if (ticked)
                    working->append(id);
                setState();
            }, params);
            box->setObjectName(QStringLiteral("choice_") + id);
            column->addWidget(box);
        }
        column->addStretch();
        return list;
    };
    const QVariant closedWith = co_await Manager::openDialog(body, context, options);
    if (closedWith.toBool())
        co_return *working;
    co_return std::nullopt;
}

void ReportMultiSelectField::open()
{
    // The bar may be rebuilt while the dialog is open: the dialog belongs to the window and the
    // answer goes to the owner's callback, not to this field.
    auto run = [](QPointer<QWidget> context, ReportMultiSelectKind kind, QList<ReportChoice> choices,
                  QStringList selected, OnApplied onApplied) -> QCoro::Task<> {
        const std::optional<QStringList> chosen = co_await choose(context, kind, choices, selected);
        if (chosen && onApplied)
            onApplied(*chosen);
    };
    run(window(), m_kind, m_choices, m_selected, m_onApplied);
}

void ReportMultiSelectField::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        open();
}

void ReportMultiSelectField::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        open();
    else
        QWidget::keyPressEvent(event);
}
