#include "core/view/dev/controls_gallery.h"

#include "core/controls/branch_widget.h"
#include "core/controls/calisma_saatleri_editor.h"
#include "core/controls/code_block.h"
#include "core/controls/context_menu.h"
#include "core/controls/html_widget.h"
#include "core/controls/input.h"
#include "core/controls/message_dialog.h"
#include "core/controls/numeric_counter_field.h"
#include "core/controls/ozet_karti.h"
#include "core/controls/qr_image.h"
#include "core/controls/s_banner.h"
#include "core/controls/s_color_picker.h"
#include "core/controls/s_drop_down_search.h"
#include "core/controls/s_expandable_text.h"
#include "core/controls/s_page_nav_button.h"
#include "core/controls/s_phone.h"
#include "core/controls/s_text_edit_input.h"
#include "core/controls/s_alert.h"
#include "core/controls/s_auto_size_text.h"
#include "core/controls/s_avatar.h"
#include "core/controls/s_button.h"
#include "core/controls/s_checkbox.h"
#include "core/controls/s_containers.h"
#include "core/controls/s_content_primary_container.h"
#include "core/controls/s_date_input.h"
#include "core/controls/s_drop_down.h"
#include "core/controls/s_image.h"
#include "core/controls/s_input_decoration.h"
#include "core/controls/s_layout.h"
#include "core/controls/s_parse_drop_down.h"
#include "core/controls/s_text.h"
#include "core/controls/s_text_input.h"
#include "core/lang/lang.h"
#include "core/model/parse_object.h"
#include "core/template.h"
#include "core/theme/theme_applier.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Widgets in a grid of `columns` columns from the start edge; spare width stays at the end.
QWidget *grid(const QList<QWidget *> &widgets, int columns)
{
    auto *box = new QWidget;
    auto *layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(16);
    layout->setVerticalSpacing(12);
    for (int i = 0; i < widgets.size(); ++i)
        layout->addWidget(widgets[i], i / columns, i % columns, Qt::AlignLeading | Qt::AlignTop);
    layout->setColumnStretch(columns, 1);
    return box;
}

QWidget *fixedWidth(QWidget *widget, int width)
{
    widget->setFixedWidth(width);
    return widget;
}

SText *caption(const QString &key)
{
    return new SText(Lang::txt(key), TextStyle{.size = 12, .weight = 500});
}

// Training groups as the server sends them; only their labels are shown.
QList<ParseObject> groups(int count)
{
    static const QStringList names{QStringLiteral("Pilates"), QStringLiteral("Yoga"),    QStringLiteral("Fitness"),
                                   QStringLiteral("Boks"),    QStringLiteral("Yüzme"),   QStringLiteral("Spinning"),
                                   QStringLiteral("Zumba"),   QStringLiteral("Crossfit")};
    QList<ParseObject> list;
    for (int i = 0; i < count && i < names.size(); ++i)
        list.append(ParseObject(QStringLiteral("Grup"), QJsonObject{{QStringLiteral("objectId"), QStringLiteral("g%1").arg(i)},
                                                                  {QStringLiteral("name"), names[i]}}));
    return list;
}

} // namespace

