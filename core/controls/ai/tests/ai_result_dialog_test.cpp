#include "core/controls/ai/ai_default_output_renderer.h"
#include "core/controls/ai/ai_result_dialog.h"
#include "core/controls/ai/ai_result_dialog_parts.h"
#include "core/controls/ai/ai_rich_text.h"
#include "core/controls/s_drop_down.h"
#include "core/controls/s_page_nav_button.h"
#include "core/controls/s_text_input.h"
#include "core/init_app.h"
#include "core/lang/lang.h"
#include "core/mixin/shell_state.h"
#include "core/module/module_manager.h"
#include "core/module/providers.h"
#include "core/module/theme_manager.h"
#include "core/notifier/theme_notifier.h"
#include "core/theme/theme_applier.h"
#include "core/view/dialog/bottom_sheet.h"
#include "core/view/dialog/dialog_overlay.h"
#include "core/view/outside_page.h"
#include "core/view/page_stack.h"
#include "localbackend/routes_ai.h"
#include "localbackend/tests/panel/panel_backend_test.h"
#include "module/velmarind/velmarind_module.h"
#include "template/tests/all_templates.h"
#include "tests/support/screenshots.h"
#include "tests/support/widget_input.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

using State = AiResultDialog::DialogState;

const QString kChurn = QStringLiteral("musteri.churnRiskAnaliz");
const QString kPlan = QStringLiteral("diyetisyen.beslenmePlaniOlustur");
const QJsonObject kMember{{"userId", "uye_1"}};

// The panel of an open overlay of the given kind (and name, when given).
template<typename Panel>
Panel *openPanel(const QString &name = {})
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *overlay = qobject_cast<DialogOverlay *>(window);
        if (overlay && overlay->isOpen() && overlay->isVisible()) {
            auto *panel = qobject_cast<Panel *>(overlay->panel());
            if (panel && (name.isEmpty() || panel->objectName() == name))
                return panel;
        }
    }
    return nullptr;
}

// Old views wait for deletion hidden: only a shown one counts.
template<typename T = QWidget>
T *shown(QWidget *root, const QString &name)
{
    if (!root)
        return nullptr;
    for (T *child : root->findChildren<T *>(name)) {
        if (child->isVisible())
            return child;
    }
    return nullptr;
}

QString labelText(QWidget *root, const QString &name)
{
    const QLabel *label = shown<QLabel>(root, name);
    return label ? label->text() : QString();
}

