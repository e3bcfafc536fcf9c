#pragma once

#include "core/api/core_user_provider.h"
#include "core/model/parse_object.h"

#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QCoroTask>
#include <functional>
#include <optional>

class STappable;

struct UserSelectPopupOptions
{
    std::optional<QJsonObject> extraParams;  // handed to every search of this picker
    std::optional<QString> title;            // dialog title; "bir_uye_secin" when none
};

// The member picker: shows the caller's trigger; a click on it opens the member search dialog,
// and the record the user picks there goes to the callback (never called when the dialog closes
// without a choice). The picker remembers the last query its dialog ran and runs it again when
// the dialog is reopened. Only the newest search's rows are ever shown.
class UserSelectPopup : public QWidget
{
    Q_OBJECT
public:
    using Options = UserSelectPopupOptions;
    using OnSelected = std::function<void(const ParseObject &member)>;

    UserSelectPopup(QWidget *trigger, OnSelected onSelected, Options options = {}, QWidget *parent = nullptr);

    // The dialog without a trigger: completes with the chosen record, or none when closed
    // without a choice. No title, no extra parameters, no remembered query.
    static QCoro::Task<std::optional<ParseObject>> uyeSec(QPointer<QWidget> context);

    QString rememberedQuery() const { return m_rememberedQuery; }
    const Options &options() const { return m_options; }
    // What a click on the trigger does.
    QCoro::Task<> openDialog();

    // The balance line's amount: "bakiye_alacakli" and the amount for credit (negative cents),
    // "bakiye_borclu" and the amount for debt, the zero amount alone; an unreadable balance is 0.
    static QString balanceText(const QJsonValue &balance);
    // The fields the dialog's label names, translated and joined.
    static QString searchableFieldsText();

private:
    // One search of this picker: only the newest search's answer comes back; an overtaken one
    // comes back empty.
    QCoro::Task<QList<ParseObject>> performSearch(QString text);

    Options m_options;
    OnSelected m_onSelected;
    QString m_rememberedQuery;
    QString m_searchToken;
    CoreUserProvider m_users;
    STappable *m_tap = nullptr;
};
