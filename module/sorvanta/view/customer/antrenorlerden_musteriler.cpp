#include "module/sorvanta/view/customer/antrenorlerden_musteriler.h"

#include "core/controls/s_badge.h"
#include "core/controls/s_box.h"
#include "core/controls/s_button.h"
#include "core/controls/s_glyph.h"
#include "core/controls/s_drop_down.h"
#include "core/controls/s_input_decoration.h"
#include "core/controls/s_parse_drop_down.h"
#include "core/lang/lang.h"
#include "core/mixin/manager.h"
#include "core/template.h"
#include "core/theme/theme_applier.h"
#include "module/musteri/api/customer_api.h"
#include "module/musteri/musteri_veri_gizleme.h"
#include "module/sorvanta/api/coach_api.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

QString txt(const char *key)
{
    return Lang::txt(QString::fromLatin1(key));
}

QString field(const ReportRow &row, const char *key)
{
    const QJsonValue value = row.value(QLatin1String(key));
    return value.isString() ? value.toString() : reportValueText(value);
}

// A text that runs an action when clicked; without an action it is plain text.
class LinkText : public QLabel
{
public:
    LinkText(const QString &text, const QColor &color, std::function<void()> onTap, int pixelSize = 14)
        : QLabel(text), m_onTap(std::move(onTap))
    {
        setTextFormat(Qt::PlainText);
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, color);
        setPalette(palette);
        QFont font = this->font();
        font.setPixelSize(pixelSize);
        setFont(font);
        if (m_onTap)
            setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (m_onTap && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_onTap();
        QLabel::mouseReleaseEvent(event);
    }

private:
    std::function<void()> m_onTap;
};

// The branch name on a rounded chip of the primary container colour at half opacity.
QWidget *branchChip(const QString &name)
{
    auto *label = new QLabel(name);
    label->setObjectName(QStringLiteral("subeAdi"));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPixelSize(12);
    font.setWeight(QFont::Medium);
    label->setFont(font);
    auto *chip = new SDecoratedBox(label, [] {
        BoxDecoration decoration;
        decoration.color = withAlpha(ThemeApplier::colors().primaryContainer(), 0.5);
        decoration.borderRadius = 8;
        return decoration;
    }, QMargins(8, 3, 8, 3));
    chip->setObjectName(QStringLiteral("subeCipi"));
    return chip;
}

QWidget *cellBox(QWidget *child, Qt::Alignment alignment, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(child, 0, alignment);
    return box;
}

ReportCell widgetCell(std::function<QWidget *(QWidget *parent)> factory)
{
    ReportCell cell;
    cell.kind = ReportCell::Kind::widget;
    cell.widget = std::move(factory);
    return cell;
}

QCoro::Task<> openProfile(QPointer<QWidget> context, QString memberId, QString name)
{
    co_await Manager::openProfilePage(context, memberId, name);
}

}  // namespace

AntrenorlerdenMusteriler::AntrenorlerdenMusteriler(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("antrenorlerdenMusteriler"));
    CoreReportOptions options;
    options.reportName = txt("antronorden_musteriler");
    options.disableTimeSelect = true;
    options.gelecekTarihSecimi = false;
    options.showBranch = true;
    options.showMultiBranch = true;
    m_model = CoreReportModel::create(options);
    m_model->setAutoPrinterData(
        [] { return txt("musteriler_raporu"); },
        [] { return QList<TableSize>{TableSize(100), TableSize(0, 200), TableSize(200), TableSize(0, 150)}; },
        [] { return QStringList{QStringLiteral("id"), txt("ad_soyad"), txt("antrenor_adi"), txt("telefon")}; },
        [](const ReportRow &row) { return printRow(row); });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildReport(this));
}

