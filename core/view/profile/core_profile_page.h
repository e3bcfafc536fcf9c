#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

class ProfileNavNotifier;
class QScrollArea;

// The modular member profile: its own state, loaded at once, under the profile body.
class CoreProfilePage : public QWidget
{
    Q_OBJECT
public:
    explicit CoreProfilePage(const QString &memberId, const std::optional<QString> &firstTab = std::nullopt,
                             QWidget *parent = nullptr);

    ProfileNavNotifier *state() const { return m_state; }

private:
    ProfileNavNotifier *m_state;
};

// The body of a profile on the profile background, rebuilt when the state changes what it shows:
// the progress indicator while loading, the error with "Tekrar Dene", the support panel for the
// maker's support account, else navigation and tab side by side (the navigation alone on a
// window narrower than 992, with the chosen tab laid over it full-screen).
class ProfileContent : public QWidget
{
    Q_OBJECT
public:
    explicit ProfileContent(ProfileNavNotifier *state, QWidget *parent = nullptr);

    // What is shown: "loading", "error", "support", "wide", "mobile" or "mobileTab".
    QString shown() const { return m_shown; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();
    void build(const QString &what);
    QWidget *errorPanel();
    QWidget *layoutView(bool mobile);
    QWidget *mobileTab();

    QPointer<ProfileNavNotifier> m_state;
    QString m_shown;
    QString m_errorShown;
    QPointer<QWidget> m_body;
};

// The page of the selected tab: the profile home, a module's tab for the member, or
// "Bilinmeyen Alan". Built anew when the tab, the full-screen tab, the member or its record
// changes.
class ProfileSubPage : public QWidget
{
    Q_OBJECT
public:
    explicit ProfileSubPage(ProfileNavNotifier *state, QWidget *parent = nullptr);

    // "profile_page_" + tab + "_" + full-screen tab + "_" + member id.
    QString identity() const;
    QWidget *page() const { return m_page; }

private:
    void refresh();

    QPointer<ProfileNavNotifier> m_state;
    QString m_builtFor;
    quint64 m_builtVersion = 0;
    QPointer<QWidget> m_page;
};
