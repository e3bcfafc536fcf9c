#include "core/controls/accordion_menu.h"

#include "core/controller/yardim_controller.h"
#include "core/controls/s_content_primary_container.h"
#include "core/controls/s_page_nav_button.h"
#include "core/mixin/shell_state.h"
#include "core/module/theme_manager.h"
#include "core/theme/theme_applier.h"

#include <QTimer>
#include <QVBoxLayout>

void AccordionMenuNotifier::init(std::optional<bool> open)
{
    if (!open)
        return;
    isOpen = *open;
    emit changed();
}

void AccordionMenuNotifier::toggle()
{
    isOpen = !isOpen;
    emit changed();
}

AccordionMenu::AccordionMenu(QString title, Icon icon, Icon openIcon, QList<AccordionMenuItem> items,
                             AccordionMenuOptions options, QWidget *parent)
    : QWidget(parent)
    , m_title(std::move(title))
    , m_icon(icon)
    , m_openIcon(openIcon)
    , m_items(std::move(items))
    , m_options(options)
    , m_notifier(new AccordionMenuNotifier(this))
{
    setObjectName(QStringLiteral("accordionMenu"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const bool alwaysOpen = m_options.alwaysOpen.value_or(false);
    m_notifier->init(alwaysOpen ? std::optional<bool>(true) : m_options.initiallyOpen);
    // The heading's own tap folds the menu: rebuild once that press is over.
    connect(m_notifier, &AccordionMenuNotifier::changed, this, &AccordionMenu::rebuild, Qt::QueuedConnection);
    rebuild();
}

QList<QWidget *> AccordionMenu::shownButtons() const
{
    QList<QWidget *> out;
    for (const auto &button : m_buttons) {
        if (button)
            out << button.data();
    }
    return out;
}

void AccordionMenu::runWithHelp(QWidget *context, const std::function<void(QWidget *)> &action, const QString &title)
{
    ShellState::pendingHelpCode = YardimController::kodBul(title);
    const auto queueReset = [] { QTimer::singleShot(0, [] { ShellState::pendingHelpCode.reset(); }); };
    try {
        if (action)
            action(context);
    } catch (...) {
        queueReset();
        throw;
    }
    queueReset();
}

void AccordionMenu::rebuild()
{
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    m_heading = nullptr;
    m_templateWidget = nullptr;
    m_buttons.clear();

    const bool alwaysOpen = m_options.alwaysOpen.value_or(false);
    QList<QWidget *> rows;
    QList<NavGrubuOgesi> entries;
    for (const AccordionMenuItem &item : std::as_const(m_items)) {
        if (answersHidden(item.isHidden))
            continue;
        QPointer<AccordionMenu> self(this);
        const auto onTap = item.onTap;
        const QString title = item.title;
        const auto run = [self, onTap, title] {
            if (self)
                runWithHelp(self, onTap, title);
        };
        auto *button = new SPageNavButton(item.title, item.icon, [run](bool, const QString &) { run(); });
        auto *holder = new QWidget;
        auto *holderLayout = new QVBoxLayout(holder);
        holderLayout->setContentsMargins(0, 0, 0, alwaysOpen ? 15 : 8);
        holderLayout->addWidget(button);
        rows << holder;
        entries << NavGrubuOgesi{item.title, item.icon, run};
    }

    auto *content = new QWidget(this);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_content = content;
    layout()->addWidget(content);

    if (rows.isEmpty())
        return;  // nothing to offer: an empty box

    if (const auto active = ThemeManager::instance().activeTemplate()) {
        NavGrubu group{m_title, m_icon, !alwaysOpen, rows, entries, m_options.initiallyOpen.value_or(false)};
        if (QWidget *drawn = active->navGrubu(content, group)) {
            m_templateWidget = drawn;
            column->addWidget(drawn);
            for (QWidget *row : std::as_const(rows)) {
                if (!row->parent())
                    delete row;  // rows the template did not take
            }
            return;
        }
    }

    auto *inner = new QWidget;
    auto *innerColumn = new QVBoxLayout(inner);
    innerColumn->setContentsMargins(0, 0, 0, 0);
    innerColumn->setSpacing(0);
    if (!alwaysOpen) {
        QPointer<AccordionMenuNotifier> notifier(m_notifier);
        auto *heading = new SPageNavButtonSecondary(m_title, m_notifier->isOpen ? m_openIcon : m_icon,
                                                    [notifier](bool, const QString &) {
                                                        if (notifier)
                                                            notifier->toggle();
                                                    });
        heading->setObjectName(QStringLiteral("accordionHeading"));
        m_heading = heading;
        innerColumn->addWidget(heading);
    }
    if (m_notifier->isOpen) {
        auto *body = new QWidget;
        auto *bodyColumn = new QVBoxLayout(body);
        bodyColumn->setSpacing(0);
        bodyColumn->setContentsMargins(alwaysOpen ? QMargins() : visualMargins(QMargins(15, 8, 0, 0), layoutDirection()));
        for (QWidget *row : std::as_const(rows)) {
            bodyColumn->addWidget(row);
            m_buttons << row->findChild<SPageNavButton *>();
        }
        innerColumn->addWidget(body);
    } else {
        qDeleteAll(rows);
    }

    SContentPrimaryContainerOptions options;
    options.padding = QMargins();
    options.margin = alwaysOpen ? QMargins() : QMargins(0, 0, 0, 10);
    const QColor background = ThemeApplier::colors().primaryContainer();
    if (alwaysOpen) {
        BoxDecoration plain;
        plain.color = background;
        options.decoration = plain;
    } else if (const auto border = ThemeApplier::customColors().pageNavBackground) {
        BoxDecoration framed;
        framed.color = background;
        framed.borderColor = *border;
        framed.borderWidth = 1;
        options.decoration = framed;
    }
    column->addWidget(new SContentPrimaryContainer(inner, options));
}