QStringList AntrenorlerdenMusteriler::printRow(const ReportRow &row)
{
    auto orDash = [&row](const char *key) {
        return row.contains(QLatin1String(key)) && !row.value(QLatin1String(key)).isNull() ? field(row, key)
                                                                                           : QStringLiteral("-");
    };
    return {field(row, "objectId"), orDash("uname"), orDash("antrenoradi"), orDash("gsmNo")};
}

QStringList AntrenorlerdenMusteriler::sAuthorities()
{
    return {QStringLiteral("sorvanta-full"), QStringLiteral("sorvanta-antrenorlerdenMusteriler")};
}

QCoro::Task<> AntrenorlerdenMusteriler::sOnStart(std::shared_ptr<CoreReportModel>)
{
    QPointer<AntrenorlerdenMusteriler> self(this);
    const CoachApi api;
    const RestResult answer = co_await api.getCoachList();
    // A failed list leaves the coach filter empty; the report works without it.
    if (self && answer.success)
        self->m_coaches = answer.items;
}

QCoro::Task<RestResult> AntrenorlerdenMusteriler::sOnQuery(std::shared_ptr<CoreReportModel> model)
{
    const QString branch = model->getBranch().value_or(QString());
    const QString coachId = m_coach ? m_coach->objectId() : QString();
    const QString type = m_memberType;
    const int limit = model->limit;
    const int skip = model->skip;
    const CustomerApi api(kServicePath);
    co_return co_await api.getAntronorlerdenMusteriler(branch, coachId, type, limit, skip);
}

QList<QWidget *> AntrenorlerdenMusteriler::sExtraFilters(ReportNotifier *, QWidget *)
{
    QPointer<AntrenorlerdenMusteriler> self(this);
    SParseDropDownOptions coachOptions;
    coachOptions.useBorder = false;
    coachOptions.useSearch = true;
    coachOptions.selectedItem = m_coach;
    auto *coaches = new SParseDropDown(m_coaches, QStringLiteral("nameSurname"), [self](std::optional<ParseObject> coach) {
        if (self)
            self->m_coach = std::move(coach);
    }, coachOptions);
    coaches->setObjectName(QStringLiteral("antrenorSecimi"));
    auto *coachField = new SInputDecoration(txt("antrenorler"), coaches, 40, 220);
    coachField->setObjectName(QStringLiteral("antrenorler"));

    const QList<SDropDownItem> types{makeDropItem(QStringLiteral("all"), txt("tumu")),
                                     makeDropItem(QStringLiteral("musteri"), txt("musteri")),
                                     makeDropItem(QStringLiteral("potansiyel"), txt("potansiyel"))};
    auto *typeDrop = new SDropDown(types, [self](SDropDownItem item) {
        if (self && item)
            self->m_memberType = item->id;
    }, SDropDownValue(m_memberType));
    typeDrop->setObjectName(QStringLiteral("musteriTipiSecimi"));
    auto *typeField = new SInputDecoration(txt("musteri_tipi"), typeDrop, 40, 160);
    typeField->setObjectName(QStringLiteral("musteriTipi"));
    return {coachField, typeField};
}

QList<ReportHeader> AntrenorlerdenMusteriler::sTableHeader()
{
    return {ReportHeader{QStringLiteral("resim"), txt("resim"), true},
            ReportHeader{QStringLiteral("sube"), txt("sube"), true},
            ReportHeader{QStringLiteral("uname"), txt("ad_soyad")},
            ReportHeader{QStringLiteral("antrenoradi"), txt("antrenor_adi")},
            ReportHeader{QStringLiteral("gsmNo"), txt("telefon"), true}};
}

QList<TableSize> AntrenorlerdenMusteriler::sColumnWidths()
{
    return {TableSize(50), TableSize(150), TableSize(0, 200), TableSize(200), TableSize(150)};
}

QList<TableSize> AntrenorlerdenMusteriler::sMobileColumnWidths()
{
    return {TableSize(50), TableSize(100), TableSize(200), TableSize(200), TableSize(150)};
}

