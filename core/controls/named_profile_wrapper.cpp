#include "core/controls/named_profile_wrapper.h"

#include "core/controls/s_avatar.h"
#include "core/controls/s_box.h"
#include "core/controls/s_button.h"
#include "core/controls/s_chip.h"
#include "core/controls/s_layout.h"
#include "core/controls/s_page_nav_button.h"
#include "core/lang/lang.h"
#include "core/theme/color_math.h"
#include "core/theme/qt_theme.h"
#include "core/theme/theme_applier.h"
#include "core/view/profile/core_profile_page.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLabel *styled(const QString &text, int size, int weight, const QColor &color, const QString &name, bool elide = true)
{
    QLabel *label = elide ? new SElidedLabel(text) : new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("font-size: %1px; font-weight: %2; color: %3;")
                             .arg(size)
                             .arg(weight)
                             .arg(QtTheme::css(color)));
    return label;
}

QWidget *divider()
{
    auto *line = new QWidget;
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, ThemeApplier::current().divider.color);
    line->setPalette(palette);
    return line;
}

} // namespace

NamedProfileWrapper::NamedProfileWrapper(const QString &pageKey, QWidget *parent)
    : QWidget(parent)
    , m_pageKey(pageKey)
{
    setObjectName(QStringLiteral("namedProfileWrapper"));
    bareColumn(this);
    m_debounce = new QTimer(this);
    m_debounce->setObjectName(QStringLiteral("namedProfileDebounce"));
    m_debounce->setSingleShot(true);
    m_debounce->setInterval(kDebounceMs);
    connect(m_debounce, &QTimer::timeout, this, [this] {
        QCoro::connect(runSearch(m_field->text().trimmed()), this, [] {});
    });

    const ColorScheme scheme = ThemeApplier::colors();
    auto *screen = new QWidget;
    screen->setObjectName(QStringLiteral("namedProfileSearch"));
    screen->setProperty("role", QStringLiteral("page"));
    screen->setAttribute(Qt::WA_StyledBackground);
    auto *column = new QVBoxLayout(screen);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(0);

    auto *titleRow = new QHBoxLayout;
    auto *icon = new SIconGlyph(Icons::person_search, scheme.primary(), 22);
    icon->setFixedSize(22, 22);
    titleRow->addWidget(icon);
    titleRow->addSpacing(8);
    titleRow->addWidget(styled(Lang::txt(QStringLiteral("kullanici_secin")), 16, 800, scheme.onSurface(),
                               QStringLiteral("namedProfileTitle")),
                        1);
    column->addLayout(titleRow);
    column->addSpacing(10);

    m_field = new QLineEdit;
    m_field->setObjectName(QStringLiteral("namedProfileField"));
    QStringList hints;
    for (const char *key : {"kullanici_adi_yazin", "tel", "rfid_kart", "vatandaslik_no"})
        hints << Lang::txt(QLatin1String(key));
    m_field->setPlaceholderText(hints.join(QStringLiteral(" / ")));
    m_field->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid %1; border-radius: 4px; padding: 6px 6px; }")
                               .arg(QtTheme::css(scheme.outline())));
    m_field->addAction(QIcon(SIconGlyph::pixmap(Icons::search, scheme.onSurfaceVariant(), 18, devicePixelRatioF())),
                       QLineEdit::LeadingPosition);
    auto *fieldRow = new QHBoxLayout;
    fieldRow->addWidget(m_field, 1);
    auto *clear = new SIconButton(Icons::close, Qt::transparent, [this] { onClear(); }, scheme.onSurfaceVariant(), true);
    clear->setObjectName(QStringLiteral("namedProfileClear"));
    clear->setToolTip(Lang::txt(QStringLiteral("temizle")));
    clear->hide();
    m_clear = clear;
    fieldRow->addWidget(clear);
    column->addLayout(fieldRow);

    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("namedProfileProgress"));
    m_progress->setRange(0, 0);
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(2);
    m_progress->hide();
    column->addSpacing(6);
    column->addWidget(m_progress);
    column->addSpacing(8);
    m_area = new QVBoxLayout;
    column->addLayout(m_area, 1);

    connect(m_field, &QLineEdit::textChanged, this, &NamedProfileWrapper::onChanged);
    connect(m_field, &QLineEdit::returnPressed, this, &NamedProfileWrapper::onSubmitted);
    m_search = screen;
    layout()->addWidget(screen);
    showResults();
    // The field takes the keyboard once the screen is drawn.
    QPointer<NamedProfileWrapper> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self && self->m_field && self->m_search)
            self->m_field->setFocus();
    });
}

