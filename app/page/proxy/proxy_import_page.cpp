// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "proxy_import_page.h"

#include "api/proxy_api.h"
#include "generated/l10n.h"
#include "kit/pick/picker_fields.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "proxy_form_bar.h"
#include "proxy_import.h"
#include "proxy_import_state.h"
#include "util/log/logger.h"
#include "util/store/settings.h"

#include <generated/l10n.h>

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

ProxyImportCommonPage::ProxyImportCommonPage(QWidget *parent)
    : QWidget(parent)
    , m_state(new ProxyImportState(this))
{
    setObjectName(QStringLiteral("ProxyImportCommonPage"));
    auto *column = BoxLayout::column(this, {16, 12, 16, 12}, 12);

    QPushButton *save = addProxyFormBar(this, column, &S::importCommon, Icons::Fa::FloppyDisk, &S::save, [this] {
        if (!m_state->running())
            Q_EMIT closed();
    });
    connect(save, &QPushButton::clicked, this, [this] { import(); });

    // The group the imported proxies join; the field reads the same in every language.
    m_groupRow = new QHBoxLayout;
    m_groupRow->addStretch();
    column->addLayout(m_groupRow);
    setGroup(std::nullopt);

    m_paste = new QPlainTextEdit(this);
    m_paste->setObjectName(QStringLiteral("paste"));
    Tr::placeholder(m_paste, &S::pasteCommonConfig);
    QPalette white = m_paste->palette();
    white.setColor(QPalette::Base, Theme::Surface);
    m_paste->setPalette(white);
    column->addWidget(m_paste, 1);

    m_report = new QLabel(this);
    m_report->setObjectName(QStringLiteral("report"));
    m_report->setTextFormat(Qt::PlainText); // proxy names and the server's messages
    m_report->setWordWrap(true);
    m_report->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette danger = m_report->palette();
    danger.setColor(QPalette::WindowText, Theme::Danger);
    m_report->setPalette(danger);
    m_report->hide();
    column->addWidget(m_report);
}

const std::optional<ProxyGroupModel> &ProxyImportCommonPage::group() const
{
    return m_state->group();
}

void ProxyImportCommonPage::setGroup(const std::optional<ProxyGroupModel> &group)
{
    m_state->setGroup(group);
    const QString label = QString::fromUtf8("分组");
    const QString hint = QString::fromUtf8("选择分组");
    auto *field = PickerFields::proxyGroup(
        group, hint, label, Settings::userId(),
        [this](const std::optional<ProxyGroupModel> &chosen) { m_state->setGroup(chosen); }, this);
    field->setObjectName(QStringLiteral("group"));
    if (m_groupField) {
        m_groupRow->replaceWidget(m_groupField, field);
        delete m_groupField;
    } else {
        m_groupRow->insertWidget(0, field);
    }
    m_groupField = field;
}

QCoro::Task<> ProxyImportCommonPage::import()
{
    if (m_state->running())
        co_return;
    const QString text = m_paste->toPlainText();
    if (text.isEmpty()) {
        Tools::showFailToast(S::pifm(), {.context = this});
        co_return;
    }
    // The page may be gone when the text is read.
    const std::weak_ptr<int> alive = m_alive;
    const std::optional<ProxyImport::Result> parsed = co_await m_state->read(text);
    if (alive.expired() || !parsed)
        co_return;
    // What was left out is said in the interface language.
    if (parsed->bound != YamlTree::Bound::None) {
        const YamlTree::Bound bound = parsed->bound;
        Tools::showFailToast(ProxyImportState::boundText(bound), {.context = this});
        Tr::text(m_report, [bound] { return ProxyImportState::boundText(bound); });
        m_report->show();
        co_return;
    }
    if (!parsed->error.isEmpty()) {
        Tools::showFailToast(S::formatErr(), {.context = this});
        Tr::text(m_report, &S::b3);
        m_report->show();
        co_return;
    }
    ProxyImportState::logLeftOut(*parsed);
    QPointer<QWidget> where = this;
    Tools::showLoading({.context = where, .sec = 24 * 3600});
    const ProxyImportState::Added added = co_await m_state->add(parsed->proxies);
    Tools::dismissLoading();
    if (alive.expired())
        co_return;
    // The lines of what was left out are said again in a new language; the back-end's messages
    // stay as they came.
    const QStringList problems = ProxyImportState::leftOut(*parsed);
    const QStringList refused = added.refused;
    Tr::text(m_report, [parsed = *parsed, refused] {
        return ProxyImportState::bounded(ProxyImportState::leftOut(parsed) + refused).join(QLatin1Char('\n'));
    });
    m_report->setVisible(!problems.isEmpty() || !refused.isEmpty());
    Tools::showOkToast(S::succAddProxy(added.added), {.context = where});
    if (added.added == 0 || added.failed > 0 || !parsed->problems.isEmpty())
        co_return; // stays open, with what was left out in view
    co_await QCoro::sleepFor(m_closeDelay);
    if (!alive.expired())
        Q_EMIT closed();
}