QList<ReportCell> AntrenorlerdenMusteriler::sItemWidget(QWidget *context, const ReportRow &row)
{
    QPointer<QWidget> page(context);
    const ColorScheme colors = ThemeApplier::colors();
    const QColor grey(0x9E, 0x9E, 0x9E);

    ReportCell picture;
    picture.kind = ReportCell::Kind::avatar;
    picture.alignment = Qt::AlignCenter;
    picture.avatarUrl = field(row, "avatarUrl");
    picture.avatarName = field(row, "uname");
    picture.avatarWoman = row.value(QStringLiteral("isWoman")) == QJsonValue(true);

    const QString branchName = field(row, "branchname");
    ReportCell branch = widgetCell([branchName](QWidget *parent) {
        return cellBox(branchChip(branchName), Qt::AlignCenter, parent);
    });

    const QString memberId = field(row, "objectId");
    const QString name = field(row, "uname");
    const bool customer = row.value(QStringLiteral("isCustomer")) == QJsonValue(true);
    ReportCell member = widgetCell([page, memberId, name, customer, colors](QWidget *parent) {
        auto *link = new LinkText(name, colors.primary(), [page, memberId, name] {
            if (page)
                QCoro::connect(openProfile(page, memberId, name), page.data(), [] {});
        });
        link->setObjectName(QStringLiteral("uyeBaglantisi"));
        QWidget *box = cellBox(link, Qt::AlignLeading | Qt::AlignVCenter, parent);
        if (customer) {
            auto *badge = new SBadge(txt("musteri"), QColor(0x38, 0x8E, 0x3C));
            badge->setObjectName(QStringLiteral("musteriRozeti"));
            box->layout()->addWidget(badge);
            static_cast<QVBoxLayout *>(box->layout())->setAlignment(badge, Qt::AlignLeading);
        }
        return box;
    });

    const QString noCoach = txt("antrenor_yok");
    const QString coachName = row.contains(QStringLiteral("antrenoradi")) && !field(row, "antrenoradi").isEmpty()
                                  ? field(row, "antrenoradi")
                                  : noCoach;
    const QString coachId = field(row, "coachId");
    const bool coachLinked = row.contains(QStringLiteral("coachId")) && !coachId.isEmpty() && coachId != noCoach;
    ReportCell coach = widgetCell([page, coachName, coachId, coachLinked, colors, grey](QWidget *parent) {
        std::function<void()> onTap;
        if (coachLinked) {
            onTap = [page, coachId, coachName] {
                if (page)
                    QCoro::connect(openProfile(page, coachId, coachName), page.data(), [] {});
            };
        }
        auto *link = new LinkText(coachName, coachLinked ? colors.primary() : grey, onTap);
        link->setObjectName(QStringLiteral("antrenorBaglantisi"));
        return cellBox(link, Qt::AlignLeading | Qt::AlignVCenter, parent);
    });

    const QString phone = field(row, "gsmNo");
    ReportCell telephone;
    if (phone.isEmpty()) {
        telephone = ReportCell::ofText(QStringLiteral("-"));
        telephone.alignment = Qt::AlignCenter;
        telephone.color = grey;
    } else {
        telephone = widgetCell([page, phone, colors](QWidget *parent) {
            auto *holder = new QWidget;
            auto *row = new QHBoxLayout(holder);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(4);
            row->addWidget(new SIconGlyph(Icons::phone, colors.primary(), 14));
            // A masked telephone is neither copied nor confirmed.
            auto *number = new LinkText(phone, colors.primary(), [page, phone] {
                if (page && !MusteriVeriGizleme::gizli(QStringLiteral("gsm")))
                    Template::copy(page, phone);
            }, 12);
            number->setObjectName(QStringLiteral("telefonBaglantisi"));
            row->addWidget(number);
            return cellBox(holder, Qt::AlignCenter, parent);
        });
    }
    return {picture, branch, member, coach, telephone};
}
