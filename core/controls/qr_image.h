#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

// The QR code of a text (the payment code of the shop's QR sale), drawn square in dark modules
// on white with a quiet zone of four modules. An empty text draws no code.
class QrImage : public QWidget
{
    Q_OBJECT
public:
    explicit QrImage(QString data, QWidget *parent = nullptr);

    static constexpr int kSize = 200;
    static constexpr int kQuietZone = 4;

    QString data() const { return m_data; }
    // The code's modules, one pixel each, quiet zone included; a null image for no code.
    static QImage modules(const QString &data);

    QSize sizeHint() const override { return {kSize, kSize}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_data;
};
