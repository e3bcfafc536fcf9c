#include "core/view/tum_islemler/core_tum_islemler_page.h"

#include "core/controls/s_layout.h"
#include "core/controls/s_text.h"
#include "core/controls/s_text_input.h"
#include "core/lang/lang.h"
#include "core/module/theme_manager.h"
#include "core/notifier/tum_islemler_notifier.h"
#include "core/view/tum_islemler/core_tum_islem_group.h"
#include "core/view/tum_islemler/core_tum_islem_item.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QColor kFavoriAccent(0xFF, 0xA0, 0x00);  // Material amber 700

bool holdsFocus(const QWidget *widget)
{
    const QWidget *focused = QApplication::focusWidget();
    return widget && focused && (focused == widget || widget->isAncestorOf(focused));
}

} // namespace

CoreTumIslemlerContent::CoreTumIslemlerContent(TumIslemlerNotifier *notifier, QWidget *parent)
    : QWidget(parent)
    , Manager(this)
    , m_notifier(notifier)
    , m_controller(new STextController(QString(), this))
    , m_searchTimer(new QTimer(this))
    , m_scroll(new QScrollArea(this))
{
    setObjectName(QStringLiteral("tumIslemlerContent"));
    m_searchTimer->setObjectName(QStringLiteral("tumIslemSearchTimer"));
    m_searchTimer->setSingleShot(true);
    m_searchTimer->setInterval(kSearchDelayMs);
    connect(m_searchTimer, &QTimer::timeout, this, [this] {
        if (m_notifier)
            m_notifier->search(m_controller->text());
    });

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll->setObjectName(QStringLiteral("tumIslemScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *body = new QWidget;
    m_column = new QVBoxLayout(body);
    m_column->setContentsMargins(8, 8, 8, 8);
    m_column->setSpacing(0);
    m_scroll->setWidget(body);
    outer->addWidget(m_scroll);

    if (m_notifier)
        connect(m_notifier, &TumIslemlerNotifier::changed, this, &CoreTumIslemlerContent::rebuild);
    rebuild();
}

// The timer and the controller are children and go with the content.
CoreTumIslemlerContent::~CoreTumIslemlerContent() = default;

void CoreTumIslemlerContent::changeEvent(QEvent *event)
{
    // A theme change repaints the boxes by itself; the texts take their colours at build time.
    if (event->type() == QEvent::PaletteChange && !m_rebuildQueued) {
        m_rebuildQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_rebuildQueued = false;
            rebuild();
        });
    }
    QWidget::changeEvent(event);
}

void CoreTumIslemlerContent::searchChanged()
{
    m_searchTimer->start();
}

bool CoreTumIslemlerContent::searchBlank() const
{
    return m_controller->text().trimmed().isEmpty();
}

void CoreTumIslemlerContent::parkSearchWidgets()
{
    for (QWidget *kept : {static_cast<QWidget *>(m_input.data()), m_templateSearch.data()}) {
        if (kept) {
            kept->hide();
            kept->setParent(this);
        }
    }
}

void CoreTumIslemlerContent::rebuild()
{
    const bool searchFocused = holdsFocus(m_input) || holdsFocus(m_templateSearch);
    parkSearchWidgets();
    // The previous sections may be running the press that asked for this build: they leave the
    // tree now and are deleted once control is back in the event loop.
    while (QLayoutItem *item = m_column->takeAt(0)) {
        if (QWidget *old = item->widget()) {
            old->hide();
            old->setParent(nullptr);
            old->deleteLater();
        }
        delete item;
    }

    // New sections show at once (not on the next turn of the event loop), so the list never
    // lays out without them and a star pressed far down keeps the view where it was.
    const auto place = [this](QWidget *section) {
        m_column->addWidget(section);
        showAddedChild(section);
    };
    place(buildSearchSection());
    if (m_notifier && searchBlank()) {
        if (!m_notifier->favoriler().isEmpty()) {
            if (QWidget *favorites = buildFavoritesSection())
                place(favorites);
        }
        const QList<CoreTumIslemGroupModel> &groups = m_notifier->groups();
        for (qsizetype i = 0; i < groups.size(); ++i)
            place(new CoreTumIslemGroup(m_notifier, int(i), groups.at(i)));
    }
    place(buildFooter());
    m_column->addSpacing(30);
    m_column->addStretch(1);

    if (searchFocused) {
        if (m_templateSearch && m_templateSearch->isVisibleTo(this) && m_templateLine)
            m_templateLine->setFocus();
        else if (m_input && m_input->isVisibleTo(this))
            m_input->setFocus();
    }
}

QList<QWidget *> CoreTumIslemlerContent::tilesFor(const QList<AppModuleTumIslemButonModel> &islemler)
{
    QList<QWidget *> tiles;
    for (qsizetype i = 0; i < islemler.size(); ++i)
        tiles.append(new CoreTumIslemItem(m_notifier, islemler.at(i), int(i)));
    return tiles;
}

