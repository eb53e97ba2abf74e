// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "contact_import_page.h"

#include "api/android_api.h"
#include "api/contact_calls.h"
#include "util/store/settings.h"
#include "kit/ask/ask.h"
#include "kit/pick/picker_dialog.h"
#include "kit/pick/picker_field.h"
#include "kit/pick/picker_fields.h"
#include "kit/pick/picker_kinds.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/toasts.h"
#include "generated/l10n.h"

#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

namespace {

// At most this many bad rows are named in the final message; the rest are counted.
constexpr int NamedBadRows = 5;

QString badRowsText(const QList<ContactImport::BadRow> &bad)
{
    if (bad.isEmpty())
        return {};
    QStringList places;
    for (int i = 0; i < bad.size() && i < NamedBadRows; ++i)
        places << QStringLiteral("%1:%2").arg(bad[i].sheet + 1).arg(bad[i].row);
    if (bad.size() > NamedBadRows)
        places << QStringLiteral("…");
    return S::batchSkipped(bad.size()) + QStringLiteral(" (") + places.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace

ContactImportPage::ContactImportPage(Kind kind, const QVariantList &devices, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
{
    setObjectName(kind == Kind::Phone ? QStringLiteral("ContactImportPage") : QStringLiteral("ContactBrowserImportPage"));
    // Only what the reader reads is offered: an old .xls workbook is no zip package.
    m_dialogs.open = [](QWidget *p) { return Ask::openFile(p, {S::b13(), QString(), QStringLiteral("Excel (*.xlsx)")}); };
    // The phone template is given ".xlsx" when the name has none: the dialog gives it, so that it
    // asks before replacing the file that is then written.
    m_dialogs.save = [kind](QWidget *p, const QString &proposed) {
        return Ask::saveFile(p, {QString(), QDir::home().filePath(proposed), QString(),
                                 kind == Kind::Phone ? QStringLiteral("xlsx") : QString()});
    };

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    auto *bar = new QHBoxLayout;
    auto *title = new QLabel(S::b10(), this);
    title->setObjectName(QStringLiteral("PageTitle"));
    auto *templateButton = new QPushButton(Icons::faIcon(0xF019, 14, Theme::Primary),
                                           kind == Kind::Phone ? S::excelTaskTemplate() : S::outTemplate(), this);
    templateButton->setObjectName(QStringLiteral("templateButton"));
    templateButton->setFlat(true);
    connect(templateButton, &QPushButton::clicked, this, [this] { writeTemplate(); });
    m_submit = new QPushButton(Icons::faIcon(0xF00C, 14, Qt::white), S::submit(), this);
    m_submit->setObjectName(QStringLiteral("Primary"));
    connect(m_submit, &QPushButton::clicked, this, [this] { submit(); });
    bar->addWidget(title);
    bar->addStretch();
    bar->addWidget(templateButton);
    bar->addWidget(m_submit);
    column->addLayout(bar);

    auto *body = new QWidget(this);
    body->setMaximumWidth(520);
    auto *fields = new QVBoxLayout(body);
    fields->setContentsMargins(0, 24, 0, 0);
    fields->setSpacing(14);
    m_pathLabel = new QLabel(body);
    m_pathLabel->setObjectName(QStringLiteral("chosenPath"));
    m_pathLabel->setWordWrap(true);
    m_pathLabel->setAlignment(Qt::AlignCenter);
    m_progress = new QLabel(body);
    m_progress->setObjectName(QStringLiteral("importProgress"));
    m_progress->setAlignment(Qt::AlignCenter);
    m_fileButton = new QPushButton(Icons::faIcon(0xF1C3, 14, Theme::Primary), S::b13(), body);
    m_fileButton->setObjectName(QStringLiteral("chooseFile"));
    m_fileButton->setFlat(true);
    connect(m_fileButton, &QPushButton::clicked, this, [this] { chooseFile(); });
    fields->addWidget(m_pathLabel);
    fields->addWidget(m_progress);
    fields->addWidget(m_fileButton, 0, Qt::AlignHCenter);

    m_categoryField = new PickerField(true, S::contactCategory(), S::selectCategory(), body);
    m_categoryField->setObjectName(QStringLiteral("categoryField"));
    m_categoryField->setOnAdd([this] { chooseCategory(); });
    m_categoryField->setOnDelete([this](int) { setCategory(std::nullopt); });
    fields->addWidget(m_categoryField);

    const qint64 owner = Settings::userId();
    PickerField *deviceField = nullptr;
    if (kind == Kind::Phone) {
        QList<AndroidModel> initial;
        for (const QVariant &v : devices)
            if (v.canConvert<AndroidModel>())
                initial << v.value<AndroidModel>();
        for (const AndroidModel &d : initial) {
            m_deviceIds << d.id;
            m_deviceNames << d.name;
        }
        deviceField = PickerFields::phones(owner, initial, S::device(), QString(), [this](const QList<AndroidModel> &chosen) {
            m_deviceIds.clear();
            m_deviceNames.clear();
            for (const AndroidModel &d : chosen) {
                m_deviceIds << d.id;
                m_deviceNames << d.name;
            }
        }, body);
    } else {
        QList<BrowserModel> initial;
        for (const QVariant &v : devices)
            if (v.canConvert<BrowserModel>())
                initial << v.value<BrowserModel>();
        for (const BrowserModel &d : initial) {
            m_deviceIds << d.id;
            m_deviceNames << d.name;
        }
        deviceField = PickerFields::browsers(owner, initial, S::device(), QString(), 0, [this](const QList<BrowserModel> &chosen) {
            m_deviceIds.clear();
            m_deviceNames.clear();
            for (const BrowserModel &d : chosen) {
                m_deviceIds << d.id;
                m_deviceNames << d.name;
            }
        }, body);
        deviceField->setMinimumWidth(200);
        deviceField->setMaximumWidth(400);
    }
    deviceField->setObjectName(QStringLiteral("deviceField"));
    fields->addWidget(deviceField);
    fields->addStretch();

    auto *centre = new QHBoxLayout;
    centre->addStretch();
    centre->addWidget(body, 1, Qt::AlignTop);
    centre->addStretch();
    column->addLayout(centre, 1);
    setIdle(true);
}

void ContactImportPage::setPath(const QString &path)
{
    m_path = path;
    m_pathLabel->setText(path);
}

void ContactImportPage::setCategory(const std::optional<ContactGroupModel> &category)
{
    m_category = category;
    m_categoryField->setChips(category ? QStringList{category->name} : QStringList{});
}

void ContactImportPage::setDevices(const QList<qint64> &ids, const QStringList &names)
{
    m_deviceIds = ids;
    m_deviceNames = names;
}

void ContactImportPage::setIdle(bool idle)
{
    m_idle = idle;
    m_pathLabel->setVisible(idle);
    m_fileButton->setVisible(idle);
    m_progress->setVisible(!idle);
    m_progress->setText(S::b11(m_count));
    // One import at a time: a second Submit would send every contact again.
    m_submit->setEnabled(idle);
}

QCoro::Task<> ContactImportPage::chooseFile()
{
    const QPointer<ContactImportPage> self(this);
    const auto open = m_dialogs.open;
    const QString chosen = open ? co_await open(this) : QString();
    if (!self)
        co_return;
    if (chosen.isEmpty()) {
        Tools::showInfoToast(S::b12(), {.context = this});
        co_return;
    }
    setPath(chosen);
}

QCoro::Task<> ContactImportPage::chooseCategory()
{
    const std::weak_ptr<int> alive = m_alive;
    QList<qint64> held;
    if (m_category)
        held << m_category->id;
    PickerSpec<ContactGroupModel> spec = PickerKinds::get().contactCategories(held, true);
    const std::optional<QList<ContactGroupModel>> chosen = co_await pick(this, std::move(spec));
    if (alive.expired() || !chosen)
        co_return;
    setCategory(chosen->isEmpty() ? std::nullopt : std::optional<ContactGroupModel>(chosen->first()));
}

QCoro::Task<> ContactImportPage::submit()
{
    if (!m_idle)
        co_return;
    if (m_path.isEmpty()) {
        Tools::showWarnToast(S::b13(), {.context = this});
        co_return;
    }
    const std::weak_ptr<int> alive = m_alive;
    const QPointer<ContactImportPage> self(this);
    m_count = 0;
    setIdle(false);
    const Kind kind = m_kind;
    const QString path = m_path;
    QFuture<ContactImport::Collected> reading =
        QtConcurrent::run([path, kind] { return ContactImport::readWorkbook(path, kind); });
    const ContactImport::Collected collected = co_await reading;
    if (alive.expired())
        co_return;
    const auto finish = [this] {
        setIdle(true);
        Q_EMIT importEnded();
    };
    if (!collected.ok) {
        finish();
        Tools::showFailToast(collected.error, {.context = this});
        co_return;
    }
    if (collected.rows.isEmpty()) {
        finish();
        const QString skipped = badRowsText(collected.bad);
        Tools::showWarnToast(skipped.isEmpty() ? S::nfac() : S::nfac() + QLatin1Char('\n') + skipped, {.context = this});
        co_return;
    }
    const QList<qint64> devices = m_deviceIds;
    const QStringList names = m_deviceNames;
    if (devices.isEmpty()) {
        finish();
        Tools::showWarnToast(S::pifm(), {.context = this});
        co_return;
    }
    const qint64 user = Settings::userId();
    const qint64 category = m_category ? m_category->id : 0;
    const QList<QList<ContactImport::Row>> shares = ContactImport::split(collected.rows, devices.size());
    QStringList failed;
    qint64 count = 0;
    for (qsizetype d = 0; d < devices.size(); ++d) {
        QList<ContactModel> records;
        records.reserve(shares[d].size());
        for (const ContactImport::Row &row : shares[d])
            records << ContactImport::record(row, kind, devices[d], user, category);
        ApiValue<qint64> added;
        if (kind == Kind::Phone)
            added = co_await ContactApi::apiContactsAdd(records);
        else
            added = co_await ContactApi::apiContactsBrowsersAdd(records);
        if (added.ok) {
            count += added.value;
            if (kind == Kind::Phone)
                DeviceApi::apiSyncContactList(devices[d]);
        } else {
            failed << QStringLiteral("%1 (%2)").arg(names.value(d, QString::number(devices[d])), added.msg);
        }
        if (self) {
            m_count = count;
            m_progress->setText(S::b11(count));
        }
    }
    if (!self)
        co_return;
    m_count = count;
    finish();
    QString text = S::b9(count);
    if (const QString skipped = badRowsText(collected.bad); !skipped.isEmpty())
        text += QLatin1Char('\n') + skipped;
    if (failed.isEmpty()) {
        Tools::showOkToast(text, {.context = this});
    } else {
        text += QLatin1Char('\n') + S::batchResult(devices.size() - failed.size(), failed.size()) + QStringLiteral(": ")
                + failed.join(QStringLiteral(", "));
        Tools::showWarnToast(text, {.context = this});
    }
}

QCoro::Task<> ContactImportPage::writeTemplate()
{
    const bool phone = m_kind == Kind::Phone;
    const QPointer<ContactImportPage> self(this);
    const auto save = m_dialogs.save;
    QString path = save ? co_await save(this, phone ? QStringLiteral("contact_template.xlsx")
                                                    : QStringLiteral("import_template.xlsx"))
                        : QString();
    if (!self || path.isEmpty())
        co_return;
    path = ContactImport::templatePath(path, m_kind);
    QString error;
    if (!ContactImport::writeTemplate(path, m_kind, {S::name(), S::phone()}, &error)) {
        Tools::showFailToast(error, {.context = this});
        co_return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    if (phone)
        Tools::showOkToast(S::success(), {.context = this});
}
