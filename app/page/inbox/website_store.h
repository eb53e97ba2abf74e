// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/cs_msg_model.h"
#include "model/website_model.h"
#include "util/store/settings_key.h"

#include <QList>
#include <QString>

#include <optional>

// What the website inbox keeps in local state and reads of the stored visitors, without a window:
// the chosen site and visitor, the seat serving a visitor, a message's parts and a visitor's line
// in the lists. The pane (website_inbox.h) and the columns (website_columns.h) read it alike.
namespace WebsiteVisitorExt {

// The seat serving the visitor, if it is stored.
std::optional<WebsiteUserModel> getServiceUser(const WebsiteVisitorModel &visitor);
// Whether the signed-in user holds the seat serving the visitor.
bool isMeConnect(const WebsiteVisitorModel &visitor);

} // namespace WebsiteVisitorExt

namespace WebsiteVisitorMessageExt {

// The picture of a message's sender: the seat's avatar, the visitor's fingerprint for a message of
// the visitor, else nothing.
QString getAvatar(const WebsiteVisitorMessageModel &message);

} // namespace WebsiteVisitorMessageExt

namespace WebsiteInbox {

inline const QString Platform = QStringLiteral("website");

// The settings keys the chosen site and visitor live under.
inline const Settings::Key<qint64> siteSel{QStringLiteral("browser_website_sel"), 0};
inline const Settings::Key<qint64> visitorSel{QStringLiteral("browser_website_visitor_sel"), 0};

// The message content "<kind>||<payload>": the kind and the payload (pieces after a second "||"
// are not part of it).
struct Content
{
    QString kind;
    QString payload;
};
Content splitContent(const QString &message);

// The frame that sends a content to a visitor over the client channel (command 344).
CsMsgModel sendFrame(const WebsiteVisitorModel &visitor, const QString &content, qint64 frameId);

// A visitor's line in the lists: the newest message's text, or what it is.
QString preview(qint64 visitorId);

// The chosen site and visitor.
qint64 chosenSite();
qint64 chosenVisitor();
void chooseSite(qint64 siteId);
void chooseVisitor(qint64 visitorId);

// The visitors of a site listed with their records, newest activity first; `mine` keeps only those
// the signed-in user serves.
QList<WebsiteVisitorModel> visitors(qint64 siteId, bool mine);

} // namespace WebsiteInbox
