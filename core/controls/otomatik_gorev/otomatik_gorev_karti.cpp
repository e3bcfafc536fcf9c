#include "core/controls/otomatik_gorev/otomatik_gorev_karti.h"

#include "core/controls/s_badge.h"
#include "core/controls/s_box.h"
#include "core/controls/s_button.h"
#include "core/controls/s_chip.h"
#include "core/controls/s_content_primary_container.h"
#include "core/controls/s_switch.h"
#include "core/controls/s_text.h"
#include "core/controls/sutun_akis_duzeni.h"
#include "core/lang/lang.h"
#include "core/mixin/manager.h"
#include "core/model/core_report_model.h"
#include "core/template.h"
#include "core/theme/theme_applier.h"
#include "core/view/session_view_parts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QString textOf(const QJsonValue &value)
{
    return reportValueText(value);
}

bool isTrue(const QJsonValue &value)
{
    return value.isBool() && value.toBool();
}

QLabel *boldText(const QString &text, int pixelSize, const QString &name)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Bold);
    label->setFont(font);
    return label;
}

void colourLabel(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

// One row of the history (one run object).
QWidget *gecmisSatir(const QJsonObject &run)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("gecmisSatir"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(10);
    const QColor status = OtomatikGorevKarti::durumRengi(textOf(run.value(QStringLiteral("status"))));
    auto *dot = new SDecoratedBox(nullptr, [status] {
        BoxDecoration decoration;
        decoration.color = status;
        decoration.borderRadius = 5;
        return decoration;
    });
    dot->setObjectName(QStringLiteral("durumNoktasi"));
    dot->setProperty("durumRengi", status);
    dot->setFixedSize(10, 10);
    layout->addWidget(dot, 0, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(mutedText(OtomatikGorevKarti::gecmisMeta(run), 11, QStringLiteral("gecmisMeta")));
    const QString summary = textOf(run.value(QStringLiteral("summary")));
    if (!summary.isEmpty()) {
        auto *label = new QLabel(summary);
        label->setObjectName(QStringLiteral("gecmisOzet"));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        column->addWidget(label);
    }
    const QString error = textOf(run.value(QStringLiteral("error")));
    if (!error.isEmpty()) {
        auto *label = new QLabel(error);
        label->setObjectName(QStringLiteral("gecmisHata"));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        colourLabel(label, OtomatikGorevKarti::kKirmizi);
        column->addWidget(label);
    }
    layout->addLayout(column, 1);
    return row;
}

struct GecmisDurumu
{
    QList<QJsonObject> runs;
};

QCoro::Task<> gecmisYukle(std::shared_ptr<GecmisDurumu> state,
                          std::function<QCoro::Task<QList<QJsonObject>>()> gecmisGetir)
{
    if (!gecmisGetir)
        co_return;
    QList<QJsonObject> runs = co_await gecmisGetir();
    state->runs = std::move(runs);
}

QWidget *gecmisGovdesi(const GecmisDurumu &state)
{
    if (state.runs.isEmpty()) {
        QLabel *empty = mutedText(Lang::txt(QStringLiteral("kayit_yok")), 13, QStringLiteral("kayitYok"));
        empty->setContentsMargins(20, 20, 20, 20);
        return empty;
    }
    auto *list = new QWidget;
    list->setObjectName(QStringLiteral("gecmisListesi"));
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(20, 8, 20, 8);
    column->setSpacing(0);
    for (qsizetype i = 0; i < state.runs.size(); ++i) {
        if (i > 0)
            column->addWidget(new SDivider);
        column->addWidget(gecmisSatir(state.runs.at(i)));
    }
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("gecmisKaydirma"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(list);
    // As tall as the rows, up to 420; beyond that the list scrolls.
    scroll->setMaximumHeight(420);
    scroll->setMinimumHeight(std::min(420, list->sizeHint().height()));
    return scroll;
}

}  // namespace

OtomatikGorevKarti::OtomatikGorevKarti(Params params, QWidget *parent)
    : SRebuildingWidget(parent)
    , m_params(std::move(params))
{
    setObjectName(QStringLiteral("otomatikGorevKarti"));
    rebuild();
}

OtomatikGorevKarti::Params OtomatikGorevKarti::bagla(const OtomatikGorevKontrol &kontrol, const QString &code,
                                                     Params params)
{
    params.durum = kontrol.getDurum ? kontrol.getDurum(code) : OtomatikGorevDurum();
    params.yukleniyor = kontrol.isLoading && kontrol.isLoading(code);
    const bool enabled = params.durum.enabled;
    params.onToggle = [kontrol, code](bool value) {
        if (kontrol.setGorev)
            kontrol.setGorev(code, value, std::nullopt);
    };
    params.onParamKaydet = [kontrol, code, enabled](QJsonObject map) {
        if (kontrol.setGorev)
            kontrol.setGorev(code, enabled, map);
    };
    params.onCalistir = [kontrol, code] {
        if (kontrol.runGorev)
            kontrol.runGorev(code);
    };
    params.gecmisGetir = [kontrol, code]() -> QCoro::Task<QList<QJsonObject>> {
        if (!kontrol.gecmis)
            return []() -> QCoro::Task<QList<QJsonObject>> { co_return QList<QJsonObject>(); }();
        return kontrol.gecmis(code);
    };
    return params;
}

QWidget *OtomatikGorevKarti::badge(const QString &text, const QColor &color, Icon icon, const QString &name)
{
    auto *pill = new SBadge(text, color, icon);
    pill->setObjectName(name);
    return pill;
}

QWidget *OtomatikGorevKarti::build()
{
    const ColorScheme colors = ThemeApplier::colors();
    const OtomatikGorevDurum &durum = m_params.durum;
    QPointer<OtomatikGorevKarti> self(this);

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    // Header: title and badges, the description, and the switch at the end.
    auto *header = new QHBoxLayout;
    header->setSpacing(12);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto *titleLine = new QWidget;
    auto *flow = new SutunAkisDuzeni(8, 6, titleLine);
    QLabel *title = boldText(m_params.baslik, 15, QStringLiteral("gorevBaslik"));
    title->setWordWrap(false);
    flow->addWidget(title);
    flow->addWidget(badge(periodLabel(m_params.periyot, durum), kMavi, Icons::schedule, QStringLiteral("rozet_periyot")));
    if (m_params.aiTask)
        flow->addWidget(badge(QStringLiteral("AI"), kMor, Icons::auto_awesome, QStringLiteral("rozet_ai")));
    if (durum.singleton)
        flow->addWidget(badge(Lang::txt(QStringLiteral("tek_instance")), kGri, Icons::lock, QStringLiteral("rozet_tek")));
    if (durum.readOnly)
        flow->addWidget(badge(Lang::txt(QStringLiteral("sistem_gorevi")), kCivit, Icons::shield, QStringLiteral("rozet_sistem")));
    if (durum.onRunning)
        flow->addWidget(badge(Lang::txt(QStringLiteral("calisiyor")), kTuruncu, Icons::autorenew, QStringLiteral("rozet_calisiyor")));
    texts->addWidget(titleLine);
    if (!m_params.aciklama.isEmpty())
        texts->addWidget(mutedText(m_params.aciklama, 12, QStringLiteral("gorevAciklama")));
    header->addLayout(texts, 1);
    if (m_params.yukleniyor) {
        auto *holder = new QWidget;
        holder->setObjectName(QStringLiteral("gorevYukleniyor"));
        holder->setFixedSize(40, 24);
        auto *centre = new QHBoxLayout(holder);
        centre->setContentsMargins(0, 0, 0, 0);
        centre->addWidget(SessionViewParts::busyCircle(18), 0, Qt::AlignCenter);
        header->addWidget(holder, 0, Qt::AlignTop);
    } else {
        auto *toggle = new SSwitch(durum.enabled, [self](bool value) {
            if (self && self->m_params.onToggle)
                self->m_params.onToggle(value);
        });
        toggle->setObjectName(QStringLiteral("gorevSwitch"));
        toggle->setEnabled(!durum.readOnly);
        header->addWidget(toggle, 0, Qt::AlignTop);
    }
    column->addLayout(header);

    // Buttons: run now, history, settings.
    auto *buttonLine = new QWidget;
    auto *buttons = new SutunAkisDuzeni(8, 6, buttonLine);
    if (!durum.manualDisabled) {
        QPushButton *run = nullptr;
        if (durum.onRunning) {
            run = iconTextButton(Icons::sync, Lang::txt(QStringLiteral("calisiyor")), QStringLiteral("primary"),
                                 QStringLiteral("simdiCalistir"));
            run->setIcon(QIcon(SIconGlyph::pixmap(Icons::sync, Qt::white, 18, run->devicePixelRatioF())));
            run->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: white; border: none; }")
                                   .arg(kKirmizi.name()));
        } else {
            run = iconTextButton(Icons::play_arrow, Lang::txt(QStringLiteral("simdi_calistir")), QStringLiteral("text"),
                                 QStringLiteral("simdiCalistir"));
        }
        connect(run, &QPushButton::clicked, this, [self] {
            if (self)
                self->calistir();
        });
        buttons->addWidget(run);
    }
    QPushButton *history =
        iconTextButton(Icons::history, Lang::txt(QStringLiteral("gecmis")), QStringLiteral("text"), QStringLiteral("gecmis"));
    connect(history, &QPushButton::clicked, this, [self] {
        if (self)
            self->gecmisDialog();
    });
    buttons->addWidget(history);
    if (!m_params.paramAlanlari.isEmpty()) {
        QPushButton *settings = iconTextButton(Icons::settings, Lang::txt(QStringLiteral("ayarla")),
                                               QStringLiteral("text"), QStringLiteral("ayarla"));
        connect(settings, &QPushButton::clicked, this, [self] {
            if (self)
                self->paramDialog();
        });
        buttons->addWidget(settings);
    }
    column->addWidget(buttonLine);

    // The last run: its time and status, red when it failed.
    if (durum.hasLastRunAt() || !durum.lastStatus.isEmpty()) {
        column->addWidget(new SDivider);
        QStringList parts;
        if (durum.hasLastRunAt()) {
            const QString when =
                Template::getDate(Template::Any(durum.lastRunAt), kTarihDeseni).value_or(QString());
            if (!when.isEmpty())
                parts << when;
        }
        if (!durum.lastStatus.isEmpty())
            parts << durum.lastStatus;
        const bool failed = !durum.lastError.isEmpty();
        const QColor color = failed ? kKirmizi : colors.onSurfaceVariant();
        auto *line = new QHBoxLayout;
        line->setSpacing(6);
        auto *icon = new SIconGlyph(failed ? Icons::error_outline : Icons::history, color, 16);
        icon->setObjectName(QStringLiteral("sonCalismaIkon"));
        line->addWidget(icon);
        auto *text = new SElidedLabel(parts.join(QStringLiteral(" • ")));
        text->setObjectName(QStringLiteral("sonCalisma"));
        QFont small = text->font();
        small.setPixelSize(12);
        text->setFont(small);
        colourLabel(text, color);
        line->addWidget(text, 1);
        column->addLayout(line);
    }

    return new SContentPrimaryContainer(body);
}

