// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "backing_store_pages.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>

#include <sys/mman.h>
#include <unistd.h>

bool faultInForWriting(const void *data, qsizetype size)
{
#if defined(MADV_POPULATE_WRITE)
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (!data || size <= 0 || pageSize <= 0)
        return false;
    const auto page = quintptr(pageSize);
    const auto at = reinterpret_cast<quintptr>(data);
    const quintptr from = (at + page - 1) & ~(page - 1);
    const quintptr to = (at + quintptr(size)) & ~(page - 1);
    if (to <= from)
        return false;
    // Populating writes nothing: the pages keep what they hold.
    return madvise(reinterpret_cast<void *>(from), to - from, MADV_POPULATE_WRITE) == 0;
#else
    (void)data;
    (void)size;
    return false;
#endif
}

const QImage *backingStoreImage(QWidget *window)
{
    QBackingStore *store = window ? window->backingStore() : nullptr;
    QPaintDevice *device = store ? store->paintDevice() : nullptr;
    return device && device->devType() == QInternal::Image ? static_cast<const QImage *>(device) : nullptr;
}
