#include "module/usersearch/user_select_popup.h"

#include "core/controls/s_avatar.h"
#include "core/controls/s_button.h"
#include "core/controls/s_containers.h"
#include "core/controls/s_layout.h"
#include "core/controls/s_page_nav_button.h"
#include "core/lang/lang.h"
#include "core/template.h"
#include "core/theme/qt_theme.h"
#include "core/theme/theme_applier.h"
#include "core/view/dialog/dialog_overlay.h"
#include "core/view/dialog/dialog_parts.h"
#include "module/musteri/musteri_veri_gizleme.h"

#include <QCoroSignal>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

namespace {

constexpr int kTypingDelayMs = 300;

using SearchOperation = std::function<QCoro::Task<QList<ParseObject>>(QString text)>;

struct DialogInputs
{
    std::optional<QString> title;
    QString initialQuery;
    std::function<void(const QString &)> onQuery;
    SearchOperation search;
};

bool startsWithDigit(const QString &text)
{
    static const QRegularExpression digit(QStringLiteral("^\\d"));
    return digit.match(text).hasMatch();
}

QLabel *smallText(const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setProperty("textStyle", QStringLiteral("bodySmall"));
    return label;
}

// A phone number the operator may not see: every digit hidden, unless the back end masked it.
QString shownPhone(const QString &phone)
{
    if (!MusteriVeriGizleme::gizli(QStringLiteral("gsm")) || MusteriVeriGizleme::maskeli(phone))
        return phone;
    QString masked = phone;
    for (QChar &c : masked) {
        if (c.isDigit())
            c = QChar(0x2022);
    }
    return masked;
}

QWidget *badge(Icon icon, const QColor &color, const QString &name)
{
    auto *glyph = new SIconGlyph(icon, color, 18);
    glyph->setObjectName(name);
    glyph->setFixedSize(18, 18);
    return glyph;
}

// The search dialog of the picker.
class UserSearchDialog : public DialogPanel
{
public:
    UserSearchDialog(DialogOverlay *overlay, DialogInputs inputs, std::shared_ptr<std::optional<ParseObject>> chosen)
        : m_overlay(overlay)
        , m_inputs(std::move(inputs))
        , m_chosen(std::move(chosen))
    {
        setObjectName(QStringLiteral("userSearchDialog"));
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(20, 16, 20, 16);
        column->setSpacing(10);

        auto *titleRow = new QHBoxLayout;
        auto *title = new QLabel(m_inputs.title.value_or(Lang::txt(QStringLiteral("bir_uye_secin"))));
        title->setObjectName(QStringLiteral("userSearchTitle"));
        title->setTextFormat(Qt::PlainText);
        title->setProperty("textStyle", QStringLiteral("titleLarge"));
        titleRow->addWidget(title, 1);
        QWidget *close = dialogCloseMark(overlay, this);
        close->setObjectName(QStringLiteral("userSearchClose"));
        titleRow->addWidget(close, 0, Qt::AlignVCenter);
        column->addLayout(titleRow);

        QLabel *fields = smallText(UserSelectPopup::searchableFieldsText(), QStringLiteral("userSearchFields"));
        fields->setWordWrap(true);
        column->addWidget(fields);

        auto *fieldRow = new QHBoxLayout;
        m_field = new QLineEdit;
        m_field->setObjectName(QStringLiteral("userSearchField"));
        m_field->setClearButtonEnabled(false);
        fieldRow->addWidget(m_field, 1);
        const QColor iconColor = ThemeApplier::colors().primary();
        m_submit = new SIconButton(Icons::search, Qt::transparent, [this] { onSubmitted(); }, iconColor, true);
        m_submit->setObjectName(QStringLiteral("userSearchSubmit"));
        m_clear = new SIconButton(Icons::clear, Qt::transparent, [this] { onClear(); }, iconColor, true);
        m_clear->setObjectName(QStringLiteral("userSearchClear"));
        fieldRow->addWidget(m_submit);
        fieldRow->addWidget(m_clear);
        column->addLayout(fieldRow);

        m_progress = new SAlign(Qt::AlignCenter, new DialogProgressIndicator);
        m_progress->setObjectName(QStringLiteral("userSearchProgress"));
        column->addWidget(m_progress, 1);
        m_list = new QScrollArea;
        m_list->setObjectName(QStringLiteral("userSearchResults"));
        m_list->setWidgetResizable(true);
        m_list->setFrameShape(QFrame::NoFrame);
        m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        column->addWidget(m_list, 1);

        m_typing = new QTimer(this);
        m_typing->setObjectName(QStringLiteral("userSearchTyping"));
        m_typing->setSingleShot(true);
        m_typing->setInterval(kTypingDelayMs);
        connect(m_typing, &QTimer::timeout, this, [this] { startSearch(m_pendingText); });
        connect(overlay, &QDialog::finished, this, [this] {
            m_open = false;
            m_typing->stop();
        });

        // The stored choice decides only whether the field shows the remembered query.
        const bool keep = QSettings().value(QStringLiteral("userSearch_sonAramaSakla")).toBool();
        m_keepQuery = keep;
        if (keep)
            m_field->setText(m_inputs.initialQuery);
        connect(m_field, &QLineEdit::textChanged, this, [this](const QString &text) { onChanged(text); });
        connect(m_field, &QLineEdit::returnPressed, this, [this] { onSubmitted(); });
        showState();
    }

