#pragma once

#include "core/theme/icons.h"

#include "core/api/rest_result.h"

#include <QCoroTask>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <optional>

struct BoxDecoration;
class QFrame;

// ---- Dialog styles, passed by pages of many modules ----

// The header colour and default title icon of a dialog.
enum class DialogMode { standard, danger, warning, success, info };

// The look of a dialog's header and footer: filled, a frame in the mode colour, a rule along the
// inner edge, raised on the surface colour, or a gradient.
enum class DialogHeaderStyle { filled, minimal, underline, raised, gradient };

// Rebuilds the body (and footer) of an open dialog.
using DialogSetState = std::function<void()>;
// Builds a dialog's body or footer: the dialog's own widget as context, and its state setter.
using DialogBuilder = std::function<QWidget *(QWidget *dialogContext, DialogSetState setState)>;

struct DialogOptions
{
    std::optional<QString> title;     // header title; also looked up as a help code
    std::optional<QString> subTitle;
    Icon titleIcon;                    // none takes the mode's icon
    DialogMode mode = DialogMode::standard;
    DialogHeaderStyle headerStyle = DialogHeaderStyle::filled;
    DialogHeaderStyle footerStyle = DialogHeaderStyle::filled;
    std::optional<QSize> constraints;  // largest size of the fixed frame; nothing is 800 x 700
    DialogBuilder onBottomWidget;      // the footer; no footer without it
    std::function<QCoro::Task<>()> onInit;  // runs once before the body first shows
    bool scrollable = true;
    bool autoSize = false;             // sized by the content; constraints are then not applied
    bool barrierDismissible = true;    // a click outside or Escape closes it; off: only the close button
};

// A loader dialog's options. `errorContent` is accepted for callers but the standard error view
// (message, "Kapat", "Tekrar Dene") is always shown. With `autoCloseOnSuccess` false the success
// view stays until the dialog is dismissed otherwise.
struct LoaderDialogOptions
{
    std::function<QCoro::Task<RestResult>()> onExec;
    std::function<QCoro::Task<RestResult>(QWidget *dialogContext)> onExecWithContext;  // wins over onExec
    // Both are skipped once the caller's context is gone.
    std::function<void(const RestResult &)> onSuccess;
    std::function<void(const std::optional<QString> &)> onError;
    std::optional<QString> title;
    std::function<QWidget *(QWidget *context, const RestResult &)> successContent;
    std::function<QWidget *(QWidget *context, const QString &)> errorContent;
    bool autoCloseOnSuccess = true;
    int autoCloseDurationMs = 800;
    bool barrierDismissible = false;
};

// ---- Page opening ----

struct ExternalPageOptions
{
    std::optional<QString> title;
    std::optional<bool> noAppBar;
    std::optional<QString> profilUserId;  // the header follows this member's current name
    std::optional<bool> onBottomTitle;    // on small windows a title strip under the page
};

// The part of every page that opens other pages and dialogs and tests rights. A page class
// mixes it in (it is not a QObject) and hands it its own widget.
//
// The opening operations are coroutines that take the caller as a guarded pointer: a caller
// that goes away while a page or dialog is open is simply not resumed into. They complete with
// the value the opened page or dialog was closed with, or an empty value.
class Manager
{
public:
    explicit Manager(QWidget *host = nullptr);
    virtual ~Manager();

    QWidget *managerHost() const { return m_host; }

    // Full-screen page with the standard header strip (unless noAppBar is true). Takes the page.
    static QCoro::Task<QVariant> openExtrenalPage(QWidget *page, QPointer<QWidget> context,
                                                  ExternalPageOptions options = {});
    // A member's profile, full-screen with the header strip.
    static QCoro::Task<QVariant> openProfilePage(QPointer<QWidget> context, QString memberId,
                                                 std::optional<QString> title = std::nullopt);
    // The page a module registered under the name; nothing when unknown or hidden.
    static QCoro::Task<QVariant> openNamedPage(QPointer<QWidget> context, QString routeName,
                                               std::optional<QString> title = std::nullopt,
                                               std::optional<bool> noAppBar = std::nullopt);
    // A small dialog with a title and close button around the content (scrollable); a click
    // outside or Escape dismisses it. Completes with the value given to closeDialog, else nothing.
    static QCoro::Task<QVariant> openPopupPage(QWidget *content, QPointer<QWidget> context, QString title);

    // Dialogs are laid over the caller's window and awaited without blocking. A caller that goes
    // away dismisses its open dialog.
    //
    // The standard dialog frame; completes with the value the dialog was closed with, nothing
    // after the close button, a click outside or Escape. The body and footer builders get the
    // dialog's frame as their context: they close the dialog with a value through closeDialog.
    static QCoro::Task<QVariant> openDialog(DialogBuilder builder, QPointer<QWidget> context,
                                            DialogOptions options = {});
    // Runs one job behind a small modal dialog: true after success and the automatic close,
    // false when the user closes the error view, nothing when dismissed otherwise.
    static QCoro::Task<std::optional<bool>> loaderDialog(QPointer<QWidget> context, LoaderDialogOptions options);
    // A loader dialog whose success view the caller builds from the result; shown for half a
    // second, and a click outside dismisses it.
    static QCoro::Task<std::optional<bool>> openDialogLoader(
        std::function<QWidget *(QWidget *context, const RestResult &result, std::function<void()> unused)> builder,
        QPointer<QWidget> context,
        std::function<QCoro::Task<RestResult>(QWidget *context, QVariant unused)> load);
    // Closes the open dialog that `insideDialog` lies in with the value (an invalid value is
    // nothing); answers false when it lies in none or that dialog is already closed.
    static bool closeDialog(QWidget *insideDialog, QVariant value = {});

    // The page-level right test: managers and administrators pass, others only with one of the
    // exact keys true in their authorities. A failing test remembers the keys.
    bool yetkili(const QStringList &keys);
    // The keys of the last failing yetkili, or nothing.
    const std::optional<QStringList> &requiredRights() const { return m_requiredRights; }
    // The view shown to a user without the rights; it lists the remembered keys.
    QWidget *yetkisizIslemWidget(QWidget *context) const;
    // The not-permitted view when the flag is set, else the body in a vertical scroll area.
    QWidget *getPage(QWidget *context, QWidget *body, bool notPermitted) const;
    // A plain header as high as the shared header height whose buttons close the context's page
    // with the result.
    static QWidget *getAppBar(QWidget *context, QVariant result, QString title);
    static QString toMoney(std::optional<double> amount);

private:
    QPointer<QWidget> m_host;
    std::optional<QStringList> m_requiredRights;
};

// The active template's say over the header strip of full-screen pages: its answer, or the
// strip (decoration) itself when there is no template or it answers nothing.
QWidget *temaDisSayfaSeridi(QWidget *strip);
BoxDecoration temaDisSayfaDekoru(const BoxDecoration &decoration);
