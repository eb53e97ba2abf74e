// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "contact_import.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <memory>
#include <optional>

// What the contact import does, without a window: reads the chosen workbook off the event loop,
// gives each chosen device its share of the contacts, one call per device, and says how it went.
// One import at a time: a second would send every contact again.
class ContactImportState : public QObject
{
    Q_OBJECT
public:
    using Kind = ContactImport::Kind;
    explicit ContactImportState(Kind kind, QObject *parent = nullptr);

    Kind kind() const { return m_kind; }
    bool idle() const { return m_idle; }
    // The contacts the back-end took so far in this import.
    qint64 count() const { return m_count; }

    struct Choice
    {
        QString path;
        QList<qint64> devices;
        QStringList names; // the devices' names, for the failures
        qint64 category = 0;
        qint64 user = 0;
    };
    struct Outcome
    {
        enum Look { Done, Warning, Failure } look = Done;
        QString text;
        bool ran = false; // an import was under way and has ended
    };
    // None while another import is under way.
    QCoro::Task<std::optional<Outcome>> run(Choice choice);

Q_SIGNALS:
    void idleChanged(bool idle);
    void counted(qint64 count);

private:
    void setIdle(bool idle);

    Kind m_kind;
    bool m_idle = true;
    qint64 m_count = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
