#pragma once

#include "core/controls/s_rebuilding_widget.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <optional>

// The door keypad code of a member: whether the member has a code, a new code made on request
// (after a question when it replaces one), optionally sent by SMS by the back end, and shown
// once in a dialog. The panel never keeps the code.
class KeypadKoduBolumu : public SRebuildingWidget
{
    Q_OBJECT
public:
    explicit KeypadKoduBolumu(QString memberId, QWidget *parent = nullptr);

    bool isLoading() const { return m_loading; }
    bool isActive() const { return m_aktif; }
    bool hasCode() const { return m_kodVar; }
    bool hasPhone() const { return m_gsmVar; }
    bool sendsSms() const { return m_smsGonder; }
    bool isBusy() const { return m_busy; }

    // The code as the dialog shows it: one blank between every two characters.
    static QString aralikli(const QString &code);

protected:
    QWidget *build() override;

private:
    static QCoro::Task<> yukle(QPointer<KeypadKoduBolumu> self);
    static QCoro::Task<> olustur(QPointer<KeypadKoduBolumu> self);
    static QCoro::Task<> kodGoster(QPointer<QWidget> context, QString kod, QString sms);

    QString m_memberId;
    bool m_loading = true;
    bool m_aktif = false;
    bool m_kodVar = false;
    bool m_gsmVar = false;
    bool m_smsGonder = false;
    bool m_busy = false;
    std::optional<QString> m_error;
};
