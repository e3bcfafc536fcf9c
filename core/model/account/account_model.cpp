#include "core/model/account/account_model.h"

AccountModel::AccountModel(QString accountNo_, QDateTime createdAt_, QString sessionToken_, ParseObject userData_,
                           std::optional<QString> accountName_, std::optional<QJsonArray> activeModules_,
                           std::optional<bool> autoSleepMode_, std::optional<QString> lockPassword_,
                           std::optional<bool> lockPasswordEnable_)
    : sessionToken(std::move(sessionToken_)),
      accountNo(std::move(accountNo_)),
      accountName(std::move(accountName_)),
      userData(std::move(userData_)),
      lockPasswordEnable(lockPasswordEnable_),
      lockPassword(std::move(lockPassword_)),
      autoSleepMode(autoSleepMode_),
      activeModules(std::move(activeModules_)),
      createdAt(std::move(createdAt_))
{
}
