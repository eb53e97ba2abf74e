// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_create_state.h"

#include "api/browser_api.h"
#include "generated/l10n.h"
#include "service/launcher/browser_device_ops.h"
#include "service/launcher/browser_device_sync.h"
#include "service/launcher/browser_ext_device.h"
#include "service/launcher/browser_targets.h"
#include "service/launcher/fbrowser_model_ext.h"
#include "util/store/settings.h"

#include <QRandomGenerator>

namespace {

std::function<int(int)> &draw()
{
    static std::function<int(int)> d = [](int count) { return int(QRandomGenerator::global()->bounded(count)); };
    return d;
}

qint64 drawProxy(const QList<ProxyModel> &list)
{
    return list.isEmpty() ? 0 : list.at(draw()(int(list.size()))).id;
}

QString joinIds(const QList<ProxyModel> &list)
{
    QStringList ids;
    for (const ProxyModel &p : list)
        ids << QString::number(p.id);
    return ids.join(QLatin1Char(','));
}

QStringList dedupe(const QStringList &items)
{
    QStringList out;
    for (const QString &item : items)
        if (!item.isEmpty() && !out.contains(item))
            out << item;
    return out;
}

BrowserCreateState::Outcome warn(const QString &text)
{
    return {BrowserCreateState::Outcome::Kind::Warn, text};
}

BrowserCreateState::Outcome summary(int created, int failed, const QStringList &messages)
{
    if (failed == 0)
        return {BrowserCreateState::Outcome::Kind::Ok, S::success(), created, 0};
    return {BrowserCreateState::Outcome::Kind::Summary,
            S::createSuccFail(created, failed, messages.join(QLatin1Char(','))), created, failed};
}

} // namespace

BrowserCreateForm BrowserCreateForm::defaults(Kind kind)
{
    BrowserCreateForm f;
    f.kind = kind;
    f.website = BrowserExt::startPage(f.target);
    return f;
}

void BrowserCreateForm::chooseTarget(qint64 code)
{
    target = code;
    website = BrowserExt::startPage(code);
}

void BrowserCreateForm::chooseLangMode(const QString &mode)
{
    langsel = mode;
    if (mode == QLatin1String("hand") && lang.isEmpty())
        lang = QStringLiteral("en-US");
}

namespace BrowserCreateRules {

QStringList splitItems(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("||")).replace(QStringLiteral("\n"), QStringLiteral("||"));
    return dedupe(t.split(QStringLiteral("||")));
}

QStringList splitAccountLines(const QString &text)
{
    QString t = text;
    t.replace(QChar(0xFF5C), QLatin1Char('|'));
    // Line breaks only: base32 secrets and passwords may hold "==".
    QStringList out;
    for (QString line : t.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!line.isEmpty())
            out << line;
    }
    return out;
}

std::optional<Account> parseAccount(const QString &line)
{
    const QStringList fields = line.split(QLatin1Char('|'));
    if (fields.size() < 3)
        return std::nullopt;
    if (fields.size() == 4)
        return Account{fields.at(3), fields.mid(0, 3).join(QLatin1Char('|'))};
    return Account{fields.at(0), line};
}

FBrowserModel profile(const BrowserCreateForm &form, const QString &name, const QString &host)
{
    FBrowserModel p = BrowserExt::newLocalProfile(BrowserExt::newProfileUuid(name), name, form.target, host);
    p.home = form.website;
    p.label = form.label;
    p.preProxy = joinIds(form.preProxies);
    p.blockSource = form.blockSource;
    p.headless = form.headless;
    p.fixView = form.fixView;
    p.langsel = form.langsel;
    p.lang = form.lang;
    return p;
}

} // namespace BrowserCreateRules

void BrowserCreateState::setDraw(std::function<int(int)> d)
{
    draw() = d ? std::move(d) : [](int count) { return int(QRandomGenerator::global()->bounded(count)); };
}

QCoro::Task<BrowserCreateState::Outcome> BrowserCreateState::create(BrowserCreateForm *form, QString host)
{
    switch (form->kind) {
    case BrowserCreateForm::Kind::Single:
        co_return co_await createSingle(form, host);
    case BrowserCreateForm::Kind::Mut:
        co_return co_await createMut(form, host);
    case BrowserCreateForm::Kind::TwoFa:
        co_return co_await create2fa(form, host);
    }
    co_return Outcome{};
}