void typeInto(STextInput *input, const QString &text)
{
    ASSERT_NE(input, nullptr);
    QWidget *editor = input->lineEdit() ? static_cast<QWidget *>(input->lineEdit()) : input->textEdit();
    editor->setFocus();
    if (input->lineEdit())
        input->lineEdit()->selectAll();
    else
        input->textEdit()->selectAll();
    // Key by key, Turkish letters too (keyClicks knows ASCII only).
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

class AiResultDialogTest : public PanelBackendTest
{
protected:
    void SetUp() override
    {
        resetApplication();
        AiRoutes::resetSwitches();
        PanelBackendTest::SetUp();
        runTask(ThemeManager::instance().registerTemplates(allTemplates()));
        Providers::install({Providers::of<ThemeNotifier>()});
        ThemeApplier::attach(Providers::get<ThemeNotifier>());
        Providers::get<ThemeNotifier>()->applyTemplate(QStringLiteral("standart"));
        Lang::setLanguage(QStringLiteral("tr"));
        window.resize(1000, 800);
        caller = new QWidget(&window);
        caller->setGeometry(0, 0, 1000, 800);
        window.show();
    }
    void TearDown() override
    {
        rejectOpenDialogs();
        QApplication::processEvents();
        AiRoutes::resetSwitches();
        resetApplication();
        PanelBackendTest::TearDown();
    }

    QCoro::Task<AiDialogResult> open(QJsonObject input = kMember, QString skill = kChurn,
                                     AiResultDialogOptions options = {})
    {
        return AiResultDialog::show(caller, std::move(input), std::move(skill), QStringLiteral("Üye analizi"),
                                    std::move(options));
    }
    AiResultDialog *dialog() const { return openPanel<AiResultDialog>(); }
    bool waitFor(State state, int timeoutMs = 5000)
    {
        return waitUntil([&] { return dialog() && dialog()->state() == state; }, timeoutMs);
    }
    bool waitReady() { return waitUntil([&] { return dialog() && dialog()->state() == State::awaitingConfirmation && !dialog()->metaLoading(); }); }
    void setMode(const QJsonObject &switches) { AiRoutes::setSwitches(switches); }
    QPushButton *startButton() { return shown<QPushButton>(dialog(), QStringLiteral("aiStartButton")); }
    void pressStart()
    {
        QPushButton *start = startButton();
        ASSERT_NE(start, nullptr);
        ASSERT_TRUE(start->isEnabled());
        start->click();
    }
    // "METHOD path" of every call on the AI service.
    QStringList aiCalls() const
    {
        QStringList calls;
        for (const RequestLogEntry &entry : m_backend.requestLog()) {
            if (entry.path.startsWith(QLatin1String("/ai/")))
                calls << entry.method + QLatin1Char(' ') + entry.path.mid(QStringLiteral("/ai/api/1001/ai/").size());
        }
        return calls;
    }

    QWidget window;
    QWidget *caller = nullptr;
};

// ---- the run ----

TEST_F(AiResultDialogTest, StreamedRunGoesFromTheConfirmationToTheResult)
{
    QList<QJsonObject> done;
    AiResultDialogOptions options;
    options.onDone = [&done](const QJsonObject &output) { done << output; };
    auto task = open(kMember, kChurn, options);
    ASSERT_TRUE(waitReady());
    AiResultDialog *d = dialog();
    // The three confirmation calls and the history, once each.
    EXPECT_TRUE(waitUntil([&] { return aiCalls().size() == 4; }));
    for (const QString &call : {"GET skill/" + kChurn, QStringLiteral("POST estimate"), QStringLiteral("GET credit"),
                                QStringLiteral("GET calls")})
        EXPECT_TRUE(aiCalls().contains(call)) << call.toStdString();
    EXPECT_EQ(labelText(d, "aiSkillName"), QStringLiteral("Üye kayıp riski analizi"));
    EXPECT_EQ(labelText(d, "aiModelBadge"), Lang::txt("ai_detayli"));
    EXPECT_NE(shown(d, "aiSystemPrompt"), nullptr);
    EXPECT_EQ(d->formValues().value("donemGun"), QJsonValue(90));
    EXPECT_EQ(d->formValues().value("odemeleriDahilEt"), QJsonValue(true));
    EXPECT_EQ(shown<SDropDown>(d, "aiDrop_ton")->shownText(), QStringLiteral("Samimi"));

    typeInto(shown<STextInput>(d, "aiExtraNote"), QStringLiteral("  kısa tut  "));
    pressStart();
    ASSERT_TRUE(waitFor(State::aiDone));
    EXPECT_EQ(d->streamHandle()->body(),
              (QJsonObject{{"skillCode", kChurn},
                           {"input", QJsonObject{{"userId", "uye_1"}, {"donemGun", 90}, {"odemeleriDahilEt", true},
                                                 {"ton", "samimi"}}},
                           {"extraUserPrompt", "kısa tut"}}));
    EXPECT_EQ(d->output()->value("riskSkoru"), QJsonValue(62.5));
    ASSERT_EQ(done.size(), 1);
    EXPECT_EQ(done.first(), *d->output());
    ASSERT_TRUE(d->callLogId());
    EXPECT_EQ(labelText(d, "aiInfoLine"), Lang::txt("ai_bu_analiz_maliyet", {}, {{"usd", "0.012"}}));
    // The result reads in the order the service wrote it.
    auto *view = shown<AiDefaultOutputRenderer>(d, "aiDefaultOutput");
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->findChild<AiRichText *>("aiLeadText"), nullptr);
    EXPECT_EQ(view->findChild<QWidget *>("aiScoreRow")->findChild<QLabel *>()->text(), QStringLiteral("Risk Skoru"));

    const QString callLogId = *d->callLogId();
    pressControl(shown(d, "aiDialogClose"));
    const AiDialogResult result = runTask(std::move(task));
    EXPECT_TRUE(result.completed);
    EXPECT_FALSE(result.fromPrecheck);
    EXPECT_EQ(result.output, done.first());
    EXPECT_EQ(result.callLogId, callLogId);
}

TEST_F(AiResultDialogTest, SingleAnswerRunWaitsForTheRequiredText)
{
    AiResultDialogOptions options;
    options.useStream = false;
    auto task = open(QJsonObject{{"userId", "uye_2"}}, kPlan, options);
    ASSERT_TRUE(waitReady());
    AiResultDialog *d = dialog();
    EXPECT_EQ(labelText(d, "aiModelBadge"), Lang::txt("ai_hizli"));
    EXPECT_NE(shown(d, "aiOwnInstructionBadge"), nullptr);
    EXPECT_EQ(d->formValues().value("vegan"), QJsonValue(false));
    EXPECT_FALSE(startButton()->isEnabled());
    typeInto(shown<STextInput>(d, "aiInput_hedef"), QStringLiteral("   "));
    EXPECT_FALSE(startButton()->isEnabled());
    typeInto(shown<STextInput>(d, "aiInput_hedef"), QStringLiteral("dört kilo"));
    EXPECT_TRUE(startButton()->isEnabled());
    // An optional number that does not read sends nothing, and blocks nothing.
    typeInto(shown<STextInput>(d, "aiInput_ogunSayisi"), QStringLiteral("beş"));
    EXPECT_FALSE(d->effectiveInput().contains("ogunSayisi"));
    EXPECT_TRUE(startButton()->isEnabled());
    pressStart();
    ASSERT_TRUE(waitFor(State::aiDone));
    EXPECT_TRUE(aiCalls().contains("POST run"));
    EXPECT_FALSE(aiCalls().contains("POST run-stream"));
    EXPECT_EQ(d->output()->value("gunlukKalori"), QJsonValue(1850));
    EXPECT_FALSE(d->cached());
    EXPECT_TRUE(d->callLogId());
    rejectOpenDialogs();
    EXPECT_FALSE(runTask(std::move(task)).completed);
}

