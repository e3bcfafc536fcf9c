#pragma once

#include "core/theme/text_theme.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>

class SAutoSizeText;

// A member's telephone number in the national display form. A tap offers to copy the shown
// text or to open a WhatsApp chat with its digits. A blank number draws nothing and takes no
// tap.
class SPhone : public QWidget
{
    Q_OBJECT
public:
    SPhone(TextStyle style, QString phone, QWidget *parent = nullptr);

    // The shown text; empty when nothing is drawn.
    QString shownText() const { return m_shown; }
    // The chat address of a shown number: the configured click-to-chat address, "/" and its
    // digits (the country code stays, without "+").
    static QString whatsAppAddress(const QString &shownNumber);

    // Opens the options dialog (what a tap does).
    void openOptions();

    QSize sizeHint() const override;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    static QCoro::Task<> runOptions(QPointer<SPhone> self, QString shown);

    QString m_shown;
    SAutoSizeText *m_text = nullptr;
};