ControlsGalleryPage::ControlsGalleryPage(QWidget *parent)
    : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(m_scroll);

    m_content = new QWidget;
    m_column = new QVBoxLayout(m_content);
    m_column->setContentsMargins(24, 16, 24, 24);
    m_column->setSpacing(18);
    m_column->addWidget(new SText(Lang::txt(QStringLiteral("galeri_baslik")), TextStyle{.size = 24, .weight = 700}));

    addSection(QStringLiteral("galeri_metin_alanlari"), textInputs());
    addSection(QStringLiteral("galeri_butonlar"), buttons());
    addSection(QStringLiteral("galeri_onay_kutulari"), checkBoxes());
    addSection(QStringLiteral("galeri_tarih_alanlari"), dateInputs());
    addSection(QStringLiteral("galeri_acilir_listeler"), dropDowns());
    addSection(QStringLiteral("galeri_uyarilar"), alerts());
    addSection(QStringLiteral("galeri_bildirim"), toast());
    addSection(QStringLiteral("galeri_kutular"), containers());
    addSection(QStringLiteral("galeri_avatarlar"), avatars());
    addSection(QStringLiteral("galeri_yerlesim"), layoutBricks());
    addSection(QStringLiteral("galeri_form_alanlari"), formFields());
    addSection(QStringLiteral("galeri_telefon_arama"), phoneAndSearch());
    addSection(QStringLiteral("galeri_sube_gezinme"), branchAndNavigation());
    addSection(QStringLiteral("galeri_calisma_saatleri"), workingHours());
    addSection(QStringLiteral("galeri_ozet_renk"), summaryAndColour());
    addSection(QStringLiteral("galeri_gosterimler"), displays());
    m_column->addStretch(1);
    m_scroll->setWidget(m_content);
}

QSize ControlsGalleryPage::sizeHint() const
{
    const QSize content = m_content->sizeHint();
    return {qMax(1200, content.width()), content.height()};
}

void ControlsGalleryPage::addSection(const QString &titleKey, QWidget *body)
{
    auto *section = new QWidget;
    section->setObjectName(QString::fromLatin1(kSectionName));
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(new SText(Lang::txt(titleKey), TextStyle{.size = 18, .weight = 600}));
    layout->addWidget(body);
    layout->addWidget(new SDivider);
    m_column->addWidget(section);
    m_sections.append(section);
}

QWidget *ControlsGalleryPage::textInputs()
{
    const auto field = [this](const QString &text, STextInputOptions options) {
        return fixedWidth(new STextInput(new STextController(text, this), std::move(options)), 260);
    };
    QList<QWidget *> fields;
    fields << field({}, {.hintText = QStringLiteral("galeri_ad_soyad")});
    fields << field(QStringLiteral("Ayşe Yılmaz"), {.hintText = QStringLiteral("galeri_ad_soyad")});
    fields << field(QStringLiteral("1250,5"), {.hintText = QStringLiteral("galeri_tutar"), .numberInput = true});
    fields << field(QStringLiteral("1.250,50"), {.hintText = QStringLiteral("galeri_tutar"), .moneyInput = true});
    fields << field(QStringLiteral("İSTANBUL"),
                    {.hintText = QStringLiteral("galeri_ornek_metin"),
                     .inputFormatters = QList<InputFilter>{UpperCaseTextFormatter()}});
    fields << field(QStringLiteral("Sabah grubu\nSalı ve perşembe"),
                    {.hintText = QStringLiteral("galeri_aciklama"), .minLine = 3, .maxLine = 5, .maxLength = 200});
    auto *error = new STextInput(new STextController({}, this), {.hintText = QStringLiteral("galeri_zorunlu_alan")});
    error->setShowsError(true);
    fields << fixedWidth(error, 260);
    fields << field(QStringLiteral("Ali Kaya"), {.hintText = QStringLiteral("galeri_ad_soyad"), .enabled = false});
    return grid(fields, 4);
}

QWidget *ControlsGalleryPage::buttons()
{
    const auto none = [] {};
    QList<QWidget *> row;
    row << new SButton(SButton::Params{.label = Lang::txt(QStringLiteral("kaydet")), .onTab = none});
    row << new SButton(SButton::Params{.label = Lang::txt(QStringLiteral("aktif")), .onTab = none, .isActive = true});
    row << new SButton(SButton::Params{.label = Lang::txt(QStringLiteral("hesap_ekle")), .iconData = Icons::add,
                                       .onTab = none});
    row << new SButton(SButton::Params{.label = Lang::txt(QStringLiteral("pasif"))});
    row << new SButtonContent(Lang::txt(QStringLiteral("devam_et")), {.iconData = Icons::save});
    row << new SButtonGrandient(QStringLiteral("onayla"), none, {.translateText = true});
    row << new SIconButton(Icons::edit, ThemeApplier::colors().primary(), none);
    row << new SIconButton(Icons::delete_, ThemeApplier::colors().surface(), none, std::nullopt, true);
    return grid(row, 8);
}

