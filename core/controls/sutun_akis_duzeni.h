#pragma once

#include <QLayout>
#include <QList>

// A wrap of controls: as many in a run as the width allows, `yatay` pixels apart, runs `dikey`
// pixels apart, each control centred vertically in its run; leading edge first (mirrored right
// to left).
class SutunAkisDuzeni : public QLayout
{
public:
    SutunAkisDuzeni(int yatay, int dikey, QWidget *parent = nullptr);
    ~SutunAkisDuzeni() override;

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;
    // Drops every control (deleted at the next turn of the event loop).
    void temizle();
    // Each run centred in the width instead of starting at the leading edge.
    void setOrtala(bool ortala) { m_ortala = ortala; }
    // The controls of one kind, in order.
    template<typename T>
    QList<T *> widgetler() const
    {
        QList<T *> found;
        for (QLayoutItem *item : m_items) {
            if (auto *widget = qobject_cast<T *>(item->widget()))
                found << widget;
        }
        return found;
    }

private:
    int yerlestir(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> m_items;
    int m_yatay;
    int m_dikey;
    bool m_ortala = false;
};
