#pragma once

#include <QList>
#include <QWidget>

class QScrollArea;
class QVBoxLayout;

// A developer page showing every design-system control in its usual states, one titled section
// per family, so that a template, dark mode or a right-to-left language can be checked at a
// glance. Nothing on it reaches the network and its controls only report to nobody.
class ControlsGalleryPage : public QWidget
{
    Q_OBJECT
public:
    explicit ControlsGalleryPage(QWidget *parent = nullptr);

    static constexpr const char *kSectionName = "gallerySection";

    QScrollArea *scrollArea() const { return m_scroll; }
    // The sections in the order shown.
    QList<QWidget *> sections() const { return m_sections; }

    // Wide enough for a row of buttons, tall enough for every section without scrolling.
    QSize sizeHint() const override;

private:
    void addSection(const QString &titleKey, QWidget *body);

    QWidget *textInputs();
    QWidget *buttons();
    QWidget *checkBoxes();
    QWidget *dateInputs();
    QWidget *dropDowns();
    QWidget *alerts();
    QWidget *toast();
    QWidget *containers();
    QWidget *avatars();
    QWidget *layoutBricks();
    QWidget *formFields();
    QWidget *phoneAndSearch();
    QWidget *branchAndNavigation();
    QWidget *workingHours();
    QWidget *summaryAndColour();
    QWidget *displays();

    QScrollArea *m_scroll = nullptr;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_column = nullptr;
    QList<QWidget *> m_sections;
};
