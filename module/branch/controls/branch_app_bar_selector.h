#pragma once

#include <QPointer>
#include <QWidget>

#include "core/controls/s_parse_drop_down.h"

// The application bar's branch chooser: a box 130 wide captioned "tesis" holding a record
// drop-down over the branches the user may use, with the all-branches entry from two branches
// on. It follows the branch holder and hides itself while there is no branch.
class BranchAppBarSelector : public QWidget
{
    Q_OBJECT
public:
    explicit BranchAppBarSelector(QWidget *parent = nullptr);

    static constexpr int kWidth = 130;

    SParseDropDown *dropDown() const { return m_dropDown; }

private:
    void rebuild();

    QPointer<QWidget> m_content;
    QPointer<SParseDropDown> m_dropDown;
};
