#pragma once

#include "core/api/auto_task_api.h"
#include "core/controls/message_dialog.h"
#include "core/controls/otomatik_gorev/otomatik_gorev_karti.h"
#include "core/lang/lang.h"
#include "core/module/app_module_models.h"
#include "core/template.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QVBoxLayout>
#include <QWidget>

// The automatic-jobs page of the administration console as its owner wires it, for the tests of
// the cards: it loads the tasks, keeps one record per code and the codes with a pending action,
// and hands each module section the page's operations. It draws the sections anew after every
// change, as the page does.
class OtomatikIslemlerTestHost : public QWidget
{
public:
    explicit OtomatikIslemlerTestHost(QList<OtomatikGorevSayfasiModel> sections)
        : m_sections(std::move(sections))
    {
        m_column = new QVBoxLayout(this);
        m_column->setContentsMargins(0, 0, 0, 0);
    }

    // Loads every task and draws the sections.
    QCoro::Task<> reload()
    {
        QPointer<OtomatikIslemlerTestHost> self(this);
        const AutoTaskApi api;
        const RestResult result = co_await api.otomatikGorevler();
        if (!self)
            co_return;
        self->m_pending.clear();
        if (result.success) {
            self->m_records.clear();
            for (const QJsonValue &entry : result.results) {
                const OtomatikGorevDurum durum = OtomatikGorevDurum::fromJson(entry.toObject());
                if (!durum.code.isEmpty())
                    self->m_records.insert(durum.code, durum);
            }
        }
        ++self->m_loads;
        self->redraw();
    }

    OtomatikGorevKontrol kontrol()
    {
        QPointer<OtomatikIslemlerTestHost> self(this);
        OtomatikGorevKontrol k;
        k.getDurum = [self](const QString &code) {
            return self ? self->m_records.value(code) : OtomatikGorevDurum();
        };
        k.isLoading = [self](const QString &code) { return self && self->m_pending.contains(code); };
        k.setGorev = [self](const QString &code, bool enabled, std::optional<QJsonObject> params) {
            if (self && !code.isEmpty())
                QCoro::connect(setGorev(self, code, enabled, params), self.data(), [] {});
        };
        k.runGorev = [self](const QString &code) {
            if (self && !code.isEmpty() && !self->m_pending.contains(code))
                QCoro::connect(runGorev(self, code), self.data(), [] {});
        };
        k.gecmis = [](const QString &code) { return gecmis(code); };
        return k;
    }

    int loads() const { return m_loads; }
    bool pending(const QString &code) const { return m_pending.contains(code); }
    OtomatikGorevKarti *card(const QString &title) const
    {
        for (OtomatikGorevKarti *card : findChildren<OtomatikGorevKarti *>()) {
            if (card->isVisible() && card->params().baslik == title)
                return card;
        }
        return nullptr;
    }

private:
    void redraw()
    {
        if (m_body) {
            m_body->hide();
            m_body->deleteLater();
        }
        m_body = new QWidget(this);
        auto *column = new QVBoxLayout(m_body);
        for (const OtomatikGorevSayfasiModel &section : m_sections)
            column->addWidget(section.builder(this, kontrol()));
        m_column->addWidget(m_body);
        m_body->show();
    }

    static QCoro::Task<> setGorev(QPointer<OtomatikIslemlerTestHost> self, QString code, bool enabled,
                                  std::optional<QJsonObject> params)
    {
        self->m_pending.insert(code);
        OtomatikGorevDurum &durum = self->m_records[code];
        durum.enabled = enabled;
        if (params)
            durum.params = *params;
        self->redraw();
        const AutoTaskApi api;
        const RestResult result = co_await api.otomatikGorevToggle(code, enabled, params);
        if (!self)
            co_return;
        if (!result.success)
            MessageDialog::show(result.hasError() ? result.errorText() : Lang::txt(QStringLiteral("islem_basarisiz")), self);
        co_await self->reload();
    }

    static QCoro::Task<> runGorev(QPointer<OtomatikIslemlerTestHost> self, QString code)
    {
        self->m_pending.insert(code);
        self->redraw();
        const AutoTaskApi api;
        const RestResult result = co_await api.otomatikGorevCalistir(code);
        if (!self)
            co_return;
        if (result.success) {
            Template::showToastAlert(self, QStringLiteral("gorev_baslatildi"), QStringLiteral("success"));
            co_await self->reload();
        } else {
            self->m_pending.remove(code);
            MessageDialog::show(result.hasError() ? result.errorText() : Lang::txt(QStringLiteral("islem_basarisiz")), self);
            self->redraw();
        }
    }

    static QCoro::Task<QList<QJsonObject>> gecmis(QString code)
    {
        const AutoTaskApi api;
        const RestResult result = co_await api.otomatikGorevGecmis(code);
        QList<QJsonObject> runs;
        if (!result.success)
            co_return runs;
        for (const QJsonValue &run : result.results) {
            if (run.isObject())
                runs << run.toObject();
        }
        co_return runs;
    }

    QList<OtomatikGorevSayfasiModel> m_sections;
    QHash<QString, OtomatikGorevDurum> m_records;
    QSet<QString> m_pending;
    QVBoxLayout *m_column = nullptr;
    QPointer<QWidget> m_body;
    int m_loads = 0;
};
