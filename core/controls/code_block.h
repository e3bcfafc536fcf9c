#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class SIconButton;

// A piece of code or a technical payload in a dark monospaced box with a copy button.
class CodeBlock : public QWidget
{
    Q_OBJECT
public:
    explicit CodeBlock(const QString &code, QWidget *parent = nullptr);

    static constexpr int kMinHeight = 60;
    static inline const QColor kBackground = QColor(0x21, 0x21, 0x21);

    QString code() const { return m_code; }
    QLabel *text() const { return m_text; }
    SIconButton *copyButton() const { return m_copy; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_code;
    QLabel *m_text = nullptr;
    SIconButton *m_copy = nullptr;
};
