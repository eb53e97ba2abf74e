// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QtGlobal>

class QImage;
class QWidget;

// A window's first paint writes every page of its backing store, and each page the first write
// finds missing costs a fault of its own: a thousand for a window of 1280 by 800, and each waits
// on the threads that map libraries meanwhile. Asked for in one call, the pages come in at a
// fraction of that.

// Faults in, for writing, the pages that lie wholly inside [data, data + size), leaving their
// contents as they are. False where the system cannot (before Linux 5.14) or the range holds no
// whole page: the pages then come in as they are first written.
bool faultInForWriting(const void *data, qsizetype size);

// The image the window's backing store paints into, where it paints into one.
const QImage *backingStoreImage(QWidget *window);
