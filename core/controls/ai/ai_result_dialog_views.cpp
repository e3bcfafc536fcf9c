#include "core/controls/ai/ai_result_dialog.h"

#include "core/controller/account_service.h"
#include "core/controls/ai/ai_default_output_renderer.h"
#include "core/controls/ai/ai_result_dialog_parts.h"
#include "core/controls/ai/ai_rich_text.h"
#include "core/controls/s_alert.h"
#include "core/controls/s_button.h"
#include "core/controls/s_checkbox.h"
#include "core/controls/s_content_primary_container.h"
#include "core/controls/s_drop_down.h"
#include "core/controls/s_glyph.h"
#include "core/controls/s_text.h"
#include "core/controls/s_text_input.h"
#include "core/lang/lang.h"
#include "core/model/core_report_model.h"
#include "core/template.h"
#include "core/theme/theme_applier.h"
#include "core/view/dialog/dialog_overlay.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace AiDialogParts;

namespace {

using State = AiResultDialog::DialogState;

const QString kSettingsRoute = QStringLiteral("velmarind_ai_ayarlari");
const QString kKeyGuideRoute = QStringLiteral("velmarind_ai_openai_kurulum");

QString txt(const char *key)
{
    return Lang::txt(QLatin1String(key));
}

// Takes the slot's widget out (it goes once the current event is over) and shows another in it.
void replaceIn(QBoxLayout *slot, QWidget *widget)
{
    while (QLayoutItem *item = slot->takeAt(0)) {
        if (QWidget *old = item->widget()) {
            old->hide();
            old->deleteLater();
        }
        delete item;
    }
    if (!widget)
        return;
    slot->addWidget(widget);
    // At once, not after the next turn of the event loop: the state is readable as it is set.
    widget->show();
}

QWidget *slotHost(QBoxLayout *&slot, QWidget *parent)
{
    auto *host = new QWidget(parent);
    slot = new QVBoxLayout(host);
    slot->setContentsMargins(0, 0, 0, 0);
    slot->setSpacing(0);
    return host;
}

bool showsStartButton(State state)
{
    return state == State::awaitingConfirmation || state == State::precheckResult || state == State::aiDone
        || state == State::aiError;
}

// The badge that marks a skill's model class or its tenant's own instruction.
QLabel *tintedBadge(const QString &text, const QColor &color, const QString &objectName)
{
    auto *badge = new QLabel(text);
    badge->setObjectName(objectName);
    badge->setTextFormat(Qt::PlainText);
    badge->setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: %2; border-radius: 8px; "
                                        "padding: 2px 8px; font-size: 11px; font-weight: 600; }")
                             .arg(color.name(), withAlpha(color, 0.14).name(QColor::HexArgb)));
    return badge;
}

} // namespace

// ---- frame ----

void AiResultDialog::rebuild()
{
    if (!m_bodySlot) {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(slotHost(m_headerSlot, this));
        column->addWidget(new SDivider(this));
        auto *middle = new QHBoxLayout;
        middle->setSpacing(0);
        middle->addWidget(slotHost(m_bodySlot, this), 5);
        m_sidebarDivider = new VerticalRule(this);
        middle->addWidget(m_sidebarDivider);
        middle->addWidget(slotHost(m_sidebarSlot, this), 3);
        column->addLayout(middle, 1);
        column->addWidget(new SDivider(this));
        column->addWidget(slotHost(m_footerSlot, this));
        setStyleSheet(aiDialogStyleSheet());
    }
    // A field being typed in keeps the focus across a rebuild.
    QString focusedField;
    for (QWidget *w = QApplication::focusWidget(); w && w != this; w = w->parentWidget()) {
        if (auto *input = qobject_cast<STextInput *>(w)) {
            focusedField = input->objectName();
            break;
        }
    }
    m_streamView.clear();
    replaceIn(m_bodySlot, buildBody());
    replaceIn(m_footerSlot, buildFooter());
    rebuildChrome();
    if (!focusedField.isEmpty()) {
        const QList<STextInput *> inputs = findChildren<STextInput *>(focusedField);
        for (STextInput *input : inputs) {
            if (!input->isHidden()) {
                input->setFocus();
                break;
            }
        }
    }
    emit rebuilt();
}

