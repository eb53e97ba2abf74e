// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "libx.h"

#include <QHash>
#include <QString>

// The editions' addresses on the maker's hosts (mv.h holds the rest of an edition's settings).
// Each table is built on first use and kept, so updateUrl and chrome reflect the route as it was
// then (a change of `net` reaches them at the next start).
namespace Mv {

const QHash<QString, QString> &updateUrl();
const QHash<QString, Libx> &chrome();

// The tables are built once per process; tests rebuild them.
void resetForTest();

} // namespace Mv

namespace Config {

QString apiUpdate(); // the update feed of this edition

} // namespace Config
