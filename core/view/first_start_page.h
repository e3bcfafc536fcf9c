#pragma once

#include "core/theme/icons.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QPushButton;
class QVBoxLayout;
class QVariantAnimation;
class SistemApi;

// A raised card on the surface colour with rounded corners and a soft painted shadow; the
// account-step pages centre their content in it.
class StepCard : public QWidget
{
    Q_OBJECT
public:
    StepCard(int radius, int padding, QWidget *parent = nullptr);
    QVBoxLayout *column() const { return m_column; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_radius;
    QVBoxLayout *m_column;
};

// Helpers the account-step pages share.
namespace AccountStep {
// Leaves the account in memory only (the saved logins stay) and restarts at the start page,
// which then lands on the saved-accounts page.
void leaveAccount(QWidget *context);
// Fades the widget in over the duration with an ease-out curve; the animation belongs to it.
QVariantAnimation *fadeIn(QWidget *widget, int durationMs);
// An icon font glyph as a picture for a button's icon.
QPixmap glyph(Icon icon, const QColor &color, int size = 18);
// The card centred in a scroll area that fills the page, as wide as its maximum width allows.
QWidget *centredCard(QWidget *card);
}  // namespace AccountStep

// Shown when a new account must have its system prepared before first use: one button asks the
// back end to prepare it, then the panel restarts and the session flow walks on.
class FirstStartPage : public QWidget
{
    Q_OBJECT
public:
    explicit FirstStartPage(QWidget *parent = nullptr);
    ~FirstStartPage() override;

    bool isPreparing() const { return m_preparing; }

private:
    void initSystem();
    QWidget *buildCard();
    void syncButton();

    std::unique_ptr<SistemApi> m_api;
    bool m_preparing = false;
    QPushButton *m_button = nullptr;
    QPointer<QVariantAnimation> m_fade;
};
