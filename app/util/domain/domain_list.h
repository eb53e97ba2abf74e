// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "domain_lib.h"

#include <QCoro/QCoroTask>

// The global domain list (domain_lib.h), installed only when the operator asks for it. Its state and
// install progress live in the settings (DomainKeys).
namespace Tools {

// 0 installed (the archive's digest is the expected one), 1 another version, 2 no archive;
// stored under domainDataStatue.
QCoro::Task<int> checkNeedUpdateDomainLib();
// At start-up: no install is under way any more; the state is tested again (not waited for).
QCoro::Task<> initDomainUpdate();
// Downloads when needed, checks the digest and unpacks. A download that fails or brings other
// bytes than the expected digest describes is recorded under domain_err and nothing is unpacked.
// An installed list then gets its table of ranges.
QCoro::Task<> execDomainUpdate();
// Makes the table of ranges of the installed list (read off the window's thread), keeps it
// beside the list and in memory; a list that cannot be read leaves no table.
QCoro::Task<> makeZoneLines();
// Logs the first and the last line of each ending of the installed list, as JSON text.
QCoro::Task<> countDomain(QString path = {});

} // namespace Tools
