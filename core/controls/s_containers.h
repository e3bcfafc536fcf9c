#pragma once

#include "core/controls/s_box.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <optional>

class QLabel;

// A column of controls; light theme: the secondary container colour, radius 5; dark: bare.
class SContentSecondaryContainer : public SBox
{
    Q_OBJECT
public:
    explicit SContentSecondaryContainer(const QList<QWidget *> &children, QWidget *parent = nullptr);
    BoxDecoration decoration() const override;
};

struct SPrimaryContainerOptions
{
    std::optional<int> width;
    std::optional<QColor> borderColor;  // default: the scheme's primary colour
    QMargins padding{10, 10, 10, 10};
    QMargins margin{10, 10, 10, 10};
};

// A framed section with a wide border on its start edge.
class SPrimaryContainer : public SBox
{
    Q_OBJECT
public:
    explicit SPrimaryContainer(QWidget *child, SPrimaryContainerOptions options = {}, QWidget *parent = nullptr);
    BoxDecoration decoration() const override;
    QColor borderColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    // Extra decoration under the frame (the secondary form's raised surface).
    virtual std::optional<BoxDecoration> surface() const { return std::nullopt; }

    SPrimaryContainerOptions m_options;
};

// The framed section in the secondary colour on a raised surface.
class SSecondaryContainer : public SPrimaryContainer
{
    Q_OBJECT
public:
    explicit SSecondaryContainer(QWidget *child, QWidget *parent = nullptr);

protected:
    std::optional<BoxDecoration> surface() const override;
};

struct SInputContainerOptions
{
    QString title;
    QString subtitle;
    std::optional<int> width;
};

// A raised card around one input with a title ("Title:") and a subtitle.
class SInputContainer : public SBox
{
    Q_OBJECT
public:
    explicit SInputContainer(QWidget *child, SInputContainerOptions options = {}, QWidget *parent = nullptr);
    BoxDecoration decoration() const override;
    QLabel *titleLabel() const { return m_title; }
    QLabel *subtitleLabel() const { return m_subtitle; }

private:
    QLabel *m_title = nullptr;
    QLabel *m_subtitle = nullptr;
};

class SInputPrimaryContainer : public SInputContainer
{
    Q_OBJECT
public:
    explicit SInputPrimaryContainer(QWidget *child, const QString &title = {}, QWidget *parent = nullptr);
};

// A profile card: the content card's own look in the primary container colour, no template.
class SProfileContainer : public SBox
{
    Q_OBJECT
public:
    explicit SProfileContainer(QWidget *child, QMargins padding = {15, 15, 15, 15},
                               std::optional<BoxDecoration> decoration = std::nullopt, QWidget *parent = nullptr);
    BoxDecoration decoration() const override;

private:
    std::optional<BoxDecoration> m_decoration;
};

// A rounded row of an item list.
class SItemContainer : public SBox
{
    Q_OBJECT
public:
    explicit SItemContainer(QWidget *row, QWidget *parent = nullptr);
    BoxDecoration decoration() const override;
};

// The foot of a dialog: the buttons on the primary colour, rounded at the bottom only.
class SDialogFooter : public SBox
{
    Q_OBJECT
public:
    explicit SDialogFooter(QWidget *row, QWidget *parent = nullptr);
    BoxDecoration decoration() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A tab frame: a leading control beside (wide window) or above (narrow window) the content.
class SPrimaryTabContainer : public SBox
{
    Q_OBJECT
public:
    explicit SPrimaryTabContainer(QWidget *leading, QWidget *child, QWidget *parent = nullptr);
    BoxDecoration decoration() const override;

    // The narrow form: the window is narrower than 768.
    static bool narrowLayout(const QWidget *context);
    bool isColumnForm() const { return m_column; }
    QWidget *leadingPart() const { return m_leadingPart; }
    QWidget *childPart() const { return m_childPart; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void arrange();

    QWidget *m_leadingPart = nullptr;
    QWidget *m_childPart = nullptr;
    class QBoxLayout *m_inner = nullptr;
    bool m_column = false;
    QPointer<QWidget> m_window;
};
