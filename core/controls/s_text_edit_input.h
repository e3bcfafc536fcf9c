#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class SButton;

// A captioned one-line field with an update button, for one settings value that is saved only
// on the button: the button reports the text typed so far, or the initial text.
class STextEditInput : public QWidget
{
    Q_OBJECT
public:
    STextEditInput(const QString &initialText, const QString &title, std::function<void(const QString &)> onUpdate,
                   QWidget *parent = nullptr);

    QString currentText() const { return m_current; }
    SButton *updateButton() const { return m_button; }

private:
    QString m_current;
    SButton *m_button = nullptr;
};