void AiResultDialog::rebuildChrome()
{
    if (!m_headerSlot)
        return;
    const bool narrow = isNarrow();
    m_lastNarrow = narrow;
    const bool sidebar = !narrow && hasHistory();
    replaceIn(m_headerSlot, buildHeader(narrow && hasHistory()));
    replaceIn(m_sidebarSlot, sidebar ? buildHistorySidebar() : nullptr);
    m_sidebarSlot->parentWidget()->setVisible(sidebar);
    m_sidebarDivider->setVisible(sidebar);
    fitToWindow();
}

bool AiResultDialog::isNarrow() const
{
    const DialogOverlay *o = overlay();
    const QWidget *window = o ? static_cast<const QWidget *>(o) : (m_context ? m_context->window() : nullptr);
    return window && window->width() < kNarrowWidth;
}

bool AiResultDialog::hasHistory() const
{
    return m_options.showHistory && m_history && !m_history->isEmpty();
}

void AiResultDialog::fitToWindow()
{
    DialogOverlay *o = overlay();
    if (!o)
        return;
    const int width = !isNarrow() && hasHistory() ? kWideWidth : kMaxWidth;
    DialogOverlay::Sizing sizing;
    sizing.max = QSize(width, kMaxHeight);
    sizing.minWidth = width;
    o->setSizing(sizing);
}

bool AiResultDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == overlay() && event->type() == QEvent::Resize && isNarrow() != m_lastNarrow)
        rebuildChrome();
    return DialogPanel::eventFilter(watched, event);
}

QWidget *AiResultDialog::buildHeader(bool showHistoryButton)
{
    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("aiDialogHeader"));
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(20, 14, 12, 12);
    row->setSpacing(8);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto *title = new QLabel(m_title, header);
    title->setObjectName(QStringLiteral("aiDialogTitle"));
    title->setProperty("role", QStringLiteral("dialogTitle"));
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    titles->addWidget(title);
    if (m_options.subtitle && !m_options.subtitle->isEmpty())
        titles->addWidget(mutedText(*m_options.subtitle, 12, QStringLiteral("aiDialogSubtitle")));
    row->addLayout(titles, 1);
    if (showHistoryButton) {
        auto *history = iconTextButton(Icons::history,
                                       QStringLiteral("Geçmiş (%1)").arg(m_history ? m_history->size() : 0),
                                       QStringLiteral("text"), QStringLiteral("aiHistoryButton"));
        connect(history, &QPushButton::clicked, this, &AiResultDialog::openMobileHistorySheet);
        row->addWidget(history, 0, Qt::AlignVCenter);
    }
    QPointer<AiResultDialog> self(this);
    row->addWidget(closeCross(QStringLiteral("aiDialogClose"),
                              [self] {
                                  if (self)
                                      self->close();
                              }),
                   0, Qt::AlignVCenter);
    return header;
}

// ---- body ----