void OtomatikGorevKarti::calistir()
{
    const OtomatikGorevDurum &durum = m_params.durum;
    if (durum.onRunning || m_params.yukleniyor || !m_params.onCalistir)
        return;
    if (!m_params.aiTask) {
        m_params.onCalistir();
        return;
    }
    ConfirmDialogButtons buttons;
    buttons.acceptKey = QStringLiteral("calistir");
    buttons.cancelKey = QStringLiteral("vazgec");
    buttons.quietCancel = true;
    QCoro::connect(Template::confirmDialog(this, Lang::txt(QStringLiteral("simdi_calistir")),
                                           Lang::txt(QStringLiteral("gorev_calistir_ai_onay")), m_params.onCalistir,
                                           {}, buttons),
                   this, [](bool) {});
}

void OtomatikGorevKarti::gecmisDialog()
{
    auto state = std::make_shared<GecmisDurumu>();
    DialogOptions options;
    options.title = Lang::txt(QStringLiteral("gecmis")) + QStringLiteral(" — ") + m_params.baslik;
    options.titleIcon = Icons::history;
    options.constraints = QSize(460, 700);
    options.scrollable = false;
    options.autoSize = true;
    auto getter = m_params.gecmisGetir;
    options.onInit = [state, getter] { return gecmisYukle(state, getter); };
    options.onBottomWidget = [](QWidget *dialog, DialogSetState) -> QWidget * {
        auto *row = new QWidget;
        auto *layout = new QHBoxLayout(row);
        layout->addStretch(1);
        auto *close = new QPushButton(Lang::txt(QStringLiteral("kapat")));
        close->setObjectName(QStringLiteral("kapat"));
        close->setProperty("role", QStringLiteral("text"));
        // The footer is filled with the primary colour.
        close->setStyleSheet(QStringLiteral("QPushButton { color: %1; }").arg(ThemeApplier::colors().onPrimary().name()));
        QObject::connect(close, &QPushButton::clicked, dialog, [dialog] { Manager::closeDialog(dialog); });
        layout->addWidget(close);
        return row;
    };
    DialogBuilder builder = [state](QWidget *, DialogSetState) -> QWidget * {
        QWidget *body = gecmisGovdesi(*state);
        body->setMinimumWidth(460);
        return body;
    };
    QCoro::connect(Manager::openDialog(std::move(builder), this, std::move(options)), this, [](const QVariant &) {});
}

