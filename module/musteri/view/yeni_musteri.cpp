#include "module/musteri/view/yeni_musteri.h"

YeniMusteri::YeniMusteri(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("yeniMusteri"));
    setMinimumSize(320, 200);
}
