// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "contact_import_state.h"

#include "api/android_api.h"
#include "api/contact_calls.h"
#include "generated/l10n.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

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

ContactImportState::ContactImportState(Kind kind, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
{
}

void ContactImportState::setIdle(bool idle)
{
    m_idle = idle;
    Q_EMIT idleChanged(idle);
}

QCoro::Task<std::optional<ContactImportState::Outcome>> ContactImportState::run(Choice choice)
{
    using Out = Outcome;
    if (!m_idle)
        co_return std::nullopt;
    if (choice.path.isEmpty())
        co_return Out{Out::Warning, S::b13(), false};
    const std::weak_ptr<int> alive = m_alive;
    m_count = 0;
    setIdle(false);
    const Kind kind = m_kind;
    const QString path = choice.path;
    QFuture<ContactImport::Collected> reading =
        QtConcurrent::run([path, kind] { return ContactImport::readWorkbook(path, kind); });
    const ContactImport::Collected collected = co_await reading;
    if (alive.expired())
        co_return std::nullopt;
    if (!collected.ok) {
        setIdle(true);
        co_return Out{Out::Failure, collected.error, true};
    }
    if (collected.rows.isEmpty()) {
        setIdle(true);
        const QString skipped = badRowsText(collected.bad);
        co_return Out{Out::Warning, skipped.isEmpty() ? S::nfac() : S::nfac() + QLatin1Char('\n') + skipped, true};
    }
    const QList<qint64> devices = choice.devices;
    if (devices.isEmpty()) {
        setIdle(true);
        co_return Out{Out::Warning, S::pifm(), true};
    }
    const QList<QList<ContactImport::Row>> shares = ContactImport::split(collected.rows, devices.size());
    QStringList failed;
    qint64 count = 0;
    for (qsizetype d = 0; d < devices.size(); ++d) {
        QList<ContactModel> records;
        records.reserve(shares[d].size());
        for (const ContactImport::Row &row : shares[d])
            records << ContactImport::record(row, kind, devices[d], choice.user, choice.category);
        ApiValue<qint64> added;
        if (kind == Kind::Phone)
            added = co_await ContactApi::apiContactsAdd(records);
        else
            added = co_await ContactApi::apiContactsBrowsersAdd(records);
        // The rest of the devices get their shares even when the import's screen has gone.
        if (added.ok) {
            count += added.value;
            if (kind == Kind::Phone)
                DeviceApi::apiSyncContactList(devices[d]);
        } else {
            failed << QStringLiteral("%1 (%2)").arg(choice.names.value(d, QString::number(devices[d])), added.msg);
        }
        if (!alive.expired()) {
            m_count = count;
            Q_EMIT counted(count);
        }
    }
    if (alive.expired())
        co_return std::nullopt;
    setIdle(true);
    QString text = S::b9(count);
    if (const QString skipped = badRowsText(collected.bad); !skipped.isEmpty())
        text += QLatin1Char('\n') + skipped;
    if (failed.isEmpty())
        co_return Out{Out::Done, text, true};
    text += QLatin1Char('\n') + S::batchResult(devices.size() - failed.size(), failed.size()) + QStringLiteral(": ")
            + failed.join(QStringLiteral(", "));
    co_return Out{Out::Warning, text, true};
}
