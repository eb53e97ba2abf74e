// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/store/settings_key.h"

#include <QStringList>

// The settings of the domain search: written by its screen and its job panel, read by the job
// when it starts, and the job's and the list's progress.
namespace DomainKeys {

inline const Settings::Key<QString> searchType{QStringLiteral("domainSearchType"), QStringLiteral("self")};
inline const Settings::Key<QString> searchSelf{QStringLiteral("domainSearchSelf"), QString()};
inline const Settings::Key<QStringList> searchGlobal{QStringLiteral("domainSearchGlobal"), QStringList()};
inline const Settings::Key<qint64> pallerMaxNum{QStringLiteral("domainPallerMaxNum"), 50};
inline const Settings::Key<QString> keyWord{QStringLiteral("domainKeyWord"), QString()};
inline const Settings::Key<QString> contentKeyword{QStringLiteral("domainContentKeyword"), QString()};
inline const Settings::Key<QStringList> tech{QStringLiteral("domainTech"), QStringList()};
inline const Settings::Key<QString> startPos{QStringLiteral("domainStartPos"), QString()};
inline const Settings::Key<QString> endPos{QStringLiteral("domainEndPos"), QString()};
inline const Settings::Key<qint64> timeout{QStringLiteral("domainTimeout"), 6};
inline const Settings::Key<QString> execType{QStringLiteral("domainSearchExecType"), QStringLiteral("quick")};
inline const Settings::Key<qint64> process{QStringLiteral("domainProcess"), 0};
// The global list: 0 installed, 1 another version, 2 missing.
inline const Settings::Key<qint64> dataStatue{QStringLiteral("domainDataStatue"), 2};
// "0" when no install runs; a percentage while downloading, the unpacking text after it.
inline const Settings::Key<QString> installProcess{QStringLiteral("domain_process"), QStringLiteral("0")};
inline const Settings::Key<QString> installError{QStringLiteral("domain_err"), QString()};

// A setting the operator types that may have been stored as another type, read as text.
QString anyText(const Settings::Key<QString> &key);

} // namespace DomainKeys