QString NamedProfileWrapper::rowName(const ParseObject &member)
{
    const QJsonValue company = member.get(QStringLiteral("isCompany"));
    const bool isCompany = company.isBool() && company.toBool();
    const QString name = member.getString(isCompany ? QStringLiteral("companyName") : QStringLiteral("nameSurname"));
    if (name.isEmpty())
        return QStringLiteral("(") + Lang::txt(QStringLiteral("isimsiz")) + QStringLiteral(")");
    return name;
}

QString NamedProfileWrapper::rowDetail(const ParseObject &member)
{
    QString phone;
    // The first of the three that the record holds at all, even empty.
    for (const char *key : {"gsm", "phone", "telefon"}) {
        if (member.has(QLatin1String(key))) {
            phone = member.getString(QLatin1String(key)).trimmed();
            break;
        }
    }
    const QString account = member.getString(QStringLiteral("accountNo")).trimmed();
    QStringList parts;
    if (!phone.isEmpty())
        parts << phone;
    if (!account.isEmpty())
        parts << QStringLiteral("#") + account;
    return parts.join(QStringLiteral(" \u2022 "));
}

void NamedProfileWrapper::onChanged(const QString &text)
{
    m_debounce->stop();
    m_clear->setVisible(!text.isEmpty());
    const QString t = text.trimmed();
    if (t.size() >= 2) {
        m_debounce->start();
        return;
    }
    m_results.clear();
    showResults();
}

void NamedProfileWrapper::onSubmitted()
{
    m_debounce->stop();
    const QString t = m_field->text().trimmed();
    if (t.size() >= 2)
        QCoro::connect(runSearch(t), this, [] {});
}

void NamedProfileWrapper::onClear()
{
    {
        const QSignalBlocker block(m_field);
        m_field->clear();
    }
    m_clear->hide();
    m_debounce->stop();
    m_results.clear();
    m_lastQuery.clear();
    showResults();
    m_field->setFocus();
}

QCoro::Task<> NamedProfileWrapper::runSearch(QString text)
{
    QPointer<NamedProfileWrapper> self(this);
    if (!m_search)
        co_return;
    const quint64 generation = ++m_generation;
    m_lastQuery = text;
    m_searching = true;
    m_progress->show();
    showResults();
    const QList<ParseObject> answer = co_await m_users.searchUser(text);
    // Only the newest search's answer is shown; a screen that went away takes nothing.
    if (!self || !self->m_search || generation != self->m_generation)
        co_return;
    self->m_results = answer;
    self->m_searching = false;
    self->m_progress->hide();
    self->showResults();
}