QWidget *CoreTumIslemlerContent::buildSearchSection()
{
    if (const auto tpl = ThemeManager::instance().activeTemplate()) {
        if (QWidget *section = buildTemplateSearchSection(tpl))
            return section;
    }
    return buildOwnSearchSection();
}

QWidget *CoreTumIslemlerContent::buildTemplateSearchSection(const std::shared_ptr<AppTemplate> &tpl)
{
    // The template is asked once for its search box; again only when another template is active.
    if (m_askedTemplate.lock() != tpl) {
        if (m_templateLine) {
            m_templateLine->hide();
            m_templateLine->setParent(this);
        }
        delete m_templateSearch.data();
        if (!m_templateLine) {
            m_templateLine = new QLineEdit(m_controller->text(), this);
            m_templateLine->setObjectName(QStringLiteral("tumIslemSearch"));
            m_templateLine->hide();
            connect(m_templateLine, &QLineEdit::textChanged, this, [this](const QString &text) {
                m_controller->setText(text);
                searchChanged();
            });
        }
        QPointer<CoreTumIslemlerContent> self(this);
        m_templateSearch = tpl->tumIslemArama(this, m_templateLine, [self](const QString &) {
            if (self)
                self->searchChanged();
        });
        m_askedTemplate = tpl;
    }
    if (!m_templateSearch)
        return nullptr;

    auto *section = new QWidget;
    section->setObjectName(QStringLiteral("tumIslemSearchSection"));
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_templateSearch);
    m_templateSearch->show();
    if (m_notifier && !m_notifier->aramaSonuclari().isEmpty()) {
        TumIslemGrupBilgisi info;
        info.baslik = Lang::txt(QStringLiteral("arama_sonuclari"));
        info.ikon = Icons::search;
        info.karolar = tilesFor(m_notifier->aramaSonuclari());
        if (QWidget *results = tpl->tumIslemGrubu(this, info))
            column->addWidget(results);
        else
            qDeleteAll(info.karolar);
    }
    return section;
}

QWidget *CoreTumIslemlerContent::buildOwnSearchSection()
{
    if (!m_input) {
        STextInputOptions options;
        options.hintText = QStringLiteral("aramak_istediginiz_ayar_yazin");
        options.onChange = [this](const QString &) { searchChanged(); };
        m_input = new STextInput(m_controller, options, this);
        m_input->setObjectName(QStringLiteral("tumIslemSearch"));
    }
    auto *inset = new QWidget;
    auto *insetLayout = new QVBoxLayout(inset);
    insetLayout->setContentsMargins(8, 8, 8, 8);
    insetLayout->addWidget(m_input);
    m_input->show();

    QList<GridChild> children{{inset, GridSpans{12, {}, {}, {}, {}}}};
    if (m_notifier) {
        for (QWidget *tile : tilesFor(m_notifier->aramaSonuclari()))
            children.append({tile, CoreTumIslemItem::kSpans});
    }
    QWidget *section = getContainer(children, this, [this] { rebuild(); }, QStringLiteral("ayar_arama"));
    return section;
}

QWidget *CoreTumIslemlerContent::buildFavoritesSection()
{
    const QList<QWidget *> tiles = tilesFor(m_notifier->favoriler());
    QWidget *section = nullptr;
    if (const auto tpl = ThemeManager::instance().activeTemplate()) {
        TumIslemGrupBilgisi info;
        info.baslik = Lang::txt(QStringLiteral("ayar_favoriler"));
        info.ikon = Icons::star;
        info.renk = kFavoriAccent;
        info.karolar = tiles;
        section = tpl->tumIslemGrubu(this, info);
    }
    if (!section) {
        QList<GridChild> children;
        for (QWidget *tile : tiles)
            children.append({tile, CoreTumIslemItem::kSpans});
        section = getContainer(children, this, [this] { rebuild(); }, QStringLiteral("ayar_favoriler"));
    }
    section->setObjectName(QStringLiteral("tumIslemFavorites"));
    return section;
}

QWidget *CoreTumIslemlerContent::buildFooter()
{
    auto *footer = new QLabel(Lang::txt(QStringLiteral("tum_islemler_telif")));
    footer->setObjectName(QStringLiteral("tumIslemFooter"));
    footer->setTextFormat(Qt::PlainText);
    footer->setAlignment(Qt::AlignCenter);
    footer->setWordWrap(true);
    footer->setContentsMargins(15, 15, 15, 15);
    footer->setFont(fontWithStyle(footer->font(), TextStyle{10, 400, {}, {}, {}}));
    return footer;
}

CoreTumIslemlerPage::CoreTumIslemlerPage(QWidget *parent)
    : QWidget(parent)
    , m_notifier(new TumIslemlerNotifier(this))
    , m_content(nullptr)
{
    setObjectName(QStringLiteral("tumIslemlerPage"));
    m_notifier->fetch();
    m_content = new CoreTumIslemlerContent(m_notifier, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_content);
}
