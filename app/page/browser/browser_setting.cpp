// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_setting.h"

#include "api/label_api.h"
#include "api/proxy_api.h"
#include "browser_labels.h"
#include "browser_option_widgets.h"
#include "generated/l10n.h"
#include "kit/pick/picker_fields.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "model/platform_code.h"
#include "secret_field.h"
#include "service/launcher/browser_device_sync.h"
#include "service/launcher/browser_targets.h"
#include "util/store/settings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QCoro::Task<> loadProxies(QPointer<BrowserSetting> page)
{
    if (!page)
        co_return;
    co_await page->state().loadProxies();
    if (page)
        page->showPickerFields();
}

// The labels again, so the label's name shows.
QCoro::Task<> loadLabels(QPointer<BrowserSetting> page)
{
    if (!page)
        co_return;
    co_await BrowserSettingState::loadLabels();
    if (page)
        page->showPickerFields();
}

} // namespace

BrowserSetting::BrowserSetting(qint64 deviceId, QWidget *parent)
    : QWidget(parent)
    , m_state(deviceId)
{
    m_state.initState();
    auto *outer = BoxLayout::column(this, {24, 12, 24, 12});
    auto *bar = new QHBoxLayout;
    title = new QLabel(this);
    title->setObjectName(QStringLiteral("PageTitle"));
    title->setTextFormat(Qt::PlainText); // the profile's name as it was written
    bar->addWidget(title, 1);
    auto *cookieChange = BrowserOptionWidgets::cookieChangeLink(this);
    saveButton = new QPushButton(this);
    Tr::text(saveButton, &S::save);
    saveButton->setObjectName(QStringLiteral("Primary"));
    connect(saveButton, &QPushButton::clicked, this, [this] { save(); });
    bar->addWidget(cookieChange);
    bar->addWidget(saveButton);
    outer->addLayout(bar);

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *body = new QWidget(scroll);
    auto *center = new QHBoxLayout(body);
    auto *column = new QWidget(body);
    column->setFixedWidth(350);
    auto *form = new QFormLayout(column);
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    center->addStretch(1);
    center->addWidget(column);
    center->addStretch(1);
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);

    const auto changed = [this] {
        readControls();
        rebuild();
    };
    name = new QLineEdit(column);
    form->addRow(BrowserOptionWidgets::caption(column, &S::name), name);
    target = BrowserOptionWidgets::targetButton(column, &BrowserExt::allTarget, [this](qint64 code) {
        readControls();
        m_state.target = code;
        rebuild();
    });
    form->addRow(BrowserOptionWidgets::caption(column, &S::target), target);
    website = new QLineEdit(column);
    webSign = website->addAction(Icons::faIcon(Icons::Fa::Link, 14, Theme::Icon), QLineEdit::TrailingPosition);
    form->addRow(BrowserOptionWidgets::caption(column, &S::website), website);
    m_fields = form;
    showPickerFields();
    timezone = new QComboBox(column);
    form->addRow(BrowserOptionWidgets::caption(column, &S::timezone), BrowserOptionWidgets::timezoneRow(column, timezone));
    const BrowserOptionWidgets::LangRow langRow = BrowserOptionWidgets::langRow(column, [this](QString mode) {
        readControls();
        m_state.chooseLangMode(mode);
        rebuild();
    });
    lang = langRow.lang;
    langMode = langRow.mode;
    form->addRow(BrowserOptionWidgets::caption(column, &S::deflang), langRow.row);
    const BrowserOptionWidgets::LaunchSwitches switches = BrowserOptionWidgets::launchSwitches(column);
    blockSource = switches.blockSource;
    window = switches.window;
    fixView = switches.fixView;
    for (QWidget *row : switches.rows)
        form->addRow(row);
    for (QCheckBox *box : {blockSource, window, fixView})
        connect(box, &QCheckBox::clicked, this, changed);
    login = new SecretField(1, column);
    form->addRow(QStringLiteral("2FA"), login);
    cookie = new SecretField(5, column);
    form->addRow(QStringLiteral("Cookie"), cookie);
    rebuild();
    QTimer::singleShot(300, this, [this] {
        loadProxies(this);
        loadLabels(this);
    });
}

void BrowserSetting::readControls()
{
    m_state.name = name->text().remove(QLatin1Char('\n'));
    m_state.home = website->text();
    m_state.lang = lang->text();
    m_state.timezone = BrowserOptionWidgets::chosenTimezone(timezone);
    BrowserOptionWidgets::readLaunchChecks(m_state, blockSource, window, fixView);
    m_state.login = login->text();
    m_state.cookie = cookie->text();
}

void BrowserSetting::rebuild()
{
    m_state.fillStartPage();
    title->setText(m_state.profile ? m_state.profile->name : QString());
    name->setText(m_state.name);
    website->setText(m_state.home);
    webSign->setVisible(m_state.target != PlatformCode::Facebook);
    lang->setText(m_state.lang);
    BrowserOptionWidgets::showTimezone(timezone, m_state.timezone);
    BrowserOptionWidgets::showLaunchChecks(m_state, blockSource, window, fixView);
    login->setText(m_state.login);
    cookie->setText(m_state.cookie);
    BrowserOptionWidgets::showTarget(target, m_state.target);
    BrowserOptionWidgets::showLangMode(langMode, lang, m_state.langsel);
}

void BrowserSetting::showPickerFields()
{
    QWidget *column = m_fields->parentWidget();
    const qint64 owner = Settings::userId();
    auto place = [this](PickerField *&slot, PickerField *fresh) {
        if (slot) {
            m_fields->replaceWidget(slot, fresh);
            delete slot;
        } else {
            m_fields->addRow(fresh);
        }
        slot = fresh;
    };
    place(proxy, PickerFields::proxy(
                     m_state.proxy, S::allowEmpty(), S::targetProxy(), owner,
                     [this](const std::optional<ProxyModel> &chosen) {
                         readControls();
                         m_state.chooseProxy(chosen);
                         rebuild();
                     },
                     column));
    place(preProxy, PickerFields::proxies(
                        m_state.preProxies, S::allowEmpty(), S::presetProxy(), owner, 80,
                        [this](const QList<ProxyModel> &chosen) {
                            readControls();
                            m_state.choosePreProxies(chosen);
                            rebuild();
                        },
                        column));
    std::optional<LabelModel> current;
    for (const LabelModel &l : storedLabels())
        if (l.id == m_state.label)
            current = l;
    if (!current && m_state.label != 0) {
        current = LabelModel{};
        current->id = m_state.label; // not in the box: shown by its number
    }
    place(label, PickerFields::label(
                     current, S::allowEmpty(), S::label(), owner,
                     [this](const std::optional<LabelModel> &chosen) {
                         readControls();
                         m_state.label = chosen ? chosen->id : 0;
                         rebuild();
                     },
                     column));
    BrowserOptionWidgets::bindPickerFields(proxy, preProxy, label, &S::allowEmpty);
}

QCoro::Task<> BrowserSetting::save()
{
    QPointer<BrowserSetting> self(this);
    readControls();
    // A copy runs the save: the form may close before the answer comes.
    auto running = std::make_shared<BrowserSettingState>(m_state);
    const BrowserSettingState::Outcome out = co_await running->change();
    if (self) {
        m_state = *running;
        if (out.ok) {
            // The title names the device as it is now called.
            title->setText(m_state.profile ? m_state.profile->name : QString());
            Tools::showOkToast(out.message, {.context = self});
        } else {
            Tools::showWarnToast(out.message, {.context = self});
        }
    }
    co_await running->reloadDevice();
}
