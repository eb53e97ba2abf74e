// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/config/libx.h"

#include <QString>

// The global domain list: a downloadable archive with one domain a line. Where it is, apart from
// its install (domain_list.h) and its reading (domain_job.h, domain_zones.h), which all need it.
namespace Config {

// The component: the archive on the download host, kept at <cache>/domains.txt.zip and unpacked
// into <cache>/domain. The digest is the deployment's (key "domain" of [components]).
Libx domainLib();
void resetDomainLibForTest();
// The table of the installed list's ranges (Config::zoneLine), kept beside the list.
QString zoneLinesPath();

} // namespace Config
