#include "core/controls/s_text_edit_input.h"

#include "core/controls/input.h"
#include "core/controls/s_layout.h"
#include "core/controls/s_text.h"
#include "core/lang/lang.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

STextEditInput::STextEditInput(const QString &initialText, const QString &title,
                               std::function<void(const QString &)> onUpdate, QWidget *parent)
    : QWidget(parent)
    , m_current(initialText)
{
    setObjectName(QStringLiteral("sTextEditInput"));
    auto *column = bareColumn(this);
    column->setAlignment(Qt::AlignTop);
    if (!title.isEmpty()) {
        auto *caption = new SText(title, TextStyle{.weight = 700});
        caption->setObjectName(QStringLiteral("sTextEditTitle"));
        column->addWidget(caption);
        column->addSpacing(5);
    }
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(Input::TextInputNoController(initialText, [this](const QString &text) { m_current = text; }), 1);
    SButton::Params params;
    params.label = Lang::txt(QStringLiteral("guncelle"));
    params.onTab = [this, onUpdate = std::move(onUpdate)] {
        if (onUpdate)
            onUpdate(m_current);
    };
    m_button = new SButton(std::move(params), this);
    m_button->setObjectName(QStringLiteral("sTextEditUpdate"));
    row->addWidget(m_button);
    column->addLayout(row);
}
