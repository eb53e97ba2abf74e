// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QList>
#include <QPair>
#include <QString>

// What the batch screens hand the scheduler, one record per target. A member called text (or
// named so below) may hold variants separated by "==sep=="; files members are comma-separated
// resource-file digests.
namespace Betch {

// A device a task runs on, as the builders read it of a browser device or a phone.
struct Device
{
    qint64 id = 0;
    QString name;
};

struct MessageTarget
{
    QString host;
    QString text;
    QString files;
};

struct CommentTarget
{
    QString host;
    QString text;
    QString files;
    bool thumb = false;
    bool friend_ = false;
    QString msgText;
    QString msgFiles;
};

struct LiveTarget
{
    QString host;
    QString text;
    QString files;
    qint64 minSec = 0;
    qint64 maxSec = 0;
    bool like = false;
};

struct ChatPair
{
    qint64 deviceId = 0;
    QString host;
    QString text;
    QString files;
    int fileCount = 1;
};

struct GroupPostPair
{
    qint64 deviceId = 0;
    QString host;
    QString text;
    QString files;
    int fileCount = 1;
    QString position;
    QString comment;
    QString name;
};

// A WhatsApp message to one chat of one device: a contact's number or a group's id.
struct WsPair
{
    qint64 deviceId = 0;
    qint64 chat = 0;
    QString text;
    QString files;
};

// Android phones.
struct TikTokMessageTarget
{
    QString host;
    QString text;
    QString files;
    bool follow = false;
    bool thumb = false;
    QString comment;
    bool mjust = false;
};

struct ShopeeTarget
{
    QString host;
    QString text;
    QString files;
    QString package;
};

struct AndroidGroupPost
{
    qint64 phoneId = 0;
    QString groups; // group links as variants
    QString files;
    int fileCount = 1;
    QString position;
    QString text;
};

struct AndroidPost
{
    qint64 phoneId = 0;
    QString text;
    QString files;
    int fileCount = 1;
    QString position;
};

// Publishing, pages, search visits and live sync.
struct MailRecord
{
    QString sendto;
    QString title;
    QString content;
};

struct PageRecord
{
    QString name;
    QString cate;
    QString sign;
    QString website;
    QString email;
    QString avatar;
    QString cover;
};

// Per page id, in the order the pages were added: the page's device and its file digests.
struct PageMedia
{
    QString pageId;
    qint64 deviceId = 0;
    QStringList files;
};

struct PinRecord
{
    QString title;
    QString desc;
    QString link;
    QString files;
    int fileCount = 1;
};

struct PostContent
{
    QString text;
    QString files;
    int fileCount = 1;
};

struct VkPostContent
{
    QString text;
    QString files;
    int fileCount = 1;
    bool clip = false;
};

// Already chosen by the caller: copied as they are.
struct PositionedPost
{
    QString text;
    QString url;
    QString position;
};

struct RedditRecord
{
    QString group;
    QString ptype; // "TEXT", "IMAGE" or "LINK"
    QString title;
    QString content;
    QString files;
    int fileCount = 1;
};

struct SeoRecord
{
    QString keyword;
    QString submit;
    QString operates;
    qint64 count = 0;
    bool reset = false;
    bool ipRandom = false;
};

struct ShareGroup
{
    qint64 deviceId = 0;
    QString name; // the group's name, "|" and its id
    QString text;
};

struct LiveCopy
{
    QString host;
    QString syncHost;
    qint64 time = 0;
    qint64 minSec = 0;
    qint64 maxSec = 0;
};

struct QuentaGroupPost
{
    qint64 deviceId = 0;
    QString host;
    QString text;
    QString url;
    QString position;
};

} // namespace Betch