QWidget *ControlsGalleryPage::checkBoxes()
{
    const auto none = [](bool) {};
    QList<QWidget *> items;
    items << new SCheckbox(true, none);
    items << new SCheckbox(false, none);
    items << new SCheckbox(true, none, {.label = Lang::txt(QStringLiteral("galeri_zorunlu_alan"))});
    items << new SCheckCard(true, none, {.label = Lang::txt(QStringLiteral("aktif")), .icon = Icons::check});
    items << new SCheckCard(false, none, {.label = Lang::txt(QStringLiteral("pasif")), .variant = SCheckCardVariant::primary});
    items << new SCheckCard(true, none,
                            {.label = Lang::txt(QStringLiteral("iptal")), .mode = SCheckCardMode::danger,
                             .variant = SCheckCardVariant::outline});
    items << new SCheckCard(false, none, {.label = Lang::txt(QStringLiteral("tekrar_dene")), .mode = SCheckCardMode::warning});
    return grid(items, 4);
}

QWidget *ControlsGalleryPage::dateInputs()
{
    const auto none = [](const QDateTime &) {};
    const QDateTime when(QDate(2026, 3, 14), QTime(9, 30));
    QList<QWidget *> fields;
    fields << new SDateInput(none, {.initalizedValue = when, .width = 240});
    fields << new SDateInput(none, {.type = QStringLiteral("date"), .initalizedValue = when, .width = 200});
    fields << new SDateInput(none, {.type = QStringLiteral("date"), .initalizedValue = when, .noBorder = true, .width = 200});
    fields << new SDateInput(none, {.type = QStringLiteral("time"), .initalizedValue = when, .width = 140});
    return grid(fields, 4);
}

QWidget *ControlsGalleryPage::dropDowns()
{
    const QList<SDropDownItem> choices{makeDropItem(QStringLiteral("1"), Lang::txt(QStringLiteral("aktif"))),
                                       makeDropItem(QStringLiteral("2"), Lang::txt(QStringLiteral("pasif")))};
    const auto none = [](SDropDownItem) {};
    const auto noRecord = [](std::optional<ParseObject>) {};
    QList<QWidget *> items;
    items << fixedWidth(new SDropDown(choices, none, choices.first()), 200);
    items << fixedWidth(new SDropDown(choices, none, SDropDownValue(),
                                                  {.bosEkle = true, .emptyLabel = Lang::txt(QStringLiteral("hepsi")), .useBorder = true}), 200);
    const QList<ParseObject> few = groups(4);
    items << fixedWidth(new SParseDropDown(few, QStringLiteral("name"), noRecord, {.selectedItem = few[1]}), 200);
    items << fixedWidth(new SParseDropDown(groups(8), QStringLiteral("name"), noRecord, {.useBorder = true}), 220);
    return grid(items, 4);
}

QWidget *ControlsGalleryPage::alerts()
{
    QList<QWidget *> boxes;
    for (const AlertType type : {AlertType::warning, AlertType::info, AlertType::danger, AlertType::error, AlertType::success})
        boxes << fixedWidth(new SAlert(Lang::txt(QStringLiteral("galeri_ornek_uyari")), type), 360);
    return grid(boxes, 3);
}

QWidget *ControlsGalleryPage::toast()
{
    // The toasts as the window shows them, laid out here instead of floating over the page.
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    row->addWidget(new SToast(Lang::txt(QStringLiteral("islem_basarili")),
                              MessageDialog::colorOf(MessageDialogType::success), box));
    row->addWidget(new SToast(Lang::txt(QStringLiteral("baglanti_hatasi")),
                              MessageDialog::colorOf(MessageDialogType::error), box));
    row->addStretch(1);
    return box;
}

