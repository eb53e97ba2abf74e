// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

// The list of known boxes (Settings::mips) and which of them answer.
namespace BoxList {

enum class Added {
    Added,
    Known,
    Invalid
};

QStringList addresses();
// Adds the typed address (spaces around it dropped) when it is an IPv4 address not held yet.
Added add(const QString &typed);
void remove(const QString &address);

// Probes the boxes one after another, storing each answer in online and calling changed after it.
QCoro::Task<> checkOnline(QStringList boxes, std::shared_ptr<QHash<QString, bool>> online,
                          std::function<void()> changed);

} // namespace BoxList
