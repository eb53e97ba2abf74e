// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "catalogue_file.h"

#include <QList>
#include <QString>

namespace CatalogueGen {

// The name of the accessor of S for a key: the key itself, or the key with a trailing underscore
// when the key is a C++ keyword, a common macro name or a name S already uses for itself
// (`text`, `load`, ...). Gives an empty text for keys no accessor can be named after.
QString accessorName(const QString &key);

// Writes, below outDir:
//   include/generated/l10n.h     the class S, one accessor per English key
//   l10n.cpp                     the accessors and the key table
//   catalogue_<locale>.cpp       one compiled table per catalogue
//   catalogue_index.cpp          the lookup of a compiled table by its exact locale name
//   l10n_accessor_table.cpp      every accessor by key (linked by tests only)
// A file whose content is unchanged is left untouched so that nothing rebuilds needlessly.
// Gives an error text, or an empty text on success.
QString writeSources(const CatalogueFile &english, const QList<CatalogueFile> &catalogues, const QString &outDir);

} // namespace CatalogueGen
