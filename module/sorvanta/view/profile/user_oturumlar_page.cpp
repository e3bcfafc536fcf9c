#include "module/sorvanta/view/profile/user_oturumlar_page.h"

#include "core/controls/responsive_table.h"
#include "core/controls/s_button.h"
#include "core/controls/s_content_primary_container.h"
#include "core/lang/lang.h"
#include "core/model/core_report_model.h"
#include "core/template.h"
#include "core/view/connection_error_panel.h"
#include "module/sorvanta/api/sorvanta_api.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kDatePattern = QStringLiteral("dd-MM-yyyy  HH:mm");
const QColor kRed = QColor(0xD3, 0x2F, 0x2F);
const char *const kColumns[] = {"tarih", "son_giris", "cihaz", "uygulama", "platform", "islem"};

QList<QWidget *> headerCells()
{
    QList<QWidget *> cells;
    for (const char *key : kColumns) {
        auto *label = new QLabel(Lang::txt(QString::fromLatin1(key)));
        QFont bold = label->font();
        bold.setWeight(QFont::Bold);
        label->setFont(bold);
        cells << label;
    }
    return cells;
}

}  // namespace

UserOturumlarPage::UserOturumlarPage(ParseObject member, QWidget *parent)
    : SRebuildingWidget(parent)
    , m_member(std::move(member))
{
    setObjectName(QStringLiteral("userOturumlarPage"));
    load();
}

QStringList UserOturumlarPage::satir(const QJsonObject &entry)
{
    auto date = [&entry](const char *key, const std::optional<QString> &missing) {
        return Template::getDate(Template::Any(entry.value(QLatin1String(key))), kDatePattern, missing).value_or(QString());
    };
    const QString device = reportValueText(entry.value(QStringLiteral("device")));
    return {date("createdAt", std::nullopt), date("lastBecome", QStringLiteral(" ? ")),
            entry.contains(QStringLiteral("device")) && !entry.value(QStringLiteral("device")).isNull()
                ? device
                : Lang::txt(QStringLiteral("bilinmiyor")),
            reportValueText(entry.value(QStringLiteral("loginSource"))),
            reportValueText(entry.value(QStringLiteral("platformChannel")))};
}

void UserOturumlarPage::load()
{
    // Only the newest request's answer is shown.
    const quint64 generation = ++m_generation;
    m_answer.reset();
    rebuild();
    QCoro::connect(loadSessions(this, generation), this, [] {});
}

QCoro::Task<> UserOturumlarPage::loadSessions(QPointer<UserOturumlarPage> self, quint64 generation)
{
    const QString memberId = self->m_member.objectId();
    const SorvantaApi api;
    const RestResult answer = co_await api.loadSessions(memberId);
    if (!self || generation != self->m_generation)
        co_return;
    self->m_sessions.clear();
    if (answer.success) {
        for (const QJsonValue &entry : answer.results) {
            if (entry.isObject())
                self->m_sessions << entry.toObject();
        }
    }
    self->m_answer = answer;
    self->rebuild();
}

QWidget *UserOturumlarPage::build()
{
    if (!m_answer) {
        auto *card = SContentPrimaryContainer::progressCard();
        card->setObjectName(QStringLiteral("oturumlarYukleniyor"));
        return card;
    }
    if (!m_answer->success) {
        SButton::Params retry;
        retry.label = Lang::txt(QStringLiteral("tekrar_dene"));
        QPointer<UserOturumlarPage> self(this);
        retry.onTab = [self] {
            if (self)
                self->load();
        };
        auto *button = new SButton(retry);
        button->setObjectName(QStringLiteral("tekrarDene"));
        auto *panel = new ApiErrorWidget(*m_answer, button);
        panel->setObjectName(QStringLiteral("oturumlarHata"));
        return panel;
    }

    const QList<QJsonObject> sessions = m_sessions;
    const QList<TableSize> wide{TableSize(100), TableSize(100), TableSize(200), TableSize(0, 200), TableSize(0, 200),
                                TableSize(100)};
    const QList<TableSize> narrow{TableSize(100), TableSize(100), TableSize(200), TableSize(350), TableSize(350),
                                  TableSize(100)};
    auto cells = [sessions](int index, int column) -> ReportCell {
        if (column < 5)
            return ReportCell::ofText(satir(sessions.at(index)).at(column));
        ReportCell cross;
        cross.kind = ReportCell::Kind::widget;
        // No operation is bound to closing one session: the cross changes nothing.
        cross.widget = [](QWidget *parent) -> QWidget * {
            auto *button = new SIconButton(Icons::close, Qt::transparent, [] {}, kRed, true, parent);
            button->setObjectName(QStringLiteral("oturumKapat"));
            return button;
        };
        return cross;
    };
    auto *table = new ResponsiveTable(wide, headerCells(), int(sessions.size()), narrow, cells);
    table->setObjectName(QStringLiteral("oturumlarTablosu"));

    auto *holder = new QWidget;
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(table);
    if (!sessions.isEmpty()) {
        // Closing every session has no operation either: the button is shown disabled.
        SButton::Params closeAll;
        closeAll.label = Lang::txt(QStringLiteral("oturumlari_kapat"));
        closeAll.bgColor = kRed;
        auto *button = new SButton(closeAll);
        button->setObjectName(QStringLiteral("oturumlariKapat"));
        column->addWidget(button, 0, Qt::AlignLeading);
    }
    column->addStretch(1);
    return new SContentPrimaryContainer(holder);
}