QWidget *ControlsGalleryPage::containers()
{
    const auto text = [] { return new SText(Lang::txt(QStringLiteral("galeri_ornek_metin"))); };
    QList<QWidget *> cards;
    cards << new SContentPrimaryContainer(text(), {.title = caption(QStringLiteral("galeri_kutular")), .width = 260});
    cards << new SContentSecondaryContainer({text(), text()});
    cards << new SPrimaryContainer(text(), {.width = 240});
    cards << new SSecondaryContainer(text());
    cards << new SInputContainer(fixedWidth(new STextInput(new STextController({}, this),
                                                           {.hintText = QStringLiteral("galeri_ad_soyad")}),
                                            220),
                                 {.title = Lang::txt(QStringLiteral("galeri_ad_soyad")),
                                  .subtitle = Lang::txt(QStringLiteral("galeri_zorunlu_alan")), .width = 260});
    cards << new SInputPrimaryContainer(text(), Lang::txt(QStringLiteral("galeri_aciklama")));
    cards << new SProfileContainer(text());
    cards << new SItemContainer(new SRow({text(), caption(QStringLiteral("aktif"))}));
    cards << new SDialogFooter(new SRow({new SButton(SButton::Params{.label = Lang::txt(QStringLiteral("tamam"))}),
                                         new SButton(SButton::Params{.label = Lang::txt(QStringLiteral("iptal"))})}));
    cards << fixedWidth(new SPrimaryTabContainer(caption(QStringLiteral("moduller")), text()), 360);
    return grid(cards, 3);
}

QWidget *ControlsGalleryPage::avatars()
{
    QList<QWidget *> items;
    items << new SAvatar({.uname = QStringLiteral("Ayşe Yılmaz"), .isWoman = true});
    items << new SAvatar({.uname = QStringLiteral("Mehmet Demir")});
    items << new SAvatar({.uname = QStringLiteral("İpek"), .isWoman = true, .width = 70, .height = 70});
    items << new SAvatar({});
    items << new SAvatarItem(QVariantMap{{QStringLiteral("avatarUrl"), QString()},
                                         {QStringLiteral("uname"), QStringLiteral("Ali Kaya")},
                                         {QStringLiteral("isWoman"), false}});
    items << new SImage({.width = 60, .height = 60});
    return grid(items, 6);
}

QWidget *ControlsGalleryPage::layoutBricks()
{
    const auto text = [](const QString &value) { return new SText(value); };
    QList<QWidget *> items;
    items << new SRequiredLabel(text(Lang::txt(QStringLiteral("galeri_ad_soyad"))));
    items << new SInputDecoration(Lang::txt(QStringLiteral("galeri_tutar")),
                                  new SDropDown({makeDropItem(QStringLiteral("1"), QStringLiteral("100")),
                                                 makeDropItem(QStringLiteral("2"), QStringLiteral("200"))},
                                                [](SDropDownItem) {}, QStringLiteral("1")),
                                  40, 160);
    items << fixedWidth(new SRow({text(QStringLiteral("1")), text(QStringLiteral("2")), text(QStringLiteral("3"))}), 200);
    items << new SColumn({text(QStringLiteral("A")), text(QStringLiteral("B")), text(QStringLiteral("C"))});
    items << fixedWidth(new SAlign(Qt::AlignRight, text(Lang::txt(QStringLiteral("galeri_ornek_metin")))), 240);
    items << new SPadding(QMargins(40, 8, 0, 8), text(Lang::txt(QStringLiteral("galeri_ornek_metin"))));

    // A stack with a child pinned to its bottom end corner.
    auto *stack = new QWidget;
    stack->setFixedSize(240, 60);
    new SPositioned(text(Lang::txt(QStringLiteral("galeri_ornek_metin"))), {.right = 8, .bottom = 4}, stack);
    items << stack;
    items << fixedWidth(new SAutoSizeText(Lang::txt(QStringLiteral("galeri_ornek_metin")), 2, 8, 20), 160);
    return grid(items, 4);
}