TEST_F(AiResultDialogTest, ARequiredNumberReadsCommasAndRefusesLetters)
{
    auto task = open();
    ASSERT_TRUE(waitReady());
    AiResultDialog *d = dialog();
    STextInput *period = shown<STextInput>(d, "aiInput_donemGun");
    typeInto(period, QStringLiteral("yüz"));
    EXPECT_TRUE(d->formValues().value("donemGun").isUndefined());
    EXPECT_FALSE(startButton()->isEnabled());
    typeInto(period, QStringLiteral("2,5"));
    EXPECT_EQ(d->formValues().value("donemGun"), QJsonValue(2.5));
    EXPECT_TRUE(startButton()->isEnabled());
    // Typing changes the footer only: the field itself stays as it is.
    EXPECT_EQ(shown<STextInput>(d, "aiInput_donemGun"), period);
}

TEST_F(AiResultDialogTest, TheInstructionFoldsAndStaysFoldedAcrossRuns)
{
    auto task = open();
    ASSERT_TRUE(waitReady());
    AiResultDialog *d = dialog();
    pressControl(shown(d, "aiPromptToggle"));
    EXPECT_EQ(shown(d, "aiSystemPrompt"), nullptr);
    pressControl(shown(d, "aiPromptToggle"));
    EXPECT_NE(shown(d, "aiSystemPrompt"), nullptr);
    pressControl(shown(d, "aiPromptToggle"));
    pressStart();
    ASSERT_TRUE(waitFor(State::aiDone));
    pressStart();
    ASSERT_TRUE(waitReady());
    EXPECT_EQ(shown(dialog(), "aiSystemPrompt"), nullptr);
    EXPECT_NE(shown(dialog(), "aiPromptFolded"), nullptr);
}

// ---- the precheck ----

QCoro::Task<std::optional<AiPrecheckResult>> precheckFrom(QByteArray body)
{
    RestResult answer = ApiRequest::parseAnswer(body);
    answer.body = body;
    co_return AiPrecheckResult(answer);
}

TEST_F(AiResultDialogTest, AStoredResultIsShownWithoutAskingTheService)
{
    AiResultDialogOptions options;
    options.precheck = [] {
        return precheckFrom(R"({"success":true,"result":{"credit":{"unlimited":true},
            "aiData":{"ozet":"Kayıtlı analiz","riskSkoru":40},"aiDataAt":"2024-05-01T10:20:00.000Z"}})");
    };
    auto task = open(kMember, kChurn, options);
    ASSERT_TRUE(waitFor(State::precheckResult));
    AiResultDialog *d = dialog();
    EXPECT_EQ(labelText(d, "aiCachedBadge"), Lang::txt("onbellekten") + QStringLiteral(" — 2024-05-01"));
    EXPECT_NE(shown(d, "aiScoreRow"), nullptr);
    EXPECT_TRUE(aiCalls().isEmpty());

    // Closing here hands back the stored result's flags and no output.
    pressControl(shown(d, "aiDialogClose"));
    const AiDialogResult result = runTask(std::move(task));
    EXPECT_TRUE(result.completed);
    EXPECT_TRUE(result.fromPrecheck);
    EXPECT_FALSE(result.output);
}

TEST_F(AiResultDialogTest, TheStartButtonOfAStoredResultAsksForTheConfirmationWithTheKnownCredit)
{
    AiResultDialogOptions options;
    options.precheck = [] {
        return precheckFrom(R"({"success":true,"result":{"credit":{"unlimited":true},"aiData":{"a":1}}})");
    };
    auto task = open(kMember, kChurn, options);
    ASSERT_TRUE(waitFor(State::precheckResult));
    pressStart();
    ASSERT_TRUE(waitReady());
    EXPECT_EQ(aiCalls(), (QStringList{"GET skill/" + kChurn, "POST estimate"}));
}

TEST_F(AiResultDialogTest, AFailedPrecheckIsLoggedAndTheConfirmationFollows)
{
    LogCapture log;
    AiResultDialogOptions options;
    options.precheck = [] { return precheckFrom(R"({"success":true,"result":{"history":"x","aiData":{}}})"); };
    auto task = open(kMember, kChurn, options);
    ASSERT_TRUE(waitReady());
    EXPECT_EQ(log.linesStartingWith("[AiResultDialog] precheck error: ").size(), 1);
}

// ---- the missing key ----

struct KeyCase
{
    std::string name;
    QString user;
    QString password;
    bool permitted;
};

class AiKeyMissingTest : public AiResultDialogTest, public ::testing::WithParamInterface<KeyCase>
{
};

TEST_P(AiKeyMissingTest, ACreditWithoutUnlimitedUseAsksForTheKey)
{
    signInAs(GetParam().user, GetParam().password);
    setMode(QJsonObject{{"credit", QJsonObject{{"balance", 4}}}});
    auto task = open();
    ASSERT_TRUE(waitFor(State::aiKeyMissing));
    AiResultDialog *d = dialog();
    EXPECT_NE(shown(d, "aiKeyMissingCard"), nullptr);
    EXPECT_EQ(shown(d, "aiKeyGuide") != nullptr, GetParam().permitted);
    EXPECT_EQ(shown(d, "aiKeySettings") != nullptr, GetParam().permitted);
    EXPECT_EQ(shown(d, "aiKeyAskManager") != nullptr, !GetParam().permitted);
    EXPECT_EQ(startButton(), nullptr);
    pressControl(shown(d, GetParam().permitted ? "aiKeyLater" : "aiDialogClose"));
    EXPECT_FALSE(runTask(std::move(task)).completed);
}

