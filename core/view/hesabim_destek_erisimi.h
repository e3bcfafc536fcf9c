#pragma once

#include <QWidget>

// The support-access panel of the user's own account; its controls come with the support
// subsystem. In its profile form (shown in place of the support account's member profile) it
// carries the profile wording.
class HesabimDestekErisimi : public QWidget
{
    Q_OBJECT
public:
    explicit HesabimDestekErisimi(bool profilFormu = false, QWidget *parent = nullptr);

    bool profilFormu() const { return m_profilFormu; }

private:
    bool m_profilFormu;
};