QWidget *AiResultDialog::buildBody()
{
    QPointer<AiResultDialog> self(this);
    switch (m_state) {
    case State::precheckLoading:
        return new AiLoadingView(txt("ai_kontrol_ediliyor"));
    case State::precheckResult: {
        QWidget *view = m_cachedView ? aiCachedResultView(*m_cachedView) : new QWidget;
        return padded(new DialogScrollArea(view), QStringLiteral("aiPrecheckResult"));
    }
    case State::aiLoading:
        return new AiLoadingView(txt(m_cached ? "ai_sonuc_hazirlaniyor" : "ai_cagriliyor"));
    case State::aiStreaming: {
        auto *column = new QWidget;
        auto *layout = new QVBoxLayout(column);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(10);
        TextStyle style = ThemeApplier::textTheme().bodyMedium;
        style.size = AiRichText::kDefaultFontSize;
        style.height = AiRichText::kLineHeight;
        auto *text = new AiRichText(m_streamText, style);
        text->setObjectName(QStringLiteral("aiStreamText"));
        m_streamView = text;
        SContentPrimaryContainerOptions card;
        card.margin = QMargins();
        layout->addWidget(new SContentPrimaryContainer(text, card));
        auto *working = new QHBoxLayout;
        auto *spinner = new DialogProgressIndicator;
        spinner->setFixedSize(18, 18);
        working->addWidget(spinner);
        working->addWidget(mutedText(txt("ai_uretiyor"), 13, QStringLiteral("aiWorking")), 1);
        layout->addLayout(working);
        return padded(new DialogScrollArea(column), QStringLiteral("aiStreaming"));
    }
    case State::aiDone: {
        const QJsonObject output = m_output.value_or(QJsonObject());
        QWidget *view = m_options.outputBuilder ? m_options.outputBuilder(m_context.data(), output)
                                                : new AiDefaultOutputRenderer(m_writtenOutput);
        return padded(new DialogScrollArea(view ? view : new QWidget), QStringLiteral("aiDone"));
    }
    case State::aiError:
        return padded(new AiErrorView(m_errorMessage.value_or(txt("bilinmeyen_hata")),
                                      [self] {
                                          if (self)
                                              QCoro::connect(self->runAi(), self.data(), [] {});
                                      }),
                      QStringLiteral("aiErrorBody"), false);
    case State::aiInsufficientCredit: {
        QStringList texts;
        if (m_credit && !m_credit->unlimited)
            texts << QStringLiteral("Mevcut bakiye: ") + QString::number(m_credit->balance, 'f', 2) + QStringLiteral(" kredi.");
        texts << m_errorMessage.value_or(txt("ai_krediniz_bitti_aciklama"));
        return messageCard(QStringLiteral("aiCreditCard"), Icons::error_outline, QColor(0xFF, 0x57, 0x22),
                           txt("ai_krediniz_bitti"), texts, nullptr);
    }
    case State::aiProviderSorunu: {
        QPushButton *settings = nullptr;
        if (m_errorCode == QLatin1String("AI_MODEL_UNAVAILABLE") || m_errorCode == QLatin1String("AI_KEY_INVALID")) {
            settings = iconTextButton(Icons::settings, txt("ai_ayarlarina_git"), QStringLiteral("text"),
                                      QStringLiteral("aiProviderSettings"));
            connect(settings, &QPushButton::clicked, this, [self] {
                if (self)
                    self->closeAndOpen(kSettingsRoute);
            });
        }
        return messageCard(QStringLiteral("aiProviderCard"), Icons::error_outline,
                           ThemeApplier::colors().error(), txt("ai_saglayici_sorunu"),
                           {m_errorMessage.value_or(txt("bilinmeyen_hata"))}, settings);
    }
    case State::aiKeyMissing:
        return anahtarYokKarti();
    case State::aiNotEnabled:
        return messageCard(QStringLiteral("aiNotEnabledCard"), Icons::lock, QColor(0x60, 0x7D, 0x8B),
                           txt("ai_ozelligi_aktif_degil"), {m_errorMessage.value_or(QString())}, nullptr);
    case State::awaitingConfirmation: {
        SContentPrimaryContainerOptions card;
        card.padding = QMargins();
        card.key = QStringLiteral("aiConfirmationCard");
        return padded(new SContentPrimaryContainer(new DialogScrollArea(confirmationView()), card),
                      QStringLiteral("aiConfirmationBody"));
    }
    }
    return new QWidget;
}

QWidget *AiResultDialog::messageCard(const QString &objectName, Icon icon, const QColor &iconColor,
                                     const QString &title, const QStringList &texts, QWidget *action)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *heading = new QHBoxLayout;
    heading->setSpacing(10);
    heading->addWidget(new SIconGlyph(icon, iconColor, 24), 0, Qt::AlignVCenter);
    auto *titleLabel = new QLabel(title);
    titleLabel->setObjectName(QStringLiteral("aiCardTitle"));
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setWordWrap(true);
    QFont font = titleLabel->font();
    font.setWeight(QFont::DemiBold);
    font.setPixelSize(16);
    titleLabel->setFont(font);
    heading->addWidget(titleLabel, 1);
    column->addLayout(heading);
    for (const QString &text : texts) {
        QLabel *line = mutedText(text, 14, QStringLiteral("aiCardText"));
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column->addWidget(line);
    }
    if (action)
        column->addWidget(action, 0, Qt::AlignLeading);
    SContentPrimaryContainerOptions card;
    card.margin = QMargins();
    card.key = objectName;
    return padded(new SContentPrimaryContainer(content, card), objectName + QStringLiteral("Body"), false);
}

