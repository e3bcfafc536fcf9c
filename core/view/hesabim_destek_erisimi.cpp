#include "core/view/hesabim_destek_erisimi.h"

#include "core/controls/s_content_primary_container.h"
#include "core/controls/s_layout.h"
#include "core/lang/lang.h"

#include <QLabel>
#include <QVBoxLayout>

HesabimDestekErisimi::HesabimDestekErisimi(bool profilFormu, QWidget *parent)
    : QWidget(parent)
    , m_profilFormu(profilFormu)
{
    setObjectName(QStringLiteral("hesabimDestekErisimi"));
    auto *inner = new QWidget;
    auto *column = bareColumn(inner);
    auto *title = new QLabel(Lang::txt(QStringLiteral("destek_erisimi")));
    title->setObjectName(QStringLiteral("destekErisimiBaslik"));
    title->setProperty("textStyle", QStringLiteral("titleMedium"));
    column->addWidget(title);
    if (profilFormu) {
        column->addSpacing(8);
        auto *wording = new QLabel(Lang::txt(QStringLiteral("destek_profil_aciklama")));
        wording->setObjectName(QStringLiteral("destekProfilAciklama"));
        wording->setWordWrap(true);
        column->addWidget(wording);
    }
    bareColumn(this)->addWidget(new SContentPrimaryContainer(inner));
}
