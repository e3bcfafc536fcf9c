#pragma once

#include <QWidget>

// The new-member page (member form with the branch's required fields, duplicate warning and
// verification). The member records bring its form; until then it is an empty page, so the
// front desk's app-bar button already opens it in its dialog.
class YeniMusteri : public QWidget
{
    Q_OBJECT
public:
    explicit YeniMusteri(QWidget *parent = nullptr);
};