QWidget *AiResultDialog::anahtarYokKarti()
{
    QPointer<AiResultDialog> self(this);
    auto *card = new QWidget;
    card->setObjectName(QStringLiteral("aiKeyMissingCard"));
    card->setMaximumWidth(460);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(12);
    column->addWidget(new RoundBadge(Icons::vpn_key, ThemeApplier::colors().primary()), 0, Qt::AlignHCenter);
    auto *title = new QLabel(txt("ai_anahtar_bir_adim_kaldi"));
    title->setObjectName(QStringLiteral("aiKeyTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    QFont font = title->font();
    font.setWeight(QFont::DemiBold);
    font.setPixelSize(18);
    title->setFont(font);
    column->addWidget(title);
    QLabel *explanation = mutedText(txt("ai_anahtar_davet_aciklama"), 14, QStringLiteral("aiKeyExplanation"));
    explanation->setAlignment(Qt::AlignCenter);
    column->addWidget(explanation);
    for (int step = 1; step <= 3; ++step) {
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        row->addWidget(new StepNumber(step), 0, Qt::AlignTop);
        auto *text = new QLabel(Lang::txt(QStringLiteral("ai_anahtar_adim_%1").arg(step)));
        text->setObjectName(QStringLiteral("aiKeyStep%1").arg(step));
        text->setWordWrap(true);
        row->addWidget(text, 1);
        column->addLayout(row);
    }
    auto *notes = new QHBoxLayout;
    notes->setSpacing(16);
    for (const auto &[icon, key] : {std::pair<Icon, const char *>{Icons::lock, "ai_anahtar_sifreli"},
                                    std::pair<Icon, const char *>{Icons::receipt, "ai_anahtar_bedel"}}) {
        auto *note = new QHBoxLayout;
        note->setSpacing(6);
        note->addWidget(new SIconGlyph(icon, ThemeApplier::colors().onSurfaceVariant(), 16));
        note->addWidget(mutedText(Lang::txt(QLatin1String(key)), 12, QLatin1String(key)), 1);
        notes->addLayout(note, 1);
    }
    column->addLayout(notes);

    const bool permitted = !AccountService::yetkiHatasi(QStringLiteral("velmarind"), QStringLiteral("aiAyarlari"));
    if (permitted) {
        QPushButton *guide = iconTextButton(Icons::help_outline, txt("aio_nasil_alirim"),
                                            QStringLiteral("text"), QStringLiteral("aiKeyGuide"));
        connect(guide, &QPushButton::clicked, this, [self] {
            if (self)
                self->closeAndOpen(kKeyGuideRoute);
        });
        column->addWidget(guide, 0, Qt::AlignHCenter);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch(1);
        QPushButton *later = iconTextButton(Icon(), txt("daha_sonra"), QStringLiteral("outlined"),
                                            QStringLiteral("aiKeyLater"));
        connect(later, &QPushButton::clicked, this, [self] {
            if (self && self->overlay())
                self->overlay()->dismiss();
        });
        buttons->addWidget(later);
        QPushButton *settings = iconTextButton(Icons::settings, txt("ai_ayarlarina_git"),
                                               QStringLiteral("primary"), QStringLiteral("aiKeySettings"));
        connect(settings, &QPushButton::clicked, this, [self] {
            if (self)
                self->closeAndOpen(kSettingsRoute);
        });
        buttons->addWidget(settings);
        column->addLayout(buttons);
    } else {
        auto *ask = new SAlert(txt("ai_anahtar_yoneticiye_sor"), AlertType::info);
        ask->setObjectName(QStringLiteral("aiKeyAskManager"));
        column->addWidget(ask);
    }
    auto *centred = new QWidget;
    auto *holder = new QHBoxLayout(centred);
    holder->setContentsMargins(0, 0, 0, 0);
    holder->addStretch(1);
    holder->addWidget(card, 100);
    holder->addStretch(1);
    return padded(new DialogScrollArea(centred), QStringLiteral("aiKeyMissingBody"));
}

void AiResultDialog::closeAndOpen(const QString &routeName)
{
    const QPointer<QWidget> context = m_context;
    // The dialog is gone before the page opens; the page does not lead back to it.
    if (DialogOverlay *o = overlay())
        o->dismiss();
    if (context)
        QCoro::connect(Manager::openNamedPage(context, routeName), context.data(), [](const QVariant &) {});
}

// ---- confirmation ----

QWidget *AiResultDialog::confirmationView()
{
    QPointer<AiResultDialog> self(this);
    auto *view = new QWidget;
    view->setObjectName(QStringLiteral("aiConfirmation"));
    auto *column = new QVBoxLayout(view);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(14);

    if (m_skillInfo) {
        const QJsonObject &info = *m_skillInfo;
        auto *heading = new QHBoxLayout;
        heading->setSpacing(10);
        heading->addWidget(new SIconGlyph(Icons::smart_toy, ThemeApplier::colors().primary(), 24));
        const QJsonValue name = info.value(QStringLiteral("name"));
        auto *nameLabel = new QLabel(info.contains(QStringLiteral("name")) ? reportValueText(name) : m_skillCode);
        nameLabel->setObjectName(QStringLiteral("aiSkillName"));
        nameLabel->setWordWrap(true);
        QFont font = nameLabel->font();
        font.setWeight(QFont::DemiBold);
        font.setPixelSize(16);
        nameLabel->setFont(font);
        heading->addWidget(nameLabel, 1);
        const QString hint = reportValueText(info.value(QStringLiteral("modelHint")));
        if (!hint.isEmpty()) {
            heading->addWidget(tintedBadge(txt(hint == QLatin1String("reasoning") ? "ai_detayli" : "ai_hizli"),
                                           QColor(0x7E, 0x57, 0xC2), QStringLiteral("aiModelBadge")),
                               0, Qt::AlignVCenter);
        }
        column->addLayout(heading);
        const QJsonValue description = info.value(QStringLiteral("description"));
        if (description.isString() && !description.toString().trimmed().isEmpty())
            column->addWidget(mutedText(description.toString(), 13, QStringLiteral("aiSkillDescription")));

        const QString prompt = reportValueText(info.value(QStringLiteral("displaySystemPrompt"))).trimmed();
        if (m_options.showSystemPrompt && !prompt.isEmpty()) {
            auto *toggle = new QPushButton;
            toggle->setObjectName(QStringLiteral("aiPromptToggle"));
            toggle->setProperty("role", QStringLiteral("plainRow"));
            toggle->setCursor(Qt::PointingHandCursor);
            auto *row = new QHBoxLayout(toggle);
            row->setContentsMargins(0, 4, 0, 4);
            row->setSpacing(6);
            // Down while the instruction shows, to the side while it is folded.
            auto *down = new SIconGlyph(Icons::expand_more, ThemeApplier::colors().onSurface(), 20);
            auto *side = new SIconGlyph(Icons::chevron_right, ThemeApplier::colors().onSurface(), 20);
            down->setObjectName(QStringLiteral("aiPromptShown"));
            side->setObjectName(QStringLiteral("aiPromptFolded"));
            for (SIconGlyph *arrow : {down, side}) {
                arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
                row->addWidget(arrow);
            }
            down->setVisible(m_systemPromptShown);
            side->setVisible(!m_systemPromptShown);
            auto *label = new QLabel(txt("ai_verilecek_talimat"));
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            row->addWidget(label);
            if (info.value(QStringLiteral("talimatOzel")) == QJsonValue(true)) {
                QLabel *own = tintedBadge(txt("ai_talimat_tesise_ozel"), QColor(0x2E, 0x7D, 0x32),
                                          QStringLiteral("aiOwnInstructionBadge"));
                own->setAttribute(Qt::WA_TransparentForMouseEvents);
                row->addWidget(own);
            }
            row->addStretch(1);
            toggle->setMinimumHeight(row->sizeHint().height());
            column->addWidget(toggle);
            auto *box = new QLabel(prompt);
            box->setObjectName(QStringLiteral("aiSystemPrompt"));
            box->setProperty("role", QStringLiteral("promptBox"));
            box->setTextFormat(Qt::PlainText);
            box->setWordWrap(true);
            box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
            box->setVisible(m_systemPromptShown);
            column->addWidget(box);
            connect(toggle, &QPushButton::clicked, this, [self, down, side, box] {
                if (!self)
                    return;
                self->m_systemPromptShown = !self->m_systemPromptShown;
                down->setVisible(self->m_systemPromptShown);
                side->setVisible(!self->m_systemPromptShown);
                box->setVisible(self->m_systemPromptShown);
            });
        }
    }

    for (const AiFormField &field : std::as_const(m_formFields))
        column->addWidget(buildFormField(field));

    if (m_options.showExtraNote) {
        auto *label = new QLabel(txt("ek_not_opsiyonel"));
        label->setObjectName(QStringLiteral("aiExtraNoteLabel"));
        column->addWidget(label);
        STextInputOptions note;
        note.hintText = QStringLiteral("ek_not_hint");
        note.minLine = 3;
        note.maxLine = 3;
        note.maxLength = kNoteMaxLength;
        note.keyboardType = Qt::ImhMultiLine;
        auto *input = new STextInput(m_noteController, note);
        input->setObjectName(QStringLiteral("aiExtraNote"));
        column->addWidget(input);
        auto *privacy = new QHBoxLayout;
        privacy->setSpacing(6);
        privacy->addWidget(new SIconGlyph(Icons::privacy_tip, ThemeApplier::colors().onSurfaceVariant(), 16),
                           0, Qt::AlignTop);
        privacy->addWidget(mutedText(txt("ek_not_kvkk_uyarisi"), 11, QStringLiteral("aiExtraNotePrivacy")), 1);
        column->addLayout(privacy);
    }
    if (m_options.confirmationWarning) {
        if (QWidget *warning = m_options.confirmationWarning())
            column->addWidget(warning);
    }
    column->addStretch(1);
    return view;
}

QWidget *AiResultDialog::buildFormField(const AiFormField &field)
{
    QPointer<AiResultDialog> self(this);
    const QString key = field.key;
    const QString hint = field.hint.value_or(QString());
    if (field.type == QLatin1String("checkbox") || field.type == QLatin1String("switch")) {
        auto *row = new QWidget;
        row->setObjectName(QStringLiteral("aiField_") + key);
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        SCheckbox::Params params;
        params.hiddenLabel = true;
        // The owner keeps the value: the box shows it once stored.
        auto boxRef = std::make_shared<QPointer<SCheckbox>>();
        auto *box = new SCheckbox(
            m_formValues.value(key) == QJsonValue(true),
            [self, key, boxRef](bool wanted) {
                if (!self)
                    return;
                self->m_formValues.insert(key, wanted);
                if (*boxRef)
                    (*boxRef)->setValue(wanted);
                self->updateStartButton();
            },
            params);
        *boxRef = box;
        box->setObjectName(QStringLiteral("aiCheck_") + key);
        layout->addWidget(box, 0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(new QLabel(field.label));
        if (!hint.isEmpty())
            texts->addWidget(mutedText(hint, 12, QStringLiteral("aiFieldHint")));
        layout->addLayout(texts, 1);
        return row;
    }

    auto *block = new QWidget;
    block->setObjectName(QStringLiteral("aiField_") + key);
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto *caption = new QLabel(field.required ? field.label + QStringLiteral(" *") : field.label);
    caption->setObjectName(QStringLiteral("aiFieldCaption"));
    column->addWidget(caption);

    if (field.type == QLatin1String("dropdown")) {
        const QList<AiFormFieldOption> options = field.options.value_or(QList<AiFormFieldOption>());
        QList<SDropDownItem> items;
        int chosen = -1;
        for (qsizetype i = 0; i < options.size(); ++i) {
            items.append(makeDropItem(QString::number(i), options.at(i).label));
            if (chosen < 0 && options.at(i).value == m_formValues.value(key, QJsonValue::Undefined)
                && !options.at(i).value.isUndefined())
                chosen = int(i);
        }
        SDropDownOptions look;
        look.useBorder = true;
        auto dropRef = std::make_shared<QPointer<SDropDown>>();
        auto *drop = new SDropDown(
            items,
            [self, key, options, items, dropRef](SDropDownItem item) {
                const int index = item ? int(items.indexOf(item)) : -1;
                if (!self || index < 0)
                    return;
                self->m_formValues.insert(key, options.at(index).value);
                if (*dropRef)
                    (*dropRef)->setValue(item);
                self->updateStartButton();
            },
            chosen >= 0 ? SDropDownValue(items.at(chosen)) : SDropDownValue(), look);
        *dropRef = drop;
        drop->setObjectName(QStringLiteral("aiDrop_") + key);
        drop->setPlaceholderText(txt("secin"));
        column->addWidget(drop);
    } else {
        STextController *controller = m_formControllers.value(key);
        if (!controller) {
            controller = new STextController(reportValueText(m_formValues.value(key)), this);
            m_formControllers.insert(key, controller);
        }
        const bool number = field.type == QLatin1String("number");
        STextInputOptions input;
        if (number)
            input.keyboardType = Qt::ImhFormattedNumbersOnly;
        input.onChange = [self, key, number](const QString &text) {
            if (!self)
                return;
            if (number) {
                // "2,5" is read as 2.5; a text that is no number leaves the field without value.
                const std::optional<double> value = Template::readDecimal(text);
                self->m_formValues.insert(key, value ? QJsonValue(*value) : QJsonValue(QJsonValue::Undefined));
            } else {
                self->m_formValues.insert(key, text);
            }
            self->updateStartButton();
        };
        auto *edit = new STextInput(controller, input);
        edit->setObjectName(QStringLiteral("aiInput_") + key);
        column->addWidget(edit);
    }
    if (!hint.isEmpty())
        column->addWidget(mutedText(hint, 12, QStringLiteral("aiFieldHint")));
    return block;
}

bool AiResultDialog::formInvalid() const
{
    for (const AiFormField &field : m_formFields) {
        if (!field.required)
            continue;
        const QJsonValue value = m_formValues.value(field.key, QJsonValue::Undefined);
        if (value.isUndefined() || value.isNull())
            return true;
        if (value.isString() && value.toString().trimmed().isEmpty())
            return true;
    }
    return false;
}

// ---- footer ----

std::optional<QString> AiResultDialog::buildSecondaryInfoLine() const
{
    QStringList parts;
    if (m_cached) {
        parts << QStringLiteral("önbellekten");
    } else if (m_usage && m_usage->costUsd > 0) {
        const double cost = m_usage->costUsd;
        const QString usd = QString::number(cost, 'f', cost >= 0.01 ? 3 : 5);
        parts << Lang::txt(QStringLiteral("ai_bu_analiz_maliyet"), {}, {{QStringLiteral("usd"), usd}});
    }
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QStringLiteral(" · "));
}

QWidget *AiResultDialog::buildFooter()
{
    auto *footer = new QWidget;
    footer->setObjectName(QStringLiteral("aiDialogFooter"));
    auto *row = new QHBoxLayout(footer);
    row->setContentsMargins(20, 10, 16, 12);
    row->setSpacing(12);
    if (const std::optional<QString> info = buildSecondaryInfoLine())
        row->addWidget(mutedText(*info, 12, QStringLiteral("aiInfoLine")), 1);
    else
        row->addStretch(1);
    m_startButton.clear();
    if (showsStartButton(m_state)) {
        QPushButton *start = iconTextButton(m_options.startButtonIcon ? m_options.startButtonIcon : Icon(Icons::auto_awesome),
                                            m_options.startButtonLabel.value_or(txt("analizi_baslat")),
                                            QStringLiteral("primary"), QStringLiteral("aiStartButton"));
        QPointer<AiResultDialog> self(this);
        connect(start, &QPushButton::clicked, this, [self] {
            if (!self)
                return;
            if (self->m_state == State::awaitingConfirmation)
                self->confirmAndRun();
            else
                QCoro::connect(self->goToConfirmation(), self.data(), [] {});
        });
        m_startButton = start;
        row->addWidget(start, 0, Qt::AlignVCenter);
        updateStartButton();
    }
    return footer;
}

void AiResultDialog::updateStartButton()
{
    if (!m_startButton)
        return;
    m_startButton->setEnabled(m_state != State::awaitingConfirmation || (!m_metaLoading && !formInvalid()));
}
