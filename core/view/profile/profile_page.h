#pragma once

#include <QString>
#include <QWidget>

// The entry to a member's profile: shows what the registry's user-page factory makes for the
// member (the modular profile unless the classic shell installed its own).
class ProfilePage : public QWidget
{
    Q_OBJECT
public:
    explicit ProfilePage(const QString &memberId, QWidget *parent = nullptr);

    QString memberId() const { return m_memberId; }
    QWidget *page() const { return m_page; }

private:
    QString m_memberId;
    QWidget *m_page = nullptr;
};
