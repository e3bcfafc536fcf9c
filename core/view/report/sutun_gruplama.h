#pragma once

#include "core/controls/report_cell.h"
#include "core/model/rapor_grubu.h"
#include "core/view/report/sutun_filtresi.h"

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class ColorScheme;
class QMimeData;
class ReportNotifier;

// The column grouping's small view operations: whether headers can be
// dragged here, the picture a dragged column shows, and the drag itself.
class SutunGruplama
{
public:
    // The MIME type of a dragged column; the data is the column key in UTF-8.
    static inline const QString kMimeTuru = QStringLiteral("application/x-sorvanta-sutun");

    // True on touch platforms (Android, iOS), where headers and chips are not dragged. This
    // desktop program is never one; tests may pretend with dokunmatikAyarla.
    static bool dokunmatik(const QWidget *context);
    static void dokunmatikAyarla(bool on);

    // A raised chip in the secondary container colour with a tree icon and the column name.
    static QPixmap suruklemeGorseli(const QWidget *context, const QString &name);
    static QMimeData *mimeVerisi(const QString &key);
    // The column key a drag carries; empty when it carries none.
    static QString anahtar(const QMimeData *data);
    // Drags the column key from `source`, shown at 40 % opacity with a grabbing hand until the
    // drag ends; the drag picture hangs from the point where it was grabbed.
    static void surukle(QWidget *source, const QString &key, const QString &name, const QPoint &grabbedAt);
};

// A chip of the grouping strip: the grouping column's name; deleting it ungroups the column,
// dropping another column on it puts that column at this chip's level, and it is itself dragged
// (not on touch platforms).
class GruplamaCipi : public SChip
{
    Q_OBJECT
public:
    GruplamaCipi(ReportNotifier *state, const QString &key, int position, QWidget *parent = nullptr);

    QString key() const { return m_key; }
    int position() const { return m_position; }
    bool suruklemeUstunde() const { return m_hover; }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    QColor frameColor() const override;

private:
    bool kabul(const QMimeData *data) const;

    QPointer<ReportNotifier> m_state;
    QString m_key;
    int m_position;
    bool m_hover = false;
    QPoint m_pressAt;
    bool m_pressed = false;
};

// The strip above the table where columns are dropped to group the rows by them: the grouping
// columns as chips in level order with buttons that open or close every group and remove the
// grouping, or a hint while there is none. The whole strip takes a dropped column as the
// innermost level. It redraws on every change of the report state.
class GruplamaSeridi : public QWidget
{
    Q_OBJECT
public:
    explicit GruplamaSeridi(ReportNotifier *state, QWidget *parent = nullptr);

    // Shown while the column filter is usable, and on touch platforms only while grouping.
    static bool gorunur(const QWidget *context, const ReportNotifier *state);

    QList<GruplamaCipi *> cipler() const;
    QPushButton *tumunuAcDugmesi() const { return m_openAll; }
    QPushButton *tumunuKapatDugmesi() const { return m_closeAll; }
    QPushButton *kaldirDugmesi() const { return m_remove; }
    // The hint shown while nothing is grouped, or null.
    QLabel *ipucu() const { return m_hint; }
    bool suruklemeUstunde() const { return m_hover; }

    void yenile();

protected:
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QPointer<ReportNotifier> m_state;
    SutunAkisDuzeni *m_flow = nullptr;
    QPointer<QPushButton> m_openAll;
    QPointer<QPushButton> m_closeAll;
    QPointer<QPushButton> m_remove;
    QPointer<QLabel> m_hint;
    QStringList m_signature;
    bool m_hover = false;
};

// The row of a group in the report table, painted by the table's delegate as a full row (so a
// long grouped report costs no control per group): 40 high, indented by its level, on the
// secondary container colour that fades with depth, with a chevron, the bold label, the number
// of rows and the sums of the money columns. A tap on it opens or closes the group (the report
// body hands it to grubuAcKapa).
class RaporGrupSatiri
{
public:
    static constexpr int kYukseklik = 40;

    // The full-row cell of a group entry.
    static ReportCell hucre(const ReportNotifier *state, std::shared_ptr<const RaporGrubu> group);
    // "{sayi} kayıt" with the group's count.
    static QString kayitMetni(const RaporGrubu &group);
    // Each sum as "<column name>: <money>", joined by three spaces.
    static QString toplamMetni(const ReportNotifier *state, const RaporGrubu &group);
    // The background's opacity at a level: 0.55 - 0.15 x level, within 0.15 and 0.55.
    static double opaklik(int level);
    static QColor arkaPlan(const ColorScheme &scheme, int level);
    static QColor icerikRengi(const ColorScheme &scheme);
    // Paints one group row into the rectangle.
    static void ciz(QPainter *painter, const QRect &rect, const RaporGrubu &group, const QString &count,
                    const QString &sums, Qt::LayoutDirection direction);
};
