#pragma once

#include "core/model/json_node.h"

#include <QColor>
#include <QJsonObject>
#include <QStringList>
#include <QWidget>

// The default view of a structured AI result, key by key in the map's written order: the
// longest text (from 80 UTF-16 units) first as the lead, then scores, status badges, plain
// values, lists and nested maps. It does not scroll by itself.
class AiDefaultOutputRenderer : public QWidget
{
    Q_OBJECT
public:
    // The map as the service wrote it (key order and number literals kept).
    explicit AiDefaultOutputRenderer(JsonNode output, QWidget *parent = nullptr);
    // A decoded map: its keys in the decoded map's order.
    explicit AiDefaultOutputRenderer(const QJsonObject &output, QWidget *parent = nullptr);

    static constexpr int kLeadMinLength = 80;
    static constexpr int kLabelWidth = 130;

    // "riskSkoru" gives "Risk Skoru": a blank before every ASCII capital, trimmed, the first
    // character made a capital.
    static QString humanLabel(const QString &key);
    // The colour of a status word.
    static QColor badgeColor(const QString &text);
    // The colour of a score from 0 to 100, by its unrounded value.
    static QColor scoreColor(double value);

    static inline const QColor kScoreHigh = QColor(0x4C, 0xAF, 0x50);
    static inline const QColor kScoreMiddle = QColor(0xFF, 0xA0, 0x00);
    static inline const QColor kScoreLow = QColor(0xFF, 0x52, 0x52);
    static inline const QColor kPositive = QColor(0x38, 0x8E, 0x3C);
    static inline const QColor kWarning = QColor(0xFF, 0x8F, 0x00);
    static inline const QColor kNegative = QColor(0xD5, 0x00, 0x00);
    static inline const QColor kNeutral = QColor(0x45, 0x5A, 0x64);

private:
    void build();
    QWidget *renderField(const QString &key, const JsonNode &value);
    QWidget *scoreRow(const QString &label, double value);
    QWidget *badgeRow(const QString &label, const QString &text);
    QWidget *kvRow(const QString &label, const QString &text);
    QWidget *listSection(const QString &label, const QStringList &items);

    JsonNode m_output;
};
