#pragma once

#include "core/module/template_hooks.h"

#include <QList>
#include <QSizePolicy>
#include <QPointer>
#include <QWidget>

class QBoxLayout;
class QLabel;

// A key figure of a home page or dashboard: icon, figure and caption. The active template is
// asked for its own card at every build; without one the card draws its standard look.
class OzetKarti : public QWidget
{
    Q_OBJECT
public:
    explicit OzetKarti(OzetKartiBilgisi bilgi, QWidget *parent = nullptr);

    const OzetKartiBilgisi &bilgi() const { return m_bilgi; }
    // The template's card, or null while the standard look shows.
    QWidget *templateWidget() const { return m_templateWidget; }

    // The standard look's parts: the figure text ("deger" or "deger birim"), the secondary line
    // when shown, and the colour of both when it is not the default.
    static QString figureText(const OzetKartiBilgisi &bilgi);
    static std::optional<QString> secondaryLine(const OzetKartiBilgisi &bilgi);
    static std::optional<QColor> secondaryColor(const OzetKartiBilgisi &bilgi, const QColor &errorColor);

protected:
    void changeEvent(QEvent *event) override;

private:
    void rebuild();
    QWidget *standardCard();

    OzetKartiBilgisi m_bilgi;
    QPointer<QWidget> m_templateWidget;
    QPointer<QWidget> m_shown;
    bool m_building = false;
};

// One cell of an equal row: its share of the row's width, its control, and whether it takes
// part (a hidden cell takes no place).
struct EsitHucre
{
    int agirlik = 1;
    QWidget *kontrol = nullptr;
    bool gorunur = true;
};

// Cells side by side, shares of the width by weight and as high as the tallest, while the
// window is at least 768 wide; one under the other at full width below that.
class EsitSatir : public QWidget
{
    Q_OBJECT
public:
    explicit EsitSatir(QList<EsitHucre> hucreler, QWidget *parent = nullptr);

    static constexpr int kWideFrom = 768;

    bool isSideBySide() const { return m_sideBySide; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void arrange();

    QList<EsitHucre> m_shown;
    QList<QSizePolicy::Policy> m_policies;  // each cell's own, for the stacked form
    QBoxLayout *m_layout = nullptr;
    bool m_sideBySide = true;
    bool m_arranged = false;
};
