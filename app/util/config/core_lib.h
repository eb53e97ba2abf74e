// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "libx.h"

#include <QHash>
#include <QList>
#include <QString>

namespace Config {

// The downloadable components in install order. Built on first use from the download host of the
// route at that time and the cache folder; the archives' digests are deployment values (below).
class CoreLibTable
{
public:
    explicit CoreLibTable(QList<Libx> entries = {})
        : m_entries(std::move(entries))
    {
    }

    const QList<Libx> &entries() const { return m_entries; }
    qsizetype size() const { return m_entries.size(); }
    bool contains(const QString &key) const { return find(key) != nullptr; }
    const Libx *find(const QString &key) const;
    // The component of that key; an empty record for an unknown key.
    Libx value(const QString &key) const;
    QStringList keys() const;

    QList<Libx>::const_iterator begin() const { return m_entries.begin(); }
    QList<Libx>::const_iterator end() const { return m_entries.end(); }

private:
    QList<Libx> m_entries;
};

const CoreLibTable &coreLib();

// Components this platform does not install at all (the cloud-phone vendor's SDK exists for
// Windows only): never downloaded, never counted as missing.
bool coreLibSkippedHere(const QString &key);

// The expected MD5 of each archive by component key. The archives a deployment publishes are its
// own builds, so their digests come with the deployment: section [components] of "morvane.ini"
// beside the program ("robot=<32 hex>"). A value that is not 32 hexadecimal characters is ignored
// with a warning; keys left out keep the built-in digest.
QHash<QString, QString> loadComponentDigests(const QString &folder);
// The deployment's digest of one component; builtIn when the deployment gives none.
QString componentDigest(const QString &key, const QString &builtIn);
// Replaces the deployment digests; the table is rebuilt at its next use.
void setComponentDigests(const QHash<QString, QString> &digests);

// Rebuilds the table at its next use (tests change the cache folder and the hosts).
void resetCoreLibForTest();

} // namespace Config
