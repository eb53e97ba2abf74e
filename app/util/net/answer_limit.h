// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QtGlobal>

#include <memory>

class QNetworkReply;

namespace Tools {

// Gives up the reply as soon as its answer shows to be larger than `limit` bytes: from its
// announced length, else from what has arrived. The abort is queued: it finishes the reply, which
// may resume a coroutine that ends the reply's owner, and that must not happen while the reply is
// still emitting. Answers the flag that tells, once the reply has finished, that it was given up.
std::shared_ptr<const bool> limitAnswerSize(QNetworkReply *reply, qint64 limit);

} // namespace Tools
