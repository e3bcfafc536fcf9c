#pragma once

#include "core/model/account/account_model.h"

#include <QCoroTask>
#include <QStringList>
#include <functional>
#include <optional>

// The saved-accounts list: the JSON texts of the accounts used on this machine, in order. It
// holds session tokens and lock-code digests, so it lives in the system keychain only (one
// item, a JSON array of the entry texts) and nothing of it is ever logged.
class SavedAccountStore
{
public:
    // The list; empty when none is stored. A list left in the preferences by an older version
    // is moved to the keychain first. Empty optional when the keychain could not be read: the
    // caller must then not write, or it would drop the saved accounts.
    static QCoro::Task<std::optional<QStringList>> read();
    // Stores the whole list; false when the keychain refused.
    static QCoro::Task<bool> write(QStringList entries);

    // Read, change and write in one operation; false when nothing was written.
    // Replaces the account's entry in its place, or appends it (saving a resumed session).
    static QCoro::Task<bool> replaceOrAppend(AccountModel account);
    // Drops every entry of the account and every undecodable entry, then appends the account
    // at the end (a sign-in).
    static QCoro::Task<bool> appendOrMoveToEnd(AccountModel account);
    // Drops every entry of the account and every undecodable entry.
    static QCoro::Task<bool> removeAccount(AccountModel account);

    // Same tenant number and same staff user.
    static bool sameAccount(const AccountModel &a, const AccountModel &b);

    // The list operations themselves.
    static QStringList replacedOrAppended(QStringList entries, const AccountModel &account);
    static QStringList withoutAccount(const QStringList &entries, const AccountModel &account);
    static QStringList movedToEnd(const QStringList &entries, const AccountModel &account);

private:
    // Reads the list, changes it and writes it back; nothing is written when reading failed.
    static QCoro::Task<bool> update(std::function<QStringList(const QStringList &)> change);
};
