#include "core/view/outside_page.h"

#include "core/controls/s_box.h"
#include "core/controls/s_button.h"
#include "core/mixin/manager.h"
#include "core/mixin/shell_state.h"
#include "core/module/module_manager.h"
#include "core/notifier/profile_nav_notifier.h"
#include "core/template.h"
#include "core/theme/qt_theme.h"
#include "core/theme/theme_applier.h"
#include "core/view/page_stack.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A box painted with one decoration.
class DecoratedBox : public QWidget
{
public:
    DecoratedBox(const BoxDecoration &decoration, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_decoration(decoration)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintBoxDecoration(painter, rect(), m_decoration);
    }

private:
    BoxDecoration m_decoration;
};

// A flat button whose content is a row of an icon and an optional text.
QPushButton *flatButton(Icon icon, const QColor &color, QLabel *text, const QString &name)
{
    auto *button = new QPushButton;
    button->setObjectName(name);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setProperty("role", QStringLiteral("headerButton"));
    auto *row = new QHBoxLayout(button);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(5);
    auto *glyph = new SIconGlyph(icon, color, 20, button);
    glyph->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(glyph);
    if (text) {
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(text, 1);
    } else {
        row->addStretch(1);
    }
    button->setMinimumHeight(36);
    return button;
}

QLabel *titleLabel(const QString &text, const QColor &color)
{
    auto *label = new QLabel(text);
    label->setObjectName(QStringLiteral("headerTitle"));
    QFont font(QStringLiteral("OpenSans"));
    font.setPixelSize(14);
    font.setWeight(QFont::Medium);
    label->setFont(font);
    // Its own rule: the application's style sheet would otherwise give it the window's text colour.
    label->setStyleSheet(QStringLiteral("color: %1;").arg(QtTheme::css(color)));
    label->setTextFormat(Qt::PlainText);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

}

QWidget *OutsidePage::buildHeader(const HeaderOptions &options, std::function<void()> onBack,
                                  std::function<void()> onClose)
{
    const ColorScheme scheme = ThemeApplier::colors();
    const QColor foreground = scheme.onSecondary();
    const int height = ShellState::sharedHeaderHeight;

    BoxDecoration decoration;
    decoration.color = options.background;
    if (options.useTemplateHooks)
        decoration = temaDisSayfaDekoru(decoration);
    auto *strip = new DecoratedBox(decoration);
    strip->setObjectName(QStringLiteral("pageHeader"));
    strip->setFixedHeight(height);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(5, 0, 0, 0);
    row->setSpacing(0);

    QLabel *title = nullptr;
    if (options.title || options.profilUserId) {
        title = titleLabel(options.title.value_or(QString()), foreground);
        if (options.profilUserId) {
            // The member's current name wins over the given title, and follows a rename.
            QPointer<QLabel> guard(title);
            const QString memberId = *options.profilUserId;
            const QString fallback = options.title.value_or(QString());
            auto refresh = [guard, memberId, fallback] {
                if (!guard)
                    return;
                const QHash<QString, QString> names = ProfileNavNotifier::guncelAdlar().value();
                guard->setText(names.contains(memberId) ? names.value(memberId) : fallback);
            };
            refresh();
            QObject::connect(&ProfileNavNotifier::guncelAdlar(), &GuncelAdlar::changed, title,
                             refresh);
            if (!options.title && !ProfileNavNotifier::guncelAdlar().value().contains(memberId))
                title->hide();
        }
    }
    QPushButton *back = flatButton(Icons::arrow_back, foreground, title, QStringLiteral("headerBack"));
    back->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QObject::connect(back, &QPushButton::clicked, strip, [onBack] { onBack(); });
    row->addWidget(back, 1);
    if (options.gapBeforeClose)
        row->addSpacing(10);
    QPushButton *close = flatButton(Icons::clear, foreground, nullptr, QStringLiteral("headerClose"));
    close->setFixedWidth(52);
    QObject::connect(close, &QPushButton::clicked, strip, [onClose] { onClose(); });
    row->addWidget(close);

    if (!options.useTemplateHooks)
        return strip;
    auto *outer = new QWidget;
    outer->setObjectName(QStringLiteral("pageHeaderOuter"));
    outer->setFixedHeight(height);
    auto *outerLayout = new QVBoxLayout(outer);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    outerLayout->addWidget(strip);
    return temaDisSayfaSeridi(outer);
}

OutsidePage::OutsidePage(QWidget *page, const Options &options, QWidget *parent)
    : QWidget(parent)
    , m_page(page)
    , m_options(options)
{
    setObjectName(QStringLiteral("outsidePage"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    if (!options.noAppBar) {
        m_header = makeHeader();
        column->addWidget(m_header);
    }
    column->addWidget(page, 1);

    if (options.onBottomTitle && (Template::isResponsiveSize(page, QStringLiteral("sm")) ||
                                  Template::isResponsiveSize(page, QStringLiteral("xs")))) {
        const ColorScheme scheme = ThemeApplier::colors();
        auto *strip = new QLabel(options.title.value_or(QString()), this);
        strip->setObjectName(QStringLiteral("bottomTitle"));
        strip->setFixedHeight(30);
        strip->setContentsMargins(10, 3, 0, 3);
        strip->setAutoFillBackground(true);
        QPalette palette = strip->palette();
        palette.setColor(QPalette::Window, scheme.primary());
        strip->setPalette(palette);
        QtTheme::setTextRole(strip, QtTheme::kOnPrimary);
        column->addWidget(strip);
    }
}

QWidget *OutsidePage::makeHeader()
{
    const ColorScheme scheme = ThemeApplier::colors();
    const std::optional<CustomColors> custom = ModuleManager::getCustomColors(this);
    HeaderOptions header;
    header.title = m_options.title;
    header.profilUserId = m_options.profilUserId;
    header.background = custom && custom->pageHeaderBackground ? *custom->pageHeaderBackground : scheme.secondary();
    QPointer<OutsidePage> self(this);
    auto close = [self] {
        if (self)
            PageStack::pop(self, QVariant());
    };
    return buildHeader(header, close, close);
}

void OutsidePage::changeEvent(QEvent *event)
{
    // A theme or template switch: the header is built again in the new look.
    if (event->type() == QEvent::PaletteChange && m_header && !m_rebuilding) {
        m_rebuilding = true;
        QWidget *old = m_header;
        m_header = makeHeader();
        static_cast<QVBoxLayout *>(layout())->insertWidget(0, m_header);
        old->hide();
        old->deleteLater();
        m_rebuilding = false;
    }
    QWidget::changeEvent(event);
}

QString OutsidePage::shownTitle() const
{
    if (!m_header)
        return {};
    auto *label = m_header->findChild<QLabel *>(QStringLiteral("headerTitle"));
    return label && !label->isHidden() ? label->text() : QString();
}

void OutsidePage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const std::optional<CustomColors> custom = ModuleManager::getCustomColors(const_cast<OutsidePage *>(this));
    painter.fillRect(rect(), custom ? custom->pageBackground : palette().window().color());
}
