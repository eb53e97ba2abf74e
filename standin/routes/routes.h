// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The stand-in's routes, one group per call group of the client.

namespace Standin {

class Router;
struct RouteContext;
struct State;

void addBusSessionRoutes(Router &router); // sign-in, registration, password reset, SMS, sign-out
void addBusCompanyRoutes(Router &router); // company record, configurations, company settings
void addBusBalanceRoutes(Router &router); // balance, recharge, sub-companies
void addBusServiceRoutes(Router &router); // version and update feed, workflows, TikTok statistics, ad cases, geolocation
void addCountryPhoneRoutes(Router &router);
void addHelpRoutes(Router &router);
void addResourceUploadRoutes(Router &router); // upload credential and records, the object store
void addManagerProxyRoutes(Router &router);   // the proxy core's configuration
void addProxyPoolRoutes(Router &router);      // the company's proxy pool and its groups
void addManagerRoutes(Router &router);        // the device-manager computers of an account

void addFacebookAssetRoutes(Router &router);  // Facebook groups, chats, pages, friends, posts, products
void addSwitchBatchRoutes(Router &router);    // device switches, risk limits, batch submission and jobs
void addWhatsappRoutes(Router &router);       // device WhatsApp data, message templates, send, translate
void addContactRoutes(Router &router);        // phone and browser contacts, categories, labels, file tags
void addWaBusinessRoutes(Router &router);     // Business API accounts, numbers, templates, sends
void addWebsiteRoutes(Router &router);        // website chat: sites, seats, replies, visitors
void addCollectJobRoutes(Router &router);
void addCollectMapExportRoutes(Router &router); // the map kinds' export query, which names the device type
// The demo row of a search, map, YouTube contact or WhatsApp number kind: the shared row with the
// kind's own members; other kinds' rows unchanged.
QJsonObject collectSearchRowOf(const QString &kind, qint64 n, QJsonObject row);     // the collection jobs: queue groups that collect rows while they run
void addTaskQueueRoutes(Router &router);      // the device task queues: company-wide adds and deletes
void addBrowserDeviceRoutes(Router &router);  // browser devices: list, changes, commands, remote start and stop
void addAndroidDeviceRoutes(Router &router);  // phones: list, changes, apps and proxies, robot commands
void addChannelControlRoutes(Router &router); // tests and the demo: push frames, drop channels, order
// The demo's WhatsApp customers: incoming messages (command 300) and chat media.
void addWaChatRoutes(Router &router);
// A WhatsApp message of one of the company's devices joins that device's chat history, so that a
// later read of the chat finds it: a message pushed to the clients, or one the client sent. The
// device is the message's "device_id", else the company's WhatsApp device of its account (`hid`).
// False (nothing kept) for a message no device of the company holds.
bool keepWsMessage(State &state, qint64 company, QJsonObject message);
void addMapTileRoutes(Router &router); // the demo's map tiles
void addWsAvatarRoutes(Router &router); // the WhatsApp pictures of the demo's accounts, contacts and groups
// A person's picture (a PNG) coloured from the name, as the demo's avatars are drawn.
QByteArray personPicture(const QString &name);
void addChannelControlRoutes(Router &router);
// Selector lists: labels, ad-material labels, file tags, contact categories, cards, library files
void addWaLinkRoutes(Router &router); // the shunt-link entries and the WhatsApp cards
void addSelectorListRoutes(Router &router); // tests and the demo: push frames, drop channels, order

void addTimerJobRoutes(Router &router);     // batch jobs: create, delete, the robot's job, robot task kinds
void addStoreProductRoutes(Router &router); // Marketplace publish tasks of an account
void addAdvRoutes(Router &router); // the ad module: material kinds, labels, campaign statistics
void addWaBusinessChatRoutes(Router &router); // Business API contacts: add, change, delete
// A Business API send lands in the conversation of each recipient who is a contact of the sender
// number, and the channel says so (command 345).
void deliverWaSend(RouteContext &c, qint64 accountId, const QJsonObject &send);

} // namespace Standin