INSTANTIATE_TEST_SUITE_P(Users, AiKeyMissingTest,
                         ::testing::Values(KeyCase{"Administrator", "admin", "admin123", true},
                                           KeyCase{"DeskUser", "desk", "desk123", false}),
                         [](const auto &info) { return info.param.name; });

struct RouteCase
{
    std::string name;
    QString button;
    QString page;
};

class AiSettingsRouteTest : public AiResultDialogTest, public ::testing::WithParamInterface<RouteCase>
{
};

// The way to the settings leaves the dialog with no result and opens the named page.
TEST_P(AiSettingsRouteTest, ClosesTheDialogAndOpensThePage)
{
    auto *root = new PageStack(&window);
    root->setGeometry(0, 0, 1000, 800);
    auto *home = new QWidget;
    root->setRoot(home);
    auto *area = new PageStack(home);
    area->setGeometry(0, 0, 1000, 800);
    caller->setParent(nullptr);
    area->setRoot(caller);
    ShellState::homeContext = home;
    ModuleManager::extraModule.push_back(std::make_unique<VelmarindModule>());
    ModuleManager::buildIndexes();

    setMode(QJsonObject{{"credit", QJsonObject{{"balance", 0}}}});
    auto task = open();
    ASSERT_TRUE(waitFor(State::aiKeyMissing));
    pressControl(shown(dialog(), GetParam().button));
    const AiDialogResult result = runTask(std::move(task));
    EXPECT_FALSE(result.completed);
    EXPECT_FALSE(result.output);
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<OutsidePage *>(area->currentWidget()) != nullptr; }));
    EXPECT_NE(area->currentWidget()->findChild<QWidget *>(GetParam().page), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Buttons, AiSettingsRouteTest,
                         ::testing::Values(RouteCase{"Settings", "aiKeySettings", "aiAyarlariPage"},
                                           RouteCase{"Guide", "aiKeyGuide", "aiOpenAiKurulumPage"}),
                         [](const auto &info) { return info.param.name; });

// ---- failures ----

struct CodeCase
{
    std::string name;
    QString code;
    State state;
    bool settingsButton;
};

class AiErrorCodeTest : public AiResultDialogTest, public ::testing::WithParamInterface<std::tuple<CodeCase, bool>>
{
};

// Each code the service refuses with leads to its own state, from the stream and from a single answer.
TEST_P(AiErrorCodeTest, LeadsToItsState)
{
    const auto &[c, stream] = GetParam();
    setMode(QJsonObject{{"mode", "http"}, {"code", c.code}});
    AiResultDialogOptions options;
    options.useStream = stream;
    auto task = open(kMember, kChurn, options);
    ASSERT_TRUE(waitReady());
    pressStart();
    ASSERT_TRUE(waitFor(c.state)) << int(dialog()->state());
    EXPECT_EQ(dialog()->errorCode(), c.code);
    EXPECT_FALSE(dialog()->errorMessage().value_or(QString()).isEmpty());
    EXPECT_EQ(shown(dialog(), "aiProviderSettings") != nullptr, c.settingsButton);
    EXPECT_EQ(startButton() != nullptr, c.state == State::aiError);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, AiErrorCodeTest,
    ::testing::Combine(::testing::Values(CodeCase{"NotEnabled", "AI_NOT_ENABLED", State::aiNotEnabled, false},
                                         CodeCase{"KeyMissing", "AI_KEY_MISSING", State::aiKeyMissing, false},
                                         CodeCase{"ModelUnavailable", "AI_MODEL_UNAVAILABLE", State::aiProviderSorunu, true},
                                         CodeCase{"KeyInvalid", "AI_KEY_INVALID", State::aiProviderSorunu, true},
                                         CodeCase{"Quota", "AI_PROVIDER_QUOTA", State::aiProviderSorunu, false},
                                         CodeCase{"RateLimit", "AI_PROVIDER_RATE_LIMIT", State::aiProviderSorunu, false},
                                         CodeCase{"Credit", "AI_INSUFFICIENT_CREDIT", State::aiInsufficientCredit, false},
                                         CodeCase{"Unknown", "AI_SOMETHING_ELSE", State::aiError, false}),
                       ::testing::Bool()),
    [](const auto &info) {
        return std::get<0>(info.param).name + (std::get<1>(info.param) ? "Streamed" : "Single");
    });

class AiCreditCardTest : public AiResultDialogTest, public ::testing::WithParamInterface<bool>
{
};

// The credit the service reports with the refusal replaces the shown one.
TEST_P(AiCreditCardTest, ShowsTheBalanceFromTheRefusal)
{
    setMode(QJsonObject{{"mode", GetParam() ? "error" : "http"}, {"code", "AI_INSUFFICIENT_CREDIT"}});
    AiResultDialogOptions options;
    options.useStream = GetParam();
    auto task = open(kMember, kChurn, options);
    ASSERT_TRUE(waitReady());
    pressStart();
    ASSERT_TRUE(waitFor(State::aiInsufficientCredit));
    QStringList texts;
    for (QLabel *line : dialog()->findChildren<QLabel *>("aiCardText")) {
        if (line->isVisible())
            texts << line->text();
    }
    EXPECT_EQ(texts, (QStringList{"Mevcut bakiye: 3.00 kredi.", "Bu analiz için krediniz yetmiyor."}));
}

