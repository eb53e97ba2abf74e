// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "key_store.h"

#include <openssl/rand.h>

QByteArray newBoxKey()
{
    QByteArray key(BoxKeySize, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(key.data()), BoxKeySize) != 1)
        throw BoxError(QStringLiteral("cannot draw a random box key"));
    return key;
}
