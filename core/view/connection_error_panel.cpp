#include "core/view/connection_error_panel.h"

#include "core/controls/s_button.h"
#include "core/controls/s_content_primary_container.h"
#include "core/lang/lang.h"
#include "core/theme/theme_applier.h"
#include "core/view/session_error_widget.h"
#include "core/view/session_view_parts.h"
#include "core/view/system_test_page.h"

#include <QVBoxLayout>
#include <QtDebug>

ApiErrorWidget::ApiErrorWidget(std::optional<RestResult> error, QWidget *action, QWidget *parent)
    : QWidget(parent), m_error(std::move(error)), m_action(action)
{
    setObjectName(QStringLiteral("apiErrorWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_action)
        m_action->setParent(this);
    rebuild();
}

void ApiErrorWidget::setError(std::optional<RestResult> error)
{
    m_error = std::move(error);
    rebuild();
}

QString ApiErrorWidget::messageOf(const std::optional<RestResult> &error)
{
    return error ? error->errorText() : QString();
}

void ApiErrorWidget::showSystemTest()
{
    if (m_systemTestShown)
        return;
    m_systemTestShown = true;
    rebuild();
}

void ApiErrorWidget::rebuild()
{
    // The action control outlives the views it is shown in.
    if (m_action) {
        m_action->hide();
        m_action->setParent(this);
    }
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
        m_content = nullptr;
    }

    m_view = View::message;
    if (m_error) {
        // Only the kind: the server's message may name a member.
        qDebug().noquote() << QStringLiteral("Error is RestResult");
        if (m_error->errorText() == QLatin1String("session_error"))
            m_view = View::sessionError;
        else if (m_error->connectionFailed)
            m_view = View::connectionFailure;
    }

    if (m_view == View::sessionError) {
        m_content = new SessionErrorWidget;
        layout()->addWidget(m_content);
        return;
    }

    const ColorScheme scheme = ThemeApplier::colors();
    const bool connection = m_view == View::connectionFailure;
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setSpacing(12);
    layout->addWidget(new SIconGlyph(connection ? Icons::signal_wifi_statusbar_connected_no_internet_4
                                                : Icons::gpp_maybe,
                                     connection ? scheme.primary() : scheme.error(), 96),
                      0, Qt::AlignHCenter);
    auto *title = SessionViewParts::text(Lang::txt(connection ? QStringLiteral("baglanti_hatasi") : QStringLiteral("hata")),
                                         24, true);
    title->setObjectName(QStringLiteral("errorTitle"));
    layout->addWidget(title);
    auto *message = SessionViewParts::text(messageOf(m_error), 14);
    message->setObjectName(QStringLiteral("errorMessage"));
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(message);
    if (m_action) {
        layout->addWidget(m_action, 0, Qt::AlignHCenter);
        m_action->show();
    }
    if (connection) {
        if (m_systemTestShown) {
            layout->addWidget(new SystemTestPage);
        } else {
            auto *test = SessionViewParts::textButton(Lang::txt(QStringLiteral("sistem_testi_yap")), this,
                                                      [this] { showSystemTest(); });
            test->setObjectName(QStringLiteral("sistemTestiYap"));
            layout->addWidget(test, 0, Qt::AlignHCenter);
        }
    }
    SContentPrimaryContainerOptions options;
    auto *card = new SContentPrimaryContainer(column, options);
    m_content = SessionViewParts::centredScroll(card);
    this->layout()->addWidget(m_content);
}