INSTANTIATE_TEST_SUITE_P(Runs, AiCreditCardTest, ::testing::Bool());

TEST_F(AiResultDialogTest, RetryRunsAgainAtOnceWithoutTheNote)
{
    setMode(QJsonObject{{"mode", "notJson"}});
    auto task = open();
    ASSERT_TRUE(waitReady());
    typeInto(shown<STextInput>(dialog(), "aiExtraNote"), QStringLiteral("not"));
    pressStart();
    ASSERT_TRUE(waitFor(State::aiError));
    EXPECT_EQ(labelText(dialog(), "aiErrorMessage"), QStringLiteral("HTTP 500"));
    EXPECT_EQ(dialog()->streamHandle()->body().value("extraUserPrompt"), QJsonValue("not"));

    setMode(QJsonObject{{"mode", "normal"}});
    const qsizetype callsBefore = aiCalls().size();
    pressControl(shown(dialog(), "aiRetry"));
    ASSERT_TRUE(waitFor(State::aiDone));
    EXPECT_EQ(aiCalls().mid(callsBefore), QStringList{"POST run-stream"});
    EXPECT_FALSE(dialog()->streamHandle()->body().contains("extraUserPrompt"));
    // The start button of a finished run goes back to the confirmation, the note kept.
    pressStart();
    ASSERT_TRUE(waitReady());
    EXPECT_EQ(dialog()->noteController()->text(), QStringLiteral("not"));
}

TEST_F(AiResultDialogTest, AnErrorEventThenAResetEndsInTheErrorsState)
{
    setMode(QJsonObject{{"mode", "errorReset"}, {"code", "AI_PROVIDER_RATE_LIMIT"}});
    auto task = open();
    ASSERT_TRUE(waitReady());
    pressStart();
    ASSERT_TRUE(waitFor(State::aiProviderSorunu));
    EXPECT_FALSE(dialog()->streamText().isEmpty());
    QTest::qWait(50);
    EXPECT_EQ(dialog()->state(), State::aiProviderSorunu);
    EXPECT_EQ(shown(dialog(), "aiProviderSettings"), nullptr);
}

TEST_F(AiResultDialogTest, AStoredStreamedResultWaitsInLoadingAndNeverStreams)
{
    setMode(QJsonObject{{"mode", "cached"}});
    auto task = open();
    ASSERT_TRUE(waitReady());
    QList<State> states;
    QStringList loading;
    AiResultDialog *d = dialog();
    QObject::connect(d, &AiResultDialog::rebuilt, d, [&] {
        states << d->state();
        if (d->state() == State::aiLoading)
            loading << labelText(d, "aiLoadingMessage");
    });
    pressStart();
    ASSERT_TRUE(waitFor(State::aiDone));
    EXPECT_FALSE(states.contains(State::aiStreaming));
    EXPECT_TRUE(loading.contains(Lang::txt("ai_sonuc_hazirlaniyor")));
    EXPECT_TRUE(d->cached());
    EXPECT_EQ(labelText(d, "aiInfoLine"), QStringLiteral("önbellekten"));
}

// ---- closing ----

struct AutoCloseCase
{
    std::string name;
    QString mode;
    bool closes;
};

class AiAutoCloseTest : public AiResultDialogTest, public ::testing::WithParamInterface<AutoCloseCase>
{
};

TEST_P(AiAutoCloseTest, ClosesOnlyAfterAFreshResult)
{
    setMode(QJsonObject{{"mode", GetParam().mode}});
    AiResultDialogOptions options;
    options.autoCloseOnDone = true;
    auto task = open(kMember, kChurn, options);
    ASSERT_TRUE(waitReady());
    pressStart();
    ASSERT_TRUE(waitFor(State::aiDone));
    const bool closed = waitUntil([&] { return dialog() == nullptr; }, AiResultDialog::kAutoCloseMs + 300);
    EXPECT_EQ(closed, GetParam().closes);
    if (!closed)
        rejectOpenDialogs();
    const AiDialogResult result = runTask(std::move(task));
    EXPECT_EQ(result.completed, GetParam().closes);
}

INSTANTIATE_TEST_SUITE_P(Runs, AiAutoCloseTest,
                         ::testing::Values(AutoCloseCase{"Fresh", "normal", true}, AutoCloseCase{"Stored", "cached", false}),
                         [](const auto &info) { return info.param.name; });

TEST_F(AiResultDialogTest, AClickBesideTheDialogGivesTheEmptyResultEvenAfterARun)
{
    auto task = open();
    ASSERT_TRUE(waitReady());
    pressStart();
    ASSERT_TRUE(waitFor(State::aiDone));
    auto *overlay = DialogOverlay::of(dialog());
    QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(5, 5));
    const AiDialogResult result = runTask(std::move(task));
    EXPECT_FALSE(result.completed);
    EXPECT_FALSE(result.fromPrecheck);
    EXPECT_FALSE(result.output);
    EXPECT_FALSE(result.callLogId);
}