    // After the first frame: focus, select a kept query, run the remembered search.
    void start()
    {
        m_field->setFocus();
        if (m_keepQuery && !m_field->text().isEmpty())
            m_field->selectAll();
        const QString initial = m_inputs.initialQuery.trimmed();
        if (!initial.isEmpty())
            startSearch(initial);
    }

private:
    void onChanged(const QString &text)
    {
        const QString t = text.trimmed();
        if (t.isEmpty() || startsWithDigit(t)) {
            // A number is searched only when submitted.
            m_results.clear();
            m_loading = false;
            showState();
            return;
        }
        m_typing->stop();
        m_pendingText = t;
        m_typing->start();
        showState();
    }

    void onSubmitted()
    {
        const QString t = m_field->text().trimmed();
        if (t.isEmpty() || (t.size() == 1 && !startsWithDigit(t))) {
            m_results.clear();
            showState();
            return;
        }
        m_typing->stop();
        startSearch(t);
    }

    void onClear()
    {
        const QSignalBlocker block(m_field);
        m_field->clear();
        m_results.clear();
        showState();
        m_field->setFocus();
    }

    void startSearch(const QString &text) { QCoro::connect(executeSearch(text), this, [] {}); }

    QCoro::Task<> executeSearch(QString text)
    {
        if (!m_open)
            co_return;
        QPointer<UserSearchDialog> self(this);
        const quint64 generation = ++m_generation;
        if (m_inputs.onQuery)
            m_inputs.onQuery(text.trimmed());
        m_loading = true;
        m_results.clear();
        showState();
        const SearchOperation search = m_inputs.search;
        const QList<ParseObject> answer = co_await search(text);
        // An overtaken search's answer, even arriving last, changes nothing: the newest one decides.
        if (!self || !self->m_open || generation != self->m_generation)
            co_return;
        self->m_results = answer;
        self->m_loading = false;
        self->showState();
        self->m_field->setFocus();
    }

    void showState()
    {
        const bool hasText = !m_field->text().trimmed().isEmpty();
        m_submit->setVisible(hasText);
        m_clear->setVisible(hasText);
        m_progress->setVisible(m_loading);
        m_list->setVisible(!m_loading);
        auto *rows = new QWidget;
        rows->setObjectName(QStringLiteral("userSearchRows"));
        auto *column = bareColumn(rows);
        column->setAlignment(Qt::AlignTop);
        for (const ParseObject &member : std::as_const(m_results))
            column->addWidget(row(member));
        setSeeThroughWidget(m_list, rows);
    }

