#include "module/branch/controls/branch_app_bar_selector.h"

#include "core/controls/s_layout.h"
#include "core/controls/s_parse_drop_down.h"
#include "core/lang/lang.h"
#include "core/module/providers.h"
#include "core/notifier/branch_notifier.h"
#include "core/theme/qt_theme.h"

#include <QLabel>
#include <QVBoxLayout>

BranchAppBarSelector::BranchAppBarSelector(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("branchSelector"));
    bareColumn(this);
    if (auto *holder = Providers::get<BranchNotifier>())
        connect(holder, &BranchNotifier::changed, this, &BranchAppBarSelector::rebuild);
    rebuild();
}

void BranchAppBarSelector::rebuild()
{
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    m_dropDown = nullptr;
    const QList<ParseObject> branches = BranchNotifier::currentList();
    if (branches.isEmpty()) {
        setFixedSize(0, 0);
        return;
    }
    setFixedWidth(kWidth);
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    auto *content = new QWidget(this);
    auto *column = bareColumn(content);
    auto *caption = new QLabel(Lang::txt(QStringLiteral("tesis")), content);
    caption->setObjectName(QStringLiteral("branchSelectorCaption"));
    QtTheme::setTextRole(caption, QtTheme::kOnAppBar);
    caption->setStyleSheet(QStringLiteral("font-size: 11px;"));
    column->addWidget(caption);
    SParseDropDownOptions options;
    options.hepsiEkle = branches.size() >= 2;
    options.selectedItem = BranchNotifier::current();
    options.useBorder = false;
    options.useSearch = true;
    m_dropDown = new SParseDropDown(branches, QStringLiteral("branchName"), [](std::optional<ParseObject> chosen) {
        if (auto *holder = Providers::get<BranchNotifier>())
            holder->setTesis(std::move(chosen));
    }, options, content);
    m_dropDown->setObjectName(QStringLiteral("branchSelectorDropDown"));
    column->addWidget(m_dropDown);
    m_content = content;
    layout()->addWidget(content);
    content->show();
}