TEST_F(AiResultDialogTest, ClosingWhileStreamingStopsTheStream)
{
    setMode(QJsonObject{{"mode", "slow"}, {"delayMs", 60}});
    auto task = open();
    ASSERT_TRUE(waitReady());
    pressStart();
    ASSERT_TRUE(waitFor(State::aiStreaming));
    QPointer<AiResultDialog> d = dialog();
    const QString text = d->streamText();
    pressControl(shown(d, "aiDialogClose"));
    // The stream is dropped at once; nothing that still arrives reaches the closed dialog.
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->isClosed());
    EXPECT_EQ(d->streamHandle(), nullptr);
    EXPECT_FALSE(runTask(std::move(task)).completed);
    QTest::qWait(150);
    if (d) {
        EXPECT_EQ(d->state(), State::aiStreaming);
        EXPECT_EQ(d->streamText(), text);
    }
}

// ---- history ----

struct WidthCase
{
    int width;
    bool sidebar;
};

class AiHistoryWidthTest : public AiResultDialogTest, public ::testing::WithParamInterface<WidthCase>
{
};

TEST_P(AiHistoryWidthTest, SidebarFromSevenHundredElseTheHeadersButton)
{
    window.resize(GetParam().width, 800);
    caller->resize(GetParam().width, 800);
    auto task = open();
    ASSERT_TRUE(waitReady());
    ASSERT_TRUE(waitUntil([&] { return dialog()->history().has_value(); }));
    QApplication::processEvents();
    AiResultDialog *d = dialog();
    EXPECT_EQ(shown(d, "aiHistoryPanel") != nullptr, GetParam().sidebar);
    QPushButton *button = shown<QPushButton>(d, "aiHistoryButton");
    EXPECT_EQ(button != nullptr, !GetParam().sidebar);
    if (button) {
        EXPECT_EQ(button->text(), QStringLiteral("Geçmiş (2)"));
    }
    const DialogOverlay::Sizing sizing = DialogOverlay::of(d)->sizing();
    EXPECT_EQ(sizing.max.width(), GetParam().sidebar ? AiResultDialog::kWideWidth : AiResultDialog::kMaxWidth);
    EXPECT_LE(d->width(), sizing.max.width());
    EXPECT_LE(d->height(), AiResultDialog::kMaxHeight);
}

INSTANTIATE_TEST_SUITE_P(Widths, AiHistoryWidthTest, ::testing::Values(WidthCase{699, false}, WidthCase{700, true}),
                         [](const auto &info) { return std::to_string(info.param.width); });

TEST_F(AiResultDialogTest, HistoryIsLeftOutWhenSwitchedOffOrWithoutAMember)
{
    AiResultDialogOptions options;
    options.showHistory = false;
    auto hidden = open(kMember, kChurn, options);
    ASSERT_TRUE(waitReady());
    EXPECT_EQ(shown(dialog(), "aiHistoryPanel"), nullptr);
    EXPECT_EQ(shown(dialog(), "aiHistoryButton"), nullptr);
    rejectOpenDialogs();
    runTask(std::move(hidden));

    auto anonymous = open(QJsonObject{{"branchId", "br_merkez"}});
    ASSERT_TRUE(waitReady());
    EXPECT_FALSE(dialog()->history());
    EXPECT_FALSE(aiCalls().contains("GET calls"));
}

TEST_F(AiResultDialogTest, AnEarlierRunOpensInItsOwnDialogAboveTheSheet)
{
    window.resize(600, 800);
    caller->resize(600, 800);
    auto task = open();
    ASSERT_TRUE(waitReady());
    ASSERT_TRUE(waitUntil([&] { return shown(dialog(), "aiHistoryButton") != nullptr; }));
    pressControl(shown(dialog(), "aiHistoryButton"));
    BottomSheet *sheet = openPanel<BottomSheet>();
    ASSERT_NE(sheet, nullptr);
    const QList<STappable *> entries = sheet->findChildren<STappable *>("aiHistoryEntry");
    ASSERT_EQ(entries.size(), 2);
    // Newest first: the stored answer of 19 April, then the fresh one of 12 April.
    EXPECT_EQ(entries.at(0)->findChild<QLabel *>("aiHistoryDate")->text(), QStringLiteral("2024-04-19"));
    EXPECT_EQ(entries.at(0)->findChild<QLabel *>("aiDecisionChip")->text(), Lang::txt("onbellek_kisa"));
    EXPECT_EQ(entries.at(1)->findChild<QLabel *>("aiDecisionChip")->text(), QStringLiteral("yeni"));
    // The narrative as plain text, cut after three lines.
    auto *summary = dynamic_cast<ClampedText *>(entries.at(0)->findChild<QWidget *>("aiHistoryNarrative"));
    ASSERT_NE(summary, nullptr);
    EXPECT_FALSE(summary->text().contains(QLatin1Char('<')));
    const QStringList lines = summary->shownLines(220);
    EXPECT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines.last().endsWith(QChar(0x2026)));

    entries.at(0)->tap();
    QWidget *detail = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (detail = openPanel<QWidget>("aiHistoryDetail")) != nullptr; }));
    EXPECT_EQ(labelText(detail, "aiHistoryDetailDate"), QStringLiteral("2024-04-19"));
    EXPECT_NE(detail->findChild<AiDefaultOutputRenderer *>(), nullptr);
    pressControl(shown(detail, "aiHistoryDetailClose"));
    ASSERT_TRUE(waitUntil([&] { return openPanel<BottomSheet>() == sheet; }));
    EXPECT_EQ(dialog()->state(), State::awaitingConfirmation);
}

} // namespace

