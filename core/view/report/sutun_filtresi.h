#pragma once

#include "core/theme/icons.h"

#include "core/controls/s_chip.h"
#include "core/controls/sutun_akis_duzeni.h"
#include "core/model/sutun_degerleri.h"
#include "core/view/dialog/dialog_parts.h"

#include <QCoroTask>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QCheckBox;
class QLineEdit;
class QListView;
class ReportNotifier;
class SIconGlyph;
class SutunDegerModeli;

// The column filter's view operations over the value rules of SutunDegerleri:
// the visible text of a drawn control, the step that first loads every row, and the
// Excel-style filter window of one column.
class SutunFiltresi : public SutunDegerleri
{
public:
    // The visible text of a control: a label's, a button's or a line edit's text (rich text as
    // plain text), trimmed; a control with several children their non-empty texts joined with a
    // space, one child its text; else its "text" property. Empty past depth 14.
    static QString widgetMetni(const QWidget *widget, int depth = 0);

    // What runs once every row is loaded; it gets the window's top-level widget.
    using Eylem = std::function<QCoro::Task<>(QWidget *root)>;
    // Makes sure every row of the report is on one page, then runs the action with the
    // context's top-level widget: when the column filter cannot be used yet, it asks first
    // (only when not every row is already on screen), lists everything and waits for the
    // answer. True when the action ran; false when the user declined, the feature is still not
    // usable or the page went away meanwhile.
    static QCoro::Task<bool> tumKayitlarlaCalis(QPointer<QWidget> context, QPointer<ReportNotifier> state,
                                                Eylem eylem);
    // The filter window of a column; completes when it closes. Only its sort, remove-sort,
    // grouping, remove-filter and apply buttons change the report state.
    static QCoro::Task<> pencere(QPointer<QWidget> context, QPointer<ReportNotifier> state, QString key,
                                 QString name);
    // The text a value is shown with: the empty-cell text for the empty text.
    static QString gorunen(const QString &text);
    // The window's order of the values: the empty text last, the others by their folded text.
    static QStringList degerSirasi(const QList<QPair<QString, int>> &counts);
    // A filter chip's label: "<name> = A, B" or, with more than two values, "<name> = A, B +2".
    static QString filtreEtiketi(const QString &name, const QStringList &values);
};

// The header of a filterable report column: the header text (a tap sorts ascending,
// descending, then not at all) and a small button that opens the column's filter window; a
// funnel, filled while the column is filtered, or the sort direction's arrow. While every row is
// loaded (and not on a touch platform) the header is also dragged onto the grouping strip.
// It redraws on every change of the report state.
class SutunBaslik : public QWidget
{
    Q_OBJECT
public:
    // Takes the header text control.
    SutunBaslik(ReportNotifier *state, const QString &key, const QString &name, bool centred,
                QWidget *textControl, QWidget *parent = nullptr);

    QString key() const { return m_key; }
    QString name() const { return m_name; }
    QWidget *metin() const { return m_textControl; }
    // The funnel or arrow button; hidden while the report offers no column filter.
    QWidget *ikonDugmesi() const { return m_button; }
    // The icon: filter_alt (filtered), arrow_upward, arrow_downward (sorted) or
    // filter_alt_outlined (neither).
    Icon ikon() const;
    QColor ikonRengi() const;
    // The header can be dragged onto the grouping strip now.
    bool suruklenebilir() const;

    // A tap on the header text (the sort cycle); completes when done.
    QCoro::Task<> siralamaDokunusu();
    // A tap on the button: the filter window, once every row is loaded.
    QCoro::Task<> ikonDokunusu();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void yenile();

    QPointer<ReportNotifier> m_state;
    QString m_key;
    QString m_name;
    bool m_centred;
    QWidget *m_tapArea = nullptr;
    QPointer<QWidget> m_textControl;
    QWidget *m_button = nullptr;
    QPoint m_pressAt;
    bool m_pressed = false;
    bool m_dragged = false;
};

// The strip above the table that lists the column filters and the sort as removable chips,
// how many rows are shown of how many, and a button that clears them all. Shown while the
// column filter is usable and a filter or sort is set; it redraws on every change of the state.
class SutunFiltresiSeridi : public QWidget
{
    Q_OBJECT
public:
    explicit SutunFiltresiSeridi(ReportNotifier *state, QWidget *parent = nullptr);

    static bool gorunur(const ReportNotifier *state);
    // The column's name.
    QString ad(const QString &key) const;

    // The chips in order: one per filtered column, then the sort chip.
    QList<SChip *> cipler() const;
    // The "{gosterilen}/{toplam}" badge, or null without a column filter.
    QLabel *sayac() const { return m_badge; }
    QPushButton *temizleDugmesi() const { return m_clear; }

    // Builds the strip anew from the state when what it shows changed.
    void yenile();

protected:
    void changeEvent(QEvent *event) override;

private:
    QPointer<ReportNotifier> m_state;
    SutunAkisDuzeni *m_flow = nullptr;
    QPointer<QLabel> m_badge;
    QPointer<QPushButton> m_clear;
    QStringList m_signature;
};

// The filter window's body: sort and grouping buttons, the search field, the "all" tile and
// the list of the column's values with their counts; the actions below. It works on its own
// copy of the selection until a button hands it to the report state.
class SutunFiltresiPenceresi : public DialogPanel
{
    Q_OBJECT
public:
    SutunFiltresiPenceresi(ReportNotifier *state, const QString &key, const QString &name,
                           QWidget *parent = nullptr);
    ~SutunFiltresiPenceresi() override;

    // Every value of the column in the window's order, and its number of rows.
    const QStringList &degerler() const { return m_values; }
    int sayi(const QString &value) const { return m_counts.value(value); }
    // The values the search shows.
    const QStringList &gorunenDegerler() const { return m_visible; }
    // The ticked values, in the order they were ticked.
    const QStringList &secim() const { return m_selection; }
    bool secili(const QString &value) const { return m_selected.contains(value); }

    QLineEdit *aramaKutusu() const { return m_search; }
    QCheckBox *hepsiKutusu() const { return m_all; }
    QListView *liste() const { return m_list; }
    QPushButton *uygulaDugmesi() const { return m_apply; }

    // A tap on a value's tile and on the "all" tile.
    void degerDegistir(const QString &value);
    void hepsiniDegistir();
    void aramaYap(const QString &text);

    static constexpr int kGenislik = 380;
    static constexpr int kListeYuksekligi = 300;

private:
    void yenile();
    void bitir();

    QPointer<ReportNotifier> m_state;
    QString m_key;
    QStringList m_values;
    QHash<QString, int> m_counts;
    bool m_hadFilter = false;
    QStringList m_selection;
    QSet<QString> m_selected;
    QString m_searchText;
    QStringList m_visible;
    QLineEdit *m_search = nullptr;
    QCheckBox *m_all = nullptr;
    QListView *m_list = nullptr;
    SutunDegerModeli *m_model = nullptr;
    QPushButton *m_apply = nullptr;
};