// ---- History rules ----

std::optional<QString> OtomatikGorevKarti::sureMetni(const QJsonValue &durationMs)
{
    if (!durationMs.isDouble() || !(durationMs.toDouble() > 0))
        return std::nullopt;
    return QString::number(durationMs.toDouble() / 1000.0, 'f', 1) + QStringLiteral(" sn");
}

QColor OtomatikGorevKarti::durumRengi(const QString &status)
{
    if (status == QLatin1String("ok"))
        return kYesil;
    if (status == QLatin1String("fail"))
        return kKirmizi;
    return kTuruncu;
}

QString OtomatikGorevKarti::gecmisMeta(const QJsonObject &run)
{
    QStringList parts;
    if (run.contains(QStringLiteral("createdAt"))) {
        const QString when =
            Template::getDate(Template::Any(run.value(QStringLiteral("createdAt"))), kTarihDeseni).value_or(QString());
        if (!when.isEmpty())
            parts << when;
    }
    const QString trigger = textOf(run.value(QStringLiteral("trigger")));
    if (!trigger.isEmpty())
        parts << Lang::txt(trigger == QLatin1String("manual") ? QStringLiteral("manuel") : QStringLiteral("otomatik"));
    if (const std::optional<QString> duration = sureMetni(run.value(QStringLiteral("durationMs"))))
        parts << *duration;
    return parts.join(QStringLiteral(" • "));
}

// ---- The record ----

OtomatikGorevDurum OtomatikGorevDurum::fromJson(const QJsonObject &json)
{
    OtomatikGorevDurum durum;
    durum.code = textOf(json.value(QStringLiteral("code")));
    durum.enabled = isTrue(json.value(QStringLiteral("enabled")));
    durum.params = json.value(QStringLiteral("params")).toObject();
    durum.lastRunAt = json.value(QStringLiteral("lastRunAt"));
    durum.lastStatus = textOf(json.value(QStringLiteral("lastStatus")));
    durum.lastError = textOf(json.value(QStringLiteral("lastError")));
    durum.readOnly = isTrue(json.value(QStringLiteral("readOnly")));
    durum.manualDisabled = isTrue(json.value(QStringLiteral("manualDisabled")));
    durum.singleton = isTrue(json.value(QStringLiteral("singleton")));
    durum.onRunning = isTrue(json.value(QStringLiteral("onRunning")));
    durum.runningAt = json.value(QStringLiteral("runningAt"));
    durum.aiCallId = textOf(json.value(QStringLiteral("aiCallId")));
    durum.customCron = textOf(json.value(QStringLiteral("customCron")));
    return durum;
}