QCoro::Task<BrowserCreateState::Outcome> BrowserCreateState::createSingle(BrowserCreateForm *form, QString host)
{
    if (form->name.isEmpty() || form->website.isEmpty())
        co_return warn(S::pifm());
    FBrowserModel p = BrowserCreateRules::profile(*form, form->name, host);
    p.proxy = form->proxy ? form->proxy->id : 0;
    p.cookie = BrowserExt::resetCookie(form->cookie, form->website);
    p.timezone = form->timezone;
    p.index = Settings::browserIds.get().size();
    const auto manager = BrowserExt::findManager();
    if (!manager)
        co_return warn(S::managerNotFound());
    const BrowserModel device = BrowserExt::newDeviceRecord(p, manager->id);
    const auto added = co_await BrowserApi::apiBrowserAdd(device);
    if (!added.ok)
        co_return warn(added.msg);
    p.id = added.value;
    FBrowserModelExt::save(p);
    co_await Sync::syncAllBrowserDevice(0);
    form->name.clear();
    form->cookie.clear();
    co_return Outcome{Outcome::Kind::Ok, S::success(), 1, 0};
}

QCoro::Task<BrowserCreateState::Outcome> BrowserCreateState::createMut(BrowserCreateForm *form, QString host)
{
    if (form->names.isEmpty() || form->website.isEmpty())
        co_return warn(S::pifm());
    const QStringList names = BrowserCreateRules::splitItems(form->names);
    QStringList cookies;
    for (const QString &c : BrowserCreateRules::splitItems(form->cookies)) {
        const QString converted = BrowserExt::resetCookie(c, form->website);
        if (!cookies.contains(converted))
            cookies << converted;
    }
    if (!cookies.isEmpty() && cookies.size() != names.size())
        co_return warn(S::nameDiffCookie());
    const auto manager = BrowserExt::findManager();
    if (!manager)
        co_return warn(S::managerNotFound());
    qint64 index = Settings::browserIds.get().size();
    int created = 0;
    QStringList messages;
    for (qsizetype i = 0; i < names.size(); ++i) {
        FBrowserModel p = BrowserCreateRules::profile(*form, names.at(i), host);
        p.proxy = drawProxy(form->targetProxies);
        p.cookie = cookies.isEmpty() ? QString() : cookies.at(i);
        p.index = index;
        BrowserModel device = BrowserExt::newDeviceRecord(p, manager->id);
        device.index = index;
        const auto added = co_await BrowserApi::apiBrowserAdd(device);
        if (!added.ok) {
            messages << added.msg;
            continue;
        }
        p.id = added.value;
        FBrowserModelExt::save(p);
        ++index;
        ++created;
    }
    co_await Sync::syncAllBrowserDevice(0);
    form->names.clear();
    form->cookies.clear();
    co_return summary(created, int(names.size()) - created, messages);
}

QCoro::Task<BrowserCreateState::Outcome> BrowserCreateState::create2fa(BrowserCreateForm *form, QString host)
{
    const QStringList lines = BrowserCreateRules::splitAccountLines(form->accounts);
    if (lines.isEmpty())
        co_return warn(S::pifm());
    const auto manager = BrowserExt::findManager();
    if (!manager)
        co_return warn(S::managerNotFound());
    int created = 0;
    QStringList messages;
    QList<QPair<qint64, QString>> logins;
    for (const QString &line : lines) {
        const auto account = BrowserCreateRules::parseAccount(line);
        if (!account)
            continue;
        FBrowserModel p = BrowserCreateRules::profile(*form, account->name, host);
        p.proxy = drawProxy(form->targetProxies);
        BrowserModel device = BrowserExt::newDeviceRecord(p, manager->id);
        // The login line goes to the back-end only; the local profile never holds it.
        device.login = account->login;
        const auto added = co_await BrowserApi::apiBrowserAdd(device);
        if (!added.ok) {
            messages << added.msg;
            continue;
        }
        p.id = added.value;
        logins.append({added.value, account->login});
        FBrowserModelExt::save(p);
        ++created;
    }
    if (created > 0) {
        co_await Sync::syncAllBrowserDevice(0);
        for (const auto &[id, login] : std::as_const(logins))
            co_await BrowserExt::queueLogin(id, form->target, login);
    }
    form->accounts.clear();
    co_return summary(created, int(lines.size()) - created, messages);
}