void NamedProfileWrapper::showResults()
{
    if (m_shownResults) {
        m_shownResults->hide();
        m_shownResults->deleteLater();
    }
    QWidget *shown = nullptr;
    if (!m_results.isEmpty()) {
        auto *rows = new QWidget;
        auto *column = bareColumn(rows);
        column->setContentsMargins(0, 4, 0, 4);
        column->setAlignment(Qt::AlignTop);
        for (qsizetype i = 0; i < m_results.size(); ++i) {
            if (i > 0)
                column->addWidget(divider());
            column->addWidget(row(m_results.at(i)));
        }
        auto *scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("namedProfileResults"));
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        setSeeThroughWidget(scroll, rows);
        shown = scroll;
    } else if (m_searching) {
        shown = new QWidget;
    } else {
        const ColorScheme scheme = ThemeApplier::colors();
        auto *empty = new QWidget;
        empty->setObjectName(QStringLiteral("namedProfileEmpty"));
        auto *column = bareColumn(empty);
        column->setAlignment(Qt::AlignCenter);
        auto *icon = new SIconGlyph(Icons::search_off, withOpacity(scheme.onSurface(), 0.38), 42);
        icon->setFixedSize(42, 42);
        column->addWidget(icon, 0, Qt::AlignHCenter);
        const QString key = m_lastQuery.isEmpty() ? QStringLiteral("aramaya_baslayin") : QStringLiteral("kayit_bulunamadi");
        QLabel *text = styled(Lang::txt(key), 13, 400, QColor(0x9E, 0x9E, 0x9E), QStringLiteral("namedProfileHint"), false);
        text->setAlignment(Qt::AlignCenter);
        text->setProperty("key", key);
        column->addWidget(text);
        shown = empty;
    }
    m_shownResults = shown;
    m_area->addWidget(shown, 1);
    showAddedChild(shown);
}

QWidget *NamedProfileWrapper::row(const ParseObject &member)
{
    const ColorScheme scheme = ThemeApplier::colors();
    auto *tap = new STappable;
    tap->setObjectName(QStringLiteral("namedProfileRow"));
    tap->setCursor(Qt::PointingHandCursor);
    auto *line = bareRow(tap);
    line->setContentsMargins(8, 6, 8, 6);
    const QString avatar = member.getString(QStringLiteral("avatarUrl")).trimmed();
    const QJsonValue company = member.get(QStringLiteral("isCompany"));
    const bool isCompany = company.isBool() && company.toBool();
    QWidget *leading = nullptr;
    if (!avatar.isEmpty()) {
        SAvatarOptions look;
        look.avatarUrl = avatar;
        look.width = 36;
        look.height = 36;
        look.noPreview = true;
        leading = new SAvatar(look);
    } else {
        auto *icon = new SIconGlyph(isCompany ? Icons::business : Icons::person, QColor(0x0D, 0x47, 0xA1), 18);
        icon->setFixedSize(18, 18);
        leading = new SDecoratedBox(new SAlign(Qt::AlignCenter, icon), [] {
            BoxDecoration d;
            d.color = QColor(0xBB, 0xDE, 0xFB);
            d.borderRadius = 18;
            return d;
        });
        leading->setFixedSize(36, 36);
    }
    leading->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(leading, 0, Qt::AlignVCenter);
    line->addSpacing(12);
    auto *texts = new QWidget;
    texts->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *column = bareColumn(texts);
    column->addWidget(styled(rowName(member), 14, 600, scheme.onSurface(), QStringLiteral("namedProfileRowName")));
    const QString detail = rowDetail(member);
    if (!detail.isEmpty())
        column->addWidget(styled(detail, 11, 400, QColor(0x61, 0x61, 0x61), QStringLiteral("namedProfileRowDetail")));
    line->addWidget(texts, 1);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    auto *chevron = new SIconGlyph(rtl ? Icons::chevron_left : Icons::chevron_right, QColor(0x9E, 0x9E, 0x9E), 20);
    chevron->setFixedSize(20, 20);
    chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(chevron, 0, Qt::AlignVCenter);
    QPointer<NamedProfileWrapper> self(this);
    tap->setOnTap([self, member] {
        if (self)
            self->choose(member);
    });
    return tap;
}

void NamedProfileWrapper::choose(const ParseObject &member)
{
    // A record without a usable id keeps the search on screen.
    const QString id = member.objectId();
    if (id.isEmpty() || m_profile)
        return;
    m_debounce->stop();
    if (m_search) {
        m_search->hide();
        m_search->deleteLater();
    }
    m_profile = new CoreProfilePage(id, m_pageKey);
    layout()->addWidget(m_profile);
    showAddedChild(m_profile);
}
