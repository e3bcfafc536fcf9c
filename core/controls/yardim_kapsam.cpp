#include "core/controls/yardim_kapsam.h"

#include <QVBoxLayout>

namespace {
QStringList &codes()
{
    static QStringList list;
    return list;
}
}

YardimKapsam::YardimKapsam(const QString &code, QWidget *child, QWidget *parent)
    : QWidget(parent)
    , m_code(code)
    , m_child(child)
{
    setObjectName(QStringLiteral("yardimKapsam"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (child)
        layout->addWidget(child);
}

YardimKapsam::~YardimKapsam()
{
    if (m_onStack)
        yigindanCikar(m_code);
}

void YardimKapsam::setCode(const QString &code)
{
    if (code == m_code)
        return;
    if (m_onStack) {
        yigindanCikar(m_code);
        yiginaEkle(code);
    }
    m_code = code;
}

void YardimKapsam::showEvent(QShowEvent *event)
{
    // Pushed when first shown, removed when the region goes away.
    if (!m_onStack) {
        m_onStack = true;
        yiginaEkle(m_code);
    }
    QWidget::showEvent(event);
}

std::optional<QString> YardimKapsam::aktifKod()
{
    if (codes().isEmpty())
        return std::nullopt;
    return codes().last();
}

void YardimKapsam::yiginaEkle(const QString &code)
{
    if (!code.isEmpty())
        codes().append(code);
}

void YardimKapsam::yigindanCikar(const QString &code)
{
    if (!code.isEmpty())
        codes().removeOne(code);
}

QStringList YardimKapsam::stack()
{
    return codes();
}

void YardimKapsam::resetStack()
{
    codes().clear();
}
