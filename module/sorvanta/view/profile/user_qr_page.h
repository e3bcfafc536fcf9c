#pragma once

#include "core/api/rest_result.h"
#include "core/controls/s_rebuilding_widget.h"
#include "core/model/kasa_banka_model.h"
#include "core/model/parse_object.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <memory>
#include <optional>

class QTimer;
class STextController;

// The member QR code section of the member profile: the facility's QR definitions left, the
// member's QR defined with its price and payment source (premium members without either), the
// QR shown for the member's app with a countdown, the door keypad code section for premium
// members, and the member's earlier definitions. A shown QR text is a credential: it is kept
// only while its view is open and never written anywhere.
class UserQrPage : public SRebuildingWidget
{
    Q_OBJECT
public:
    explicit UserQrPage(ParseObject member, QWidget *parent = nullptr);
    ~UserQrPage() override;

    static constexpr int kCountdownSeconds = 120;

    bool isLoading() const { return m_loading; }
    bool isPremium() const;
    bool ucretsiz() const { return m_ucretsiz; }
    bool tahsilEdildi() const { return m_tahsilEdildi; }
    // The seconds left of the shown QR, or nothing when none is shown.
    std::optional<int> countdown() const;
    QTimer *countdownTimer() const { return m_timer; }
    KasaBankaModel &kasaBanka() { return m_kasaBanka; }
    STextController *priceField() const { return m_price.get(); }

    // Defines a QR for the member ("qr_tanimla", and "qr_olustur" for premium members).
    void qrTanimala();
    // One second of the countdown: down by one above 0, the QR closed at 0.
    void tick();

protected:
    QWidget *build() override;

private:
    static QCoro::Task<> loadData(QPointer<UserQrPage> self);
    static QCoro::Task<> define(QPointer<UserQrPage> self);
    void startTimer();
    QWidget *qrView();
    QWidget *definitionForm();
    QWidget *premiumCard();
    QWidget *definitionsList() const;

    ParseObject m_member;
    QJsonObject m_answer;
    bool m_loading = true;
    std::optional<RestResult> m_loadFailure;
    bool m_ucretsiz = false;
    bool m_tahsilEdildi = true;
    std::unique_ptr<STextController> m_price;
    KasaBankaModel m_kasaBanka;
    QJsonArray m_definitions;
    std::optional<QJsonObject> m_shownQr;
    int m_countdown = 0;
    QTimer *m_timer = nullptr;
    QPointer<QWidget> m_keypad;  // kept across redraws, so its status is loaded once
};