QWidget *ControlsGalleryPage::formFields()
{
    QList<QWidget *> items;
    items << fixedWidth(Input::TextInput(new STextController(QStringLiteral("Ayşe Yılmaz"), this),
                                         {.hintText = QStringLiteral("galeri_ad_soyad")}),
                        220);
    items << fixedWidth(Input::TextInputNoController(QStringLiteral("Sabah grubu"), [](const QString &) {},
                                                     QStringLiteral("galeri_aciklama")),
                        220);
    items << fixedWidth(Input::birthdayInput(new STextController(QStringLiteral("29/02/2023"), this)), 200);
    items << Input::ButtonGrandient(QStringLiteral("guncelle"), [] {});
    const QList<DropDownModel> choices{{Lang::txt(QStringLiteral("aktif")), QStringLiteral("1")},
                                       {Lang::txt(QStringLiteral("pasif")), QStringLiteral("0")}};
    items << fixedWidth(Input::dropDown(choices, [](const DropDownModel &) {}, choices.first()), 160);
    items << fixedWidth(Input::parseItemsDropDown(groups(3), QStringLiteral("name"), [](std::optional<ParseObject>) {},
                                                  std::nullopt),
                        200);
    items << fixedWidth(new NumericCounterField(Lang::txt(QStringLiteral("galeri_dolap_sayisi")), Icons::add, 12,
                                                [](int) {}),
                        280);
    items << fixedWidth(new STextEditInput(QStringLiteral("15"), Lang::txt(QStringLiteral("galeri_indirim_orani")),
                                           [](const QString &) {}),
                        300);
    return grid(items, 4);
}

QWidget *ControlsGalleryPage::phoneAndSearch()
{
    const QList<SDropModel> calls{{QStringLiteral("1"), QStringLiteral("Ulaşıldı")},
                                  {QStringLiteral("2"), QStringLiteral("Meşgul")},
                                  {QStringLiteral("3"), QStringLiteral("Cevap yok")}};
    QList<QWidget *> items;
    items << new SPhone(TextStyle{.weight = 600}, QStringLiteral("05321234567"));
    items << fixedWidth(new SDropDownSearch(calls, [](const SDropModel &) {}, calls[1]), 220);
    items << fixedWidth(new SDropDownSearch(calls, [](const SDropModel &) {}, std::nullopt,
                                            [calls](QString text) -> QCoro::Task<QList<SDropModel>> {
                                                QList<SDropModel> found;
                                                for (const SDropModel &call : calls) {
                                                    if (call.text.contains(text, Qt::CaseInsensitive))
                                                        found << call;
                                                }
                                                co_return found;
                                            }),
                        220);
    return grid(items, 4);
}

QWidget *ControlsGalleryPage::branchAndNavigation()
{
    const auto none = [](bool, const QString &) {};
    QList<QWidget *> items;
    const bool rtl = QApplication::layoutDirection() == Qt::RightToLeft;
    items << fixedWidth(new SPageNavButton(Lang::txt(QStringLiteral("galeri_aktif_uye")), Icons::people, none,
                                           rtl ? Icons::chevron_left : Icons::chevron_right),
                        230);
    items << fixedWidth(new SPageNavButtonActive(Lang::txt(QStringLiteral("galeri_gunluk_gelir")),
                                                 Icons::payments, none),
                        230);
    items << fixedWidth(new SPageNavButtonSecondary(Lang::txt(QStringLiteral("galeri_icerideki_uye")),
                                                    Icons::login, none, true),
                        230);
    items << fixedWidth(new SPageNavButtonSecondary(Lang::txt(QStringLiteral("galeri_kapasite_asildi"))), 230);
    auto *progress = new QProgressBar;
    progress->setRange(0, 0);
    progress->setTextVisible(false);
    progress->setFixedHeight(6);
    items << fixedWidth(new SPageNavButtonSecondary({}, {}, none, false, progress), 230);
    items << new ContextMenu(new SContentPrimaryContainer(caption(QStringLiteral("galeri_ornek_metin"))), none);
    items << new BranchWidget([](QWidget *, const std::optional<ParseObject> &branch) {
        const QString name = branch ? branch->toJson().value(QStringLiteral("branchName")).toString()
                                    : Lang::txt(QStringLiteral("hepsi"));
        return new SText(Lang::txt(QStringLiteral("galeri_secili_sube"), {}, {{QStringLiteral("sube"), name}}));
    });
    return grid(items, 4);
}

