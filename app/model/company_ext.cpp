// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "company_ext.h"

#include "generated/l10n.h"

#include <generated/l10n.h>

namespace CompanyExt {

QString getStatue(const CompanyModel &company)
{
    switch (company.statue) {
    case 0:
        return S::normal();
    case 1:
        return S::delete_();
    case 2:
        return S::close();
    case 3:
        return S::verify();
    default:
        return QStringLiteral("unknown:") + QString::number(company.statue);
    }
}

} // namespace CompanyExt
