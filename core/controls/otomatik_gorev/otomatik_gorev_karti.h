#pragma once

#include "core/controls/input_filter.h"
#include "core/controls/s_rebuilding_widget.h"
#include "core/controls/otomatik_gorev/otomatik_gorev_durum.h"
#include "core/theme/icons.h"

#include <QColor>
#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

// What a module gives the card of one task.
struct OtomatikGorevKartiParams
{
    QString baslik;
    QString aciklama;  // may be empty
    QString periyot;   // "none", "custom", "daily" ...
    bool aiTask = false;
    QList<OtomatikGorevParamAlan> paramAlanlari;  // empty: no settings button
    OtomatikGorevDurum durum;
    bool yukleniyor = false;  // an action on the task is pending on the page
    std::function<void(bool enabled)> onToggle;
    std::function<void(QJsonObject params)> onParamKaydet;                      // optional
    std::function<std::optional<QString>(const QJsonObject &params)> paramDogrula;  // optional
    std::function<void()> onCalistir;
    std::function<QCoro::Task<QList<QJsonObject>>()> gecmisGetir;
};

// The card of one automatic task: title, description, how it is scheduled, its kind and state
// as badges, the on/off switch, buttons to run it, to read its history and to edit its
// parameters, and its last run. It keeps no state and calls no service: the page that hosts it
// builds it anew after every change of the record.
class OtomatikGorevKarti : public SRebuildingWidget
{
    Q_OBJECT
public:
    using Params = OtomatikGorevKartiParams;

    explicit OtomatikGorevKarti(Params params, QWidget *parent = nullptr);

    const Params &params() const { return m_params; }

    // The card's record, pending flag and callbacks wired to the page's operations for the code:
    // the switch without parameters, a parameter save with the current on/off value.
    static Params bagla(const OtomatikGorevKontrol &kontrol, const QString &code, Params params);

    static inline const QColor kKirmizi = QColor(0xD3, 0x2F, 0x2F);
    static inline const QColor kYesil = QColor(0x38, 0x8E, 0x3C);
    static inline const QColor kTuruncu = QColor(0xF5, 0x7C, 0x00);
    static inline const QColor kMavi = QColor(0x19, 0x76, 0xD2);
    static inline const QColor kMor = QColor(0x5E, 0x35, 0xB1);
    static inline const QColor kGri = QColor(0x75, 0x75, 0x75);
    static inline const QColor kCivit = QColor(0x39, 0x49, 0xAB);
    static inline const QString kTarihDeseni = QStringLiteral("dd MMM yyyy HH:mm");

    // ---- The schedule text of the period badge ----

    // The badge's text for the period code and the record's own schedule expression.
    static QString periodLabel(const QString &periyot, const OtomatikGorevDurum &durum);
    // A readable sentence for a five- or six-field schedule expression, or nothing.
    static std::optional<QString> cronOkunur(const QString &expression);

    // ---- The parameter dialog's rules ----

    // The placeholders a text field offers: its own list, else those its label names.
    static QStringList yerTutucular(const OtomatikGorevParamAlan &alan);
    // The label without the description after " — " (or " - ").
    static QString gosterilenEtiket(const QString &label);
    // A placeholder's chip text.
    static QString yerTutucuEtiketi(const QString &placeholder);
    // The text after putting the placeholder over the selection (a selection below 0: appended),
    // the cursor right after it.
    static TextEditValue insertAtCursor(const TextEditValue &value, const QString &placeholder);
    // The map a save sends: the working values in order, without nulls and blank texts.
    static QJsonObject kaydedilecekParametreler(const QList<QPair<QString, QJsonValue>> &values);

    // ---- The history dialog's rules ----

    // "1.2 sn" for 1234 milliseconds; nothing unless the value is a number above 0.
    static std::optional<QString> sureMetni(const QJsonValue &durationMs);
    // The colour of a run's status: "ok" green, "fail" red, anything else orange.
    static QColor durumRengi(const QString &status);
    // The meta line of a run: its time, trigger and duration, joined by " • ".
    static QString gecmisMeta(const QJsonObject &run);

protected:
    QWidget *build() override;

private:
    QWidget *badge(const QString &text, const QColor &color, Icon icon, const QString &name);
    void calistir();
    void gecmisDialog();
    void paramDialog();

    Params m_params;
};
