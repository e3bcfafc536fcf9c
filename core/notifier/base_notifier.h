#pragma once

#include "core/model/kasa_banka_model.h"

#include <QObject>
#include <optional>

class QWidget;

// Height of a row's field cell: fixed (`auto_`; "auto" is a keyword) or as high as its content.
enum class RowSize { auto_, disable };

// Options of a label-and-field row in the 12-column grid.
struct RowOptions
{
    int leftSize = 2;                        // label columns of 12
    std::optional<int> md;                   // columns of the whole row from medium width up
    RowSize rightHeightType = RowSize::auto_;
    int rightSize = 10;                      // field columns of 12
    bool secondItem = false;                 // the label is inset (not on the mobile layout)
};

// The base of the module pages' state holders: a loading flag, a payment-source selector and
// the label-and-field row layout. Listeners redraw on `changed()`.
class BaseNotifier : public QObject
{
    Q_OBJECT
public:
    explicit BaseNotifier(QObject *parent = nullptr);

    static constexpr int kRowHeight = 70;
    static constexpr int kSecondItemInset = 20;

    bool loading() const { return m_loading; }
    void setLoadingStatus(bool loading);

    KasaBankaModel kasaBankaModel;

    // One cell of the 12-column grid holding the label and the field side by side. The row
    // widget carries its medium-width span in the property "md" when one is given.
    static QWidget *row(QWidget *context, QWidget *label, QWidget *field, const RowOptions &options = {});
    // Whether the page's window has the mobile width class.
    static bool isMobileLayout(const QWidget *context);

signals:
    void changed();

private:
    bool m_loading = true;
};
