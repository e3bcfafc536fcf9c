#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

// A region of the panel that the help assistant explains by one help code. While the region is
// shown its code is on the process-wide stack of active help codes.
class YardimKapsam : public QWidget
{
    Q_OBJECT
public:
    YardimKapsam(const QString &code, QWidget *child, QWidget *parent = nullptr);
    ~YardimKapsam() override;

    QString code() const { return m_code; }
    QWidget *child() const { return m_child; }
    // Replaces the code; a shown region replaces its entry on the stack.
    void setCode(const QString &code);

    // The code on top of the stack of active help codes, or nothing when it is empty.
    static std::optional<QString> aktifKod();
    // Pushes a non-empty code; an empty one is ignored.
    static void yiginaEkle(const QString &code);
    // Removes one occurrence of a non-empty code; an empty one is ignored.
    static void yigindanCikar(const QString &code);
    static QStringList stack();
    static void resetStack();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_code;
    QWidget *m_child;
    bool m_onStack = false;
};
