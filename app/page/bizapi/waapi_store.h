// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/wa_api_model.h"
#include "util/store/settings_key.h"

#include <QList>
#include <QString>

#include <optional>

// What the Business API inbox keeps in local state, without a window: the keys of the settings box
// its views share, and the stored accounts, sender numbers and contacts as its lists read them.
namespace WaapiInbox {

inline const QString Platform = QStringLiteral("waapi");

inline const Settings::Key<qint64> numberSel{QStringLiteral("waBusNumberSel"), 0};
inline const Settings::Key<qint64> currentChat{QStringLiteral("waCurrentChat"), 0};
inline const Settings::Key<qint64> hostHomeTab{QStringLiteral("hostHomeTab"), 0};
inline const Settings::Key<qint64> labelFilter{QStringLiteral("label_filter"), 0};
inline const Settings::Key<QString> searchHost{QStringLiteral("search_ws_host"), QString()};
inline const Settings::Key<QString> searchChat{QStringLiteral("search_ws_chat"), QString()};
inline const Settings::Key<QString> searchContact{QStringLiteral("search_ws_contact"), QString()};
inline const Settings::Key<QStringList> chatMute{QStringLiteral("chat_mute"), QStringList()};

// The stored accounts and sender numbers (`waBusinessApi`, `waBusinessApiAllNumber`).
QList<WaAccount> accounts();
QList<WaNumber> numbers();
std::optional<WaAccount> accountOf(const WaNumber &number);
std::optional<WaNumber> numberById(qint64 numberId);

// The ids listed under a settings key that holds a list of whole numbers.
QList<qint64> idList(const QString &key);

// The message ids of a contact's chat, oldest first, and the newest stored message.
std::optional<WaMessage> newestMessage(qint64 contactId);

// "+" and the number.
QString plusNumber(qint64 number);
// The contact's name, or "+" and its number when it has none.
QString displayName(const WaContact &contact);

// Whether the text keeps the contact: its name holds the text (letter case counting) or its
// number's digits do. An empty text keeps every contact.
bool matches(const WaContact &contact, const QString &search);
// The contacts of the ids whose records are stored, in list order, kept by the category filter
// (0: none) and the search text.
QList<WaContact> filtered(const QList<qint64> &ids, qint64 category, const QString &search);

} // namespace WaapiInbox

namespace WaContactExt {

// The sender number the contact is reached from (the stored number of its `wa_phone_id`).
std::optional<WaNumber> getHostNumber(const WaContact &contact);

} // namespace WaContactExt