QWidget *ControlsGalleryPage::workingHours()
{
    const QString stored = QStringLiteral(R"({"pazar":{"acik":true,"acilis":"10:00","kapanis":"18:00"}})");
    return grid({fixedWidth(new CalismaSaatleriEditor(stored, [](const QString &) {}), 420)}, 1);
}

QWidget *ControlsGalleryPage::summaryAndColour()
{
    const ColorScheme scheme = ThemeApplier::colors();
    OzetKartiBilgisi members{.etiket = Lang::txt(QStringLiteral("galeri_aktif_uye")), .deger = QStringLiteral("1.284"),
                             .ikon = Icons::add, .renk = scheme.primary(), .onTap = [] {}};
    OzetKartiBilgisi income{.etiket = Lang::txt(QStringLiteral("galeri_gunluk_gelir")), .deger = QStringLiteral("12.450,00"),
                            .birim = Lang::txt(QStringLiteral("para")), .ikon = Icons::date_range,
                            .renk = Template::colorGreen};
    OzetKartiBilgisi inside{.etiket = Lang::txt(QStringLiteral("galeri_icerideki_uye")), .deger = QStringLiteral("86/80"),
                            .ikon = Icons::store, .renk = Template::colorRed, .kartTuru = OzetKartiTuru::vurgulu,
                            .altMetin = Lang::txt(QStringLiteral("galeri_kapasite_asildi")), .altMetinGoster = true};
    auto *row = new EsitSatir({{1, new OzetKarti(members)}, {1, new OzetKarti(income)}, {1, new OzetKarti(inside)}});
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(row);
    layout->addWidget(grid({fixedWidth(new SColorPicker(Lang::txt(QStringLiteral("galeri_turnike_rengi")),
                                                        QStringLiteral("#1e88e5"), [](const QString &) {}, [] {}),
                                       260),
                            fixedWidth(new SColorPicker(Lang::txt(QStringLiteral("galeri_turnike_rengi")), std::nullopt,
                                                        [](const QString &) {}, [] {}),
                                       260)},
                           4));
    return column;
}

QWidget *ControlsGalleryPage::displays()
{
    QList<QWidget *> items;
    items << fixedWidth(new HtmlWidget(Lang::txt(QStringLiteral("galeri_ornek_html"))), 320);
    items << fixedWidth(new CodeBlock(QStringLiteral("{\n  \"event\": \"uye.giris\",\n  \"kapi\": 2\n}")), 320);
    items << fixedWidth(new SExpandableText(Lang::txt(QStringLiteral("galeri_uzun_metin"))), 240);
    items << fixedWidth(new SBanner(Lang::txt(QStringLiteral("galeri_iptal_edildi")),
                                    Lang::txt(QStringLiteral("galeri_iptal_nedeni")), Icons::close, Template::colorRed),
                        320);
    items << fixedWidth(new SBanner(Lang::txt(QStringLiteral("galeri_onaylandi")), std::nullopt, Icons::check,
                                    Template::colorGreen),
                        320);
    auto *qr = new QrImage(QStringLiteral("SORVANTA-QR-1001-48213"));
    qr->setFixedSize(160, 160);
    items << qr;
    return grid(items, 3);
}
