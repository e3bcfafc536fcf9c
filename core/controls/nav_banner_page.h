#pragma once

#include "core/mixin/manager.h"

#include <QCoroTask>
#include <QDateTime>
#include <QEasingCurve>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>
#include <functional>

class NetworkPicture;

// The banners in a horizontal carousel: 16:9, one slide per banner in list order, endless, moving
// on by itself every 5 seconds with an 800 ms slide. A slide takes the whole width (viewport
// 1.0) or 80 % of it with its neighbours showing at the sides (0.8). A picture that cannot be
// loaded shows the 60 x 60 placeholder; the slide still reacts to a tap.
class BannerCarousel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 5000;
    static constexpr int kSlideMs = 800;

    BannerCarousel(QJsonArray banners, bool fullWidth, std::function<void(const QJsonObject &)> onTap,
                   QWidget *parent = nullptr);

    int current() const { return m_current; }
    int count() const { return int(m_banners.size()); }
    double viewportFraction() const { return m_fullWidth ? 1.0 : 0.8; }
    // The slide under a point of the carousel, or -1.
    int slideAt(const QPointF &point) const;
    // The 16:9 box the slides are shown in.
    QRectF area() const;
    // The part of the carousel the slide of this banner covers now (empty when it is not shown).
    QRectF slideRect(int banner) const;
    NetworkPicture *picture(int banner) const { return m_pictures.value(banner); }
    bool showsPlaceholder(int banner) const;
    QTimer *autoPlayTimer() { return &m_timer; }
    // Moves on to the next slide (the timer does it every 5 seconds).
    void next();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width * 9 / 16; }
    QSize sizeHint() const override { return {640, 360}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRectF slideBox(int offset) const;
    int bannerAt(int offset) const;

    QJsonArray m_banners;
    bool m_fullWidth;
    std::function<void(const QJsonObject &)> m_onTap;
    QList<NetworkPicture *> m_pictures;
    QImage m_placeholder;
    int m_current = 0;
    double m_shift = 0;  // 0 to 1 while sliding to the next
    QTimer m_timer;
    QVariantAnimation m_slide;
    int m_pressed = -1;
};

// The operator's banners for the signed-in tenant: fetched from the banner service (a run
// setting; unset, nothing is shown or fetched) at most every half hour per tenant, shown in a
// carousel. A tap plays the banner's video, shows its HTML or web page in a dialog, or opens
// its http(s) link in the browser.
class NavBannerPage : public QWidget, public Manager
{
    Q_OBJECT
public:
    NavBannerPage(QString code, bool fullWidth, QWidget *parent = nullptr);

    bool isLoading() const { return m_loading; }
    QJsonArray banners() const { return m_banners; }
    BannerCarousel *carousel() const { return m_carousel; }

    // The banner list of the signed-in tenant: the cached one while fresh, else a new fetch;
    // an empty list when there is no service or the fetch fails.
    static QCoro::Task<QJsonArray> loadBanners(QString code);
    // What a tap on the banner does.
    void openBanner(const QJsonObject &banner);

    // The clock the cache's age is read with (tests move it).
    static std::function<QDateTime()> &clock();

private:
    void showBanners();

    QString m_code;
    bool m_fullWidth;
    bool m_loading = true;
    QJsonArray m_banners;
    QWidget *m_shown = nullptr;
    QPointer<BannerCarousel> m_carousel;
};
