#pragma once

#include <QString>
#include <QWidget>

// The member profile of the classic interface mode. Its tabs come with the classic mode; until
// then it stands as a placeholder for the member.
class UserProfilePage : public QWidget
{
    Q_OBJECT
public:
    explicit UserProfilePage(const QString &memberId, QWidget *parent = nullptr);

    QString memberId() const { return m_memberId; }

private:
    QString m_memberId;
};
