// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The WhatsApp screens whose targets are the accounts' own synced contacts and groups.
#include "api/whatsapp_sync.h"
#include "batch_frame.h"
#include "batch_rules.h"
#include "model/contact_group_model.h"
#include "model/contact_model.h"
#include "model/platform_code.h"
#include "model/topic.h"
#include "model/whatsapp_model.h"
#include "service/launcher/browser_ext_device.h"
#include "util/helpers/chat_avatar.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/store/settings_key.h"
#include "util/store/settings_records.h"

#include <generated/l10n.h>

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QHash>
#include <QtConcurrent/QtConcurrentRun>

namespace Batch {
namespace {

// The WhatsApp and WhatsApp Business devices of `BrowserIds`, in that order.
QList<BrowserModel> wsDevices()
{
    QList<BrowserModel> out;
    const RecordBox<BrowserModel> box = Boxes::browsers();
    for (const qint64 id : Settings::browserIds.get())
        if (const std::optional<BrowserModel> device = box.find(id); device && PlatformCode::isWhatsApp(device->target))
            out << *device;
    return out;
}

QString categoryName(qint64 id)
{
    if (id == 0)
        return {};
    const std::optional<ContactGroupModel> category = Boxes::contactCategories().find(id);
    return category ? category->name : QString();
}

// A stored contact as the list takes it, with what the window's thread reads for it.
struct ListedContact
{
    QString key;
    ContactModel contact;
    qint64 deviceId = 0;
    QString account;
    QString accountAvatar; // the picture of the account that holds the contact
    QString category;
};

// Where the contacts' pictures are kept: the signed-in account's static address; none while no
// one is signed in. Read once for the whole list.
std::optional<QString> avatarBase()
{
    const std::optional<LoginModel> user = Settings::user.find();
    return user ? std::optional<QString>(user->staticUrl) : std::nullopt;
}

OwnTarget contactTarget(const ListedContact &listed, const std::optional<QString> &avatars)
{
    const ContactModel &c = listed.contact;
    OwnTarget t;
    t.deviceId = c.browserId ? c.browserId : listed.deviceId;
    t.key = listed.key;
    const QString number = QStringLiteral("+") + QString::number(c.number);
    t.title = c.name.isEmpty() ? number : c.name;
    t.subtitle = number;
    t.flagNumber = QString::number(c.number);
    t.chip = listed.category;
    t.mark = c.wa ? 1 : 0;
    t.accountName = listed.account;
    t.accountAvatar = listed.accountAvatar;
    if (avatars)
        t.avatar = *avatars + QStringLiteral("/avatar/") + QString::number(c.number) + QStringLiteral(".png");
    t.data = QJsonObject{{QStringLiteral("chat"), c.number}};
    return t;
}

// The contacts of every WhatsApp device once synced: registered numbers first (the stored key
// order), narrowed to the chosen categories and, in mode "1", to the address books. The store is
// read here; the rows of tens of thousands of contacts are made on a worker.
QCoro::Task<OwnLoaded> wsContacts(OwnLoad ask)
{
    const QString mode = ask.mode;
    const QList<qint64> categories = ask.filter;
    co_await Sync::syncAllWsContact(ask.cacheAge); // a device that fails keeps what is stored
    if (!co_await Boxes::contacts().whenOpen())
        co_return OwnLoaded{std::nullopt, S::localDataUnreadable()};
    QList<ListedContact> listed;
    QHash<qint64, QString> categoryNames;
    const RecordBox<ContactModel, QString> contacts = Boxes::contacts();
    const RecordBox<BrowserModel> browsers = Boxes::browsers();
    for (const BrowserModel &device : wsDevices()) {
        const Settings::Key<QStringList> keys(Topic::hostAllContact(device.id), QStringList());
        const QString account = BatchRules::accountName(device);
        const QString picture = BrowserExt::wsAvatarUrl(device);
        for (const QString &key : keys.get()) {
            std::optional<ContactModel> c = contacts.find(key);
            if (!c || (!categories.isEmpty() && !categories.contains(c->groupId)))
                continue;
            if (mode == QLatin1String("1") && !c->wa)
                continue;
            auto name = categoryNames.constFind(c->groupId);
            if (name == categoryNames.cend())
                name = categoryNames.insert(c->groupId, categoryName(c->groupId));
            // The picture of the account the contact belongs to (none when it is not in the box).
            QString holder = picture;
            if (c->browserId != 0 && c->browserId != device.id) {
                const std::optional<BrowserModel> other = browsers.find(c->browserId);
                holder = other ? BrowserExt::wsAvatarUrl(*other) : QString();
            }
            listed.append({key, std::move(*c), device.id, account, holder, *name});
        }
    }
    QFuture<QList<OwnTarget>> made = QtConcurrent::run([listed = std::move(listed), avatars = avatarBase()] {
        QList<OwnTarget> out;
        out.reserve(listed.size());
        for (const ListedContact &one : listed)
            out << contactTarget(one, avatars);
        return out;
    });
    OwnLoaded loaded;
    loaded.targets = co_await made;
    co_return loaded;
}

// The groups of every WhatsApp device once synced; in mode "1" only those it may send to.
QCoro::Task<OwnLoaded> wsGroups(OwnLoad ask)
{
    const QString mode = ask.mode;
    co_await Sync::syncAllWsChatGroup(ask.cacheAge);
    QList<OwnTarget> out;
    const RecordBox<ChatGroupModel, QString> groups = Boxes::chatGroups();
    for (const BrowserModel &device : wsDevices()) {
        const Settings::Key<QStringList> keys(Topic::hostWsChatGroup(device.id), QStringList());
        for (const QString &key : keys.get()) {
            const std::optional<ChatGroupModel> g = groups.find(key);
            if (!g || (mode == QLatin1String("1") && g->onlyRead))
                continue;
            OwnTarget t;
            t.deviceId = g->browserId ? g->browserId : device.id;
            t.key = key;
            t.title = g->name;
            t.subtitle = ChatGroupModelExt::wsHostName(*g); // the account's nick alone
            t.accountAvatar = ChatGroupModelExt::wsHostAvatarUrl(*g);
            t.avatar = ChatGroupModelExt::wsAvatarUrl(*g);
            t.mark = g->onlyRead ? 2 : 1;
            t.accountName = BatchRules::accountName(device);
            t.data = QJsonObject{{QStringLiteral("chat"), g->id}};
            out << t;
        }
    }
    OwnLoaded loaded;
    loaded.targets = std::move(out);
    co_return loaded;
}

// One whole chat message per ticked target on its own device, the variants and files in turn;
// a target whose device or file is not known here gives no task (counted as skipped).
Expand wsListMessages(bool groups)
{
    return [groups](const Job &job, const BetchEnv &env) {
        QList<Betch::WsPair> pairs;
        pairs.reserve(job.picked.size());
        for (const OwnTarget &t : job.picked)
            pairs.append({t.deviceId, t.data.value(QStringLiteral("chat")).toInteger(), job.content, job.files});
        const TBetchExpand::DeviceLookup device = tickedBrowser(job);
        const QHash<QString, std::optional<FileModel>> &library = job.library;
        const TBetchExpand::FileLookup file = [&library](const QString &digest) { return library.value(digest); };
        const Pacing &p = job.pacing;
        return groups ? TBetchExpand::importCommonWsGroupPostFromData(job.kind, job.jobId, pairs, p.min, p.max,
                                                                      p.dayMax, p.startDay, device, file, env)
                      : TBetchExpand::importCommonWsContactPostFromData(job.kind, job.jobId, pairs, p.min, p.max,
                                                                        p.dayMax, p.startDay, device, file, env);
    };
}

Spec wsListSpec(const char *screen, bool groups)
{
    Spec s = messageRow(screen);
    s.commands = {"WS_SEND_MESSAGE"};
    s.targets.rows.removeAll(TargetsRow::Editor);
    s.content.attachment = [](qint64, const QString &) -> std::optional<Attachment> {
        return Attachment{&S::fileOption};
    };
    s.pacing.daily = QStringLiteral("5");
    // The tasks run from 00:00:01 to 23:59:50 whatever a window would say, so none is offered.
    s.pacing.leaveOut({PacingRow::Window});
    s.submit.checks = {Check::Kind};
    s.content.libraryFiles = true;
    s.submit.builderOnce = groups ? "importDezeTaskWsGroupPostFromData" : "importDezeTaskWsContactPostFromData";
    s.submit.expand = wsListMessages(groups);
    OwnTargetList list;
    list.refresh = &S::syncGroup;
    list.refreshAge = 5;
    list.selectAll = OwnTargetList::SelectAll::Box; // the box alone at the header's far end
    if (groups) {
        s.chooser.selectAll = true;
        list.header = &S::targetWsSelect;
        list.modes = {{QStringLiteral("0"), &S::all}, {QStringLiteral("1"), &S::allowSend}};
        list.mode = QStringLiteral("0");
        list.tickAllOnLoad = true;
        list.markOn = &S::allowSend;
        list.markOff = &S::onlyRead;
        list.load = wsGroups;
    } else {
        s.chooser.selectAll = false;
        s.title.fixed = &S::betchWsMessage;
        s.title.alone = true;
        list.header = &S::selContact;
        list.modes = {{QStringLiteral("1"), &S::wsContact}, {QStringLiteral("0"), &S::wsContactAll}};
        list.mode = QStringLiteral("1");
        list.markGlyph = Icons::Fa::AddressBook; // a contact of the phone's address book
        list.markOn = &S::wacontact;
        list.filterTitle = &S::cate;
        list.filterItems = [] {
            QList<QPair<qint64, QString>> out;
            for (const ContactGroupModel &c : Boxes::contactCategories().all())
                out.append({c.id, c.name});
            return out;
        };
        list.load = wsContacts;
    }
    s.listOwn(std::move(list));
    return s;
}

} // namespace

const QList<Spec> &browserWsListSpecs()
{
    static const QList<Spec> rows = {wsListSpec("BrowserBetchWsContactPostPage", false),
                                     wsListSpec("BrowserBetchWsGroupPostPage", true)};
    return rows;
}

} // namespace Batch