namespace {

// ---- against a service whose answers a test sets ----

class AiFakeServiceTest : public RestTest
{
protected:
    void SetUp() override
    {
        RestTest::SetUp();
        resetApplication();
        RunConfiguration::current().aiBaseUrl = server.baseUrl() + QStringLiteral("/ai/api");
        signIn("tok", "1001");
        Lang::setLanguage(QStringLiteral("tr"));
        window.resize(1000, 800);
        window.show();
        // Every call that no test route takes succeeds with unlimited use.
        server.setFallback([](const RecordedRequest &) {
            return TestResponse::json(QJsonObject{{"success", true}, {"result", QJsonObject{{"unlimited", true}}}});
        });
    }
    void TearDown() override
    {
        rejectOpenDialogs();
        resetApplication();
        RestTest::TearDown();
    }
    // Opens the dialog for the skill "s" and waits for its confirmation data.
    AiResultDialog *openReady(QCoro::Task<AiDialogResult> &task, QJsonObject input = {}, AiResultDialogOptions options = {})
    {
        task = AiResultDialog::show(&window, std::move(input), QStringLiteral("s"), QStringLiteral("T"), std::move(options));
        EXPECT_TRUE(waitUntil([] {
            AiResultDialog *d = openPanel<AiResultDialog>();
            return d && !d->metaLoading() && d->state() != State::precheckLoading;
        }));
        return openPanel<AiResultDialog>();
    }
    TestHttpServer server;
    QWidget window;
};

TEST_F(AiFakeServiceTest, AFormValueReplacesTheInputsKeyAndANoneValueDoesNot)
{
    const QJsonArray fields{QJsonObject{{"key", "userId"}, {"label", "Üye"}, {"type", "text"}, {"defaultValue", "uye_9"}},
                            QJsonObject{{"key", "donem"}, {"label", "Dönem"}, {"type", "number"}}};
    server.route("GET", "/ai/api/1001/ai/skill/s",
                 TestResponse::json(QJsonObject{{"success", true}, {"result", QJsonObject{{"formFields", fields}}}}));
    QCoro::Task<AiDialogResult> task = AiResultDialog::show(nullptr, {}, {}, {});
    AiResultDialog *d = openReady(task, QJsonObject{{"userId", "uye_1"}, {"donem", 3}});
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->state(), State::awaitingConfirmation);
    EXPECT_EQ(d->effectiveInput(), (QJsonObject{{"userId", "uye_9"}, {"donem", 3}}));
    // A skill without a name shows its code.
    EXPECT_EQ(labelText(d, "aiSkillName"), QStringLiteral("s"));
    EXPECT_EQ(shown(d, "aiModelBadge"), nullptr);
}

TEST_F(AiFakeServiceTest, AFailedCreditRequestLeavesTheConfirmationUsable)
{
    server.route("GET", "/ai/api/1001/ai/credit", TestResponse::json(QJsonObject{{"message", "bozuk"}}, 500));
    QCoro::Task<AiDialogResult> task = AiResultDialog::show(nullptr, {}, {}, {});
    AiResultDialog *d = openReady(task);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->state(), State::awaitingConfirmation);
    EXPECT_FALSE(d->credit());
    EXPECT_TRUE(shown<QPushButton>(d, "aiStartButton")->isEnabled());
}

TEST_F(AiFakeServiceTest, TheExtraNoteHoldsAtMostFiveHundredCharactersAndEscapeCloses)
{
    QCoro::Task<AiDialogResult> task = AiResultDialog::show(nullptr, {}, {}, {});
    AiResultDialog *d = openReady(task);
    ASSERT_NE(d, nullptr);
    STextInput *note = shown<STextInput>(d, "aiExtraNote");
    ASSERT_NE(note, nullptr);
    note->textEdit()->setFocus();
    QTest::keyClicks(note->textEdit(), QString(AiResultDialog::kNoteMaxLength + 5, QLatin1Char('a')));
    EXPECT_EQ(d->noteController()->text().size(), AiResultDialog::kNoteMaxLength);
    QTest::keyClick(DialogOverlay::of(d), Qt::Key_Escape);
    EXPECT_FALSE(runTask(std::move(task)).completed);
}

struct CostCase
{
    std::string name;
    double cost;
    QString line;  // empty: no line
};

class AiCostLineTest : public AiFakeServiceTest, public ::testing::WithParamInterface<CostCase>
{
};