    QWidget *row(const ParseObject &member)
    {
        auto *content = new QWidget;
        auto *line = bareRow(content);
        const QString avatar = member.get(QStringLiteral("avatarUrl")).isString()
                                   ? member.getString(QStringLiteral("avatarUrl"))
                                   : QString();
        if (!avatar.isEmpty()) {
            auto *person = new SIconGlyph(Icons::person, ThemeApplier::colors().onSurfaceVariant(), 30);
            person->setFixedSize(30, 30);
            QWidget *picture = Template::urlImageWidget(person, avatar, Qt::KeepAspectRatioByExpanding, 30, true, 30);
            picture->setObjectName(QStringLiteral("userSearchAvatar"));
            line->addWidget(picture, 0, Qt::AlignTop);
            line->addSpacing(8);
        }
        auto *info = new QWidget;
        auto *texts = bareColumn(info);
        auto *name = new QLabel(member.getString(QStringLiteral("uname")));
        name->setObjectName(QStringLiteral("userSearchName"));
        name->setTextFormat(Qt::PlainText);
        texts->addWidget(name);
        const bool company = member.get(QStringLiteral("isCompany")).toBool();
        if (company)
            texts->addWidget(smallText(member.getString(QStringLiteral("nameSurname")), QStringLiteral("userSearchCompany")));
        const QString phone = member.getString(QStringLiteral("gsmNo"));
        if (!phone.isEmpty())
            texts->addWidget(smallText(shownPhone(phone), QStringLiteral("userSearchPhone")));
        const bool hasBalance = member.has(QStringLiteral("balance"));
        const std::optional<ParseObject> branch = member.getPointer(QStringLiteral("branch"));
        if (hasBalance || member.has(QStringLiteral("branch"))) {
            auto *balanceLine = new QWidget;
            balanceLine->setObjectName(QStringLiteral("userSearchBalanceLine"));
            auto *parts = bareRow(balanceLine);
            if (hasBalance)
                parts->addWidget(smallText(UserSelectPopup::balanceText(member.get(QStringLiteral("balance"))),
                                           QStringLiteral("userSearchBalance")));
            if (branch) {
                if (hasBalance)
                    parts->addSpacing(8);
                parts->addWidget(smallText(branch->getString(QStringLiteral("branchName")), QStringLiteral("userSearchBranch")));
            }
            parts->addStretch(1);
            texts->addWidget(balanceLine);
        }
        line->addWidget(info, 1);
        const struct
        {
            const char *field;
            Icon icon;
            QColor color;
            const char *name;
        } badges[] = {
            {"isCompany", Icons::business, ThemeApplier::colors().onSurfaceVariant(), "badgeCompany"},
            {"isAdmin", Icons::gpp_maybe, QColor(0xF4, 0x43, 0x36), "badgeAdmin"},
            {"isStaff", Icons::build, QColor(0x21, 0x96, 0xF3), "badgeStaff"},
            {"panelshowauth", Icons::local_fire_department, QColor(0x00, 0x96, 0x88), "badgePanel"},
            {"isCoach", Icons::fitness_center, QColor(0xFF, 0xC1, 0x07), "badgeCoach"},
        };
        for (const auto &b : badges) {
            if (member.get(QLatin1String(b.field)).toBool()) {
                line->addSpacing(4);
                line->addWidget(badge(b.icon, b.color, QLatin1String(b.name)), 0, Qt::AlignVCenter);
            }
        }
        SPrimaryContainerOptions look;
        look.borderColor = SAvatar::familyColor(member.get(QStringLiteral("isWoman")).toBool());
        look.margin = QMargins(0, 4, 0, 4);
        auto *card = new SPrimaryContainer(content, look);
        QPointer<DialogOverlay> overlay = m_overlay;
        auto chosen = m_chosen;
        STappable *tap = STappable::around(card, [overlay, chosen, member] {
            if (!overlay || !overlay->isOpen())
                return;
            *chosen = member;
            overlay->closeWith(true);
        });
        tap->setObjectName(QStringLiteral("userSearchRow"));
        return tap;
    }

    QPointer<DialogOverlay> m_overlay;
    DialogInputs m_inputs;
    std::shared_ptr<std::optional<ParseObject>> m_chosen;
    QLineEdit *m_field = nullptr;
    SIconButton *m_submit = nullptr;
    SIconButton *m_clear = nullptr;
    QWidget *m_progress = nullptr;
    QScrollArea *m_list = nullptr;
    QTimer *m_typing = nullptr;
    QString m_pendingText;
    QList<ParseObject> m_results;
    bool m_loading = false;
    bool m_open = true;
    quint64 m_generation = 0;
    bool m_keepQuery = false;
};

// Opens the dialog over the context's window and waits for it: the chosen record or none.
QCoro::Task<std::optional<ParseObject>> showDialog(QPointer<QWidget> context, DialogInputs inputs)
{
    if (!context)
        co_return std::nullopt;
    auto chosen = std::make_shared<std::optional<ParseObject>>();
    // A click beside the dialog and Escape close it without a choice.
    QPointer<DialogOverlay> overlay = new DialogOverlay(context, true);
    auto *dialog = new UserSearchDialog(overlay, std::move(inputs), chosen);
    DialogOverlay::Sizing sizing;
    sizing.fill = true;
    const double width = Template::getResponsiveWidth(context, 6, Template::ResponsiveColumns{.sm = 6, .lg = 4});
    sizing.max = QSize(qRound(width), context->window()->height());
    overlay->setPanel(dialog, sizing);
    overlay->open();
    QPointer<UserSearchDialog> panel(dialog);
    QTimer::singleShot(0, dialog, [panel] {
        if (panel)
            panel->start();
    });
    if (overlay->isOpen())
        co_await qCoro(overlay.data(), &QDialog::finished);
    if (overlay)
        overlay->deleteLater();
    co_return *chosen;
}

} // namespace