TEST_P(AiCostLineTest, ShowsTheCostWithThreeOrFiveDecimals)
{
    const QJsonObject usage{{"costUsd", GetParam().cost}};
    server.route("POST", "/ai/api/1001/ai/run",
                 TestResponse::json(QJsonObject{{"success", true},
                                                {"result", QJsonObject{{"output", QJsonObject{{"a", 1}}}, {"usage", usage}}}}));
    AiResultDialogOptions options;
    options.useStream = false;
    QCoro::Task<AiDialogResult> task = AiResultDialog::show(nullptr, {}, {}, {});
    AiResultDialog *d = openReady(task, {}, options);
    ASSERT_NE(d, nullptr);
    shown<QPushButton>(d, "aiStartButton")->click();
    ASSERT_TRUE(waitUntil([d] { return d->state() == State::aiDone; }));
    EXPECT_EQ(d->buildSecondaryInfoLine().value_or(QString()), GetParam().line);
    EXPECT_EQ(labelText(d, "aiInfoLine"), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Costs, AiCostLineTest,
    ::testing::Values(CostCase{"AboveACent", 0.0123, "Bu analizin maliyeti: 0.012 $"},
                      CostCase{"BelowACent", 0.004, "Bu analizin maliyeti: 0.00400 $"},
                      CostCase{"Nothing", 0, ""}),
    [](const auto &info) { return info.param.name; });

} // namespace

namespace {

// ---- pictures of every state, light and dark ----

class AiDialogPictures : public AiResultDialogTest, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        AiResultDialogTest::SetUp();
        ThemeNotifier *theme = Providers::get<ThemeNotifier>();
        if (theme->isDarkMode() != GetParam())
            theme->toggleTheme();
    }
    void TearDown() override
    {
        ThemeNotifier *theme = Providers::get<ThemeNotifier>();
        if (theme && theme->isDarkMode())
            theme->toggleTheme();
        AiResultDialogTest::TearDown();
    }
    void picture(const QString &state, QWidget *panel = nullptr)
    {
        QApplication::processEvents();
        QWidget *shot = DialogOverlay::of(panel ? panel : dialog());
        ASSERT_NE(shot, nullptr);
        EXPECT_TRUE(saveScreenshot(shot, QStringLiteral("ai-dialog-%1-%2").arg(state, GetParam() ? "dark" : "light")));
    }
    // Opens the dialog, lets it reach the state and takes its picture.
    void runTo(const QString &name, State state, const QJsonObject &switches, bool start = true, int width = 1000)
    {
        window.resize(width, 800);
        caller->resize(width, 800);
        setMode(switches);
        auto task = open();
        ASSERT_TRUE(waitUntil([&] { return dialog() && dialog()->history().has_value(); }));
        if (start) {
            ASSERT_TRUE(waitReady());
            pressStart();
        }
        ASSERT_TRUE(waitFor(state, 8000));
        if (state == State::awaitingConfirmation) {
            ASSERT_TRUE(waitReady());
        }
        if (state == State::aiStreaming) {
            ASSERT_TRUE(waitUntil([&] { return dialog()->streamText().size() > 100; }, 8000));
        }
        picture(name);
        rejectOpenDialogs();
        runTask(std::move(task));
        AiRoutes::resetSwitches();
    }
};

TEST_P(AiDialogPictures, EveryState)
{
    runTo("confirmation", State::awaitingConfirmation, {}, false);
    runTo("streaming", State::aiStreaming, QJsonObject{{"mode", "slow"}, {"delayMs", 150}});
    runTo("done", State::aiDone, {});
    runTo("error", State::aiError, QJsonObject{{"mode", "notJson"}});
    runTo("credit", State::aiInsufficientCredit, QJsonObject{{"mode", "error"}, {"code", "AI_INSUFFICIENT_CREDIT"}});
    runTo("provider", State::aiProviderSorunu, QJsonObject{{"mode", "http"}, {"code", "AI_KEY_INVALID"}});
    runTo("not-enabled", State::aiNotEnabled, QJsonObject{{"mode", "http"}, {"code", "AI_NOT_ENABLED"}});
    runTo("key-missing", State::aiKeyMissing, QJsonObject{{"credit", QJsonObject{{"balance", 0}}}}, false);
    runTo("narrow", State::awaitingConfirmation, {}, false, 680);

    // The progress of a stored streamed result, the stored result of a precheck, the sheet and
    // an earlier run's own dialog.
    AiResultDialogOptions options;
    options.precheck = [] {
        return precheckFrom(R"({"success":true,"result":{"aiData":{"ozet":"Son üç ayda düzenli geliyor; paketi yenilemeye yakın.","riskSkoru":24,"durum":"iyi"},"aiDataAt":"2024-05-01T10:20:00.000Z"}})");
    };
    auto stored = open(kMember, kChurn, options);
    ASSERT_TRUE(waitFor(State::precheckResult));
    picture("precheck");
    rejectOpenDialogs();
    runTask(std::move(stored));

    window.resize(680, 800);
    caller->resize(680, 800);
    auto sheet = open();
    ASSERT_TRUE(waitReady());
    ASSERT_TRUE(waitUntil([&] { return shown(dialog(), "aiHistoryButton") != nullptr; }));
    pressControl(shown(dialog(), "aiHistoryButton"));
    ASSERT_NE(openPanel<BottomSheet>(), nullptr);
    picture("history-sheet", openPanel<BottomSheet>());
    openPanel<BottomSheet>()->findChild<STappable *>("aiHistoryEntry")->tap();
    QWidget *detail = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (detail = openPanel<QWidget>("aiHistoryDetail")) != nullptr; }));
    picture("history-detail", detail);
    rejectOpenDialogs();
    runTask(std::move(sheet));
}

INSTANTIATE_TEST_SUITE_P(Themes, AiDialogPictures, ::testing::Values(false, true),
                         [](const auto &info) { return std::string(info.param ? "Dark" : "Light"); });

} // namespace