UserSelectPopup::UserSelectPopup(QWidget *trigger, OnSelected onSelected, Options options, QWidget *parent)
    : QWidget(parent)
    , m_options(std::move(options))
    , m_onSelected(std::move(onSelected))
{
    setObjectName(QStringLiteral("userSelectPopup"));
    QPointer<UserSelectPopup> self(this);
    m_tap = STappable::around(trigger, [self] {
        if (self)
            QCoro::connect(self->openDialog(), self.data(), [] {});
    }, this);
    m_tap->setObjectName(QStringLiteral("userSelectTrigger"));
    bareColumn(this)->addWidget(m_tap);
}

QString UserSelectPopup::searchableFieldsText()
{
    QStringList names;
    for (const char *key : {"ad_soyad", "sirket_adi", "tel", "email", "rfid_kart", "vatandaslik_no", "dosya_no"})
        names << Lang::txt(QLatin1String(key));
    return names.join(QStringLiteral(" / "));
}

QString UserSelectPopup::balanceText(const QJsonValue &balance)
{
    double value = 0;
    if (balance.isDouble())
        value = balance.toDouble();
    else if (balance.isString())
        value = Template::readPointDecimal(balance.toString()).value_or(0);
    if (!std::isfinite(value))
        value = 0;
    const double cents = std::round(value * 100);
    if (cents == 0)
        return Template::toMoney(0.0);
    if (cents < 0)
        return Lang::txt(QStringLiteral("bakiye_alacakli")) + QLatin1Char(' ') + Template::toMoney(std::abs(value));
    return Lang::txt(QStringLiteral("bakiye_borclu")) + QLatin1Char(' ') + Template::toMoney(value);
}

QCoro::Task<> UserSelectPopup::openDialog()
{
    QPointer<UserSelectPopup> self(this);
    if (!isVisible())
        co_return;
    DialogInputs inputs;
    inputs.title = m_options.title;
    inputs.initialQuery = m_rememberedQuery;
    inputs.onQuery = [self](const QString &query) {
        if (self)
            self->m_rememberedQuery = query;
    };
    inputs.search = [self](QString text) -> QCoro::Task<QList<ParseObject>> {
        const QPointer<UserSelectPopup> picker = self;
        if (!picker)
            co_return QList<ParseObject>();
        co_return co_await picker->performSearch(std::move(text));
    };
    const std::optional<ParseObject> chosen = co_await showDialog(this, std::move(inputs));
    if (!self || !chosen)
        co_return;
    const OnSelected onSelected = self->m_onSelected;
    if (onSelected)
        onSelected(*chosen);
}

QCoro::Task<QList<ParseObject>> UserSelectPopup::performSearch(QString text)
{
    QPointer<UserSelectPopup> self(this);
    const QString token = Template::getUUID();
    m_searchToken = token;
    const QList<ParseObject> answer = co_await m_users.searchUser(text, m_options.extraParams);
    if (!self || self->m_searchToken != token)
        co_return QList<ParseObject>();
    co_return answer;
}

QCoro::Task<std::optional<ParseObject>> UserSelectPopup::uyeSec(QPointer<QWidget> context)
{
    // The newest search of this dialog, told apart by its token.
    auto token = std::make_shared<QString>();
    DialogInputs inputs;
    inputs.onQuery = [](const QString &) {};
    inputs.search = [token](QString text) -> QCoro::Task<QList<ParseObject>> {
        const std::shared_ptr<QString> newest = token;
        const QString mine = Template::getUUID();
        *newest = mine;
        const CoreUserProvider users;
        const QList<ParseObject> answer = co_await users.searchUser(text);
        if (*newest != mine)
            co_return QList<ParseObject>();
        co_return answer;
    };
    co_return co_await showDialog(context, std::move(inputs));
}
