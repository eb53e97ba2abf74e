// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/android_sync.h"
#include "api_fixture.h"
#include "generated/l10n.h"
#include "page/android/android_box_state.h"
#include "page/android/android_info_state.h"
#include "page/android/android_maintain_state.h"
#include "page/android/android_proxy_state.h"
#include "page/android/android_setting_state.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <generated/l10n.h>

#include <QJsonObject>

using namespace ApiTest;
using namespace std::chrono_literals;

namespace {

class AndroidStates : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        S::load(S::localeForLang(QStringLiteral("en")));
        signIn();
        ASSERT_TRUE(run(AndroidSync::syncAllAndroidDevice(0)).ok);
        server->clearRequests();
    }

    // The route's answers come after a while, once.
    void slow(const QString &route)
    {
        Standin::Fault late = Standin::Fault::delayed(300ms);
        late.times = 1;
        server->setFault(route, late);
    }
    void refuse(const QString &route) { server->setFault(route, Standin::Fault::envelope(500, QStringLiteral("busy"))); }

    const QString ProxyPool = QStringLiteral("GET /proxy/list/<page>/<rows>");
    const QString AppList = QStringLiteral("GET /robot_android_op/app/list/<id>/<page>/<size>");
    const QString LabelList = QStringLiteral("GET /label/list/<page>/<size>");
    const QString Maintain = QStringLiteral("POST /robot_android_op/maintain");
};

// The dashboard's state reads the phone from its record; the task switch and the deletion reach
// the back-end, a refusal comes back with its message, and a phone without a record asks nothing.
TEST_F(AndroidStates, DashboardActsOnItsPhone)
{
    AndroidInfoState state(403);
    ASSERT_TRUE(state.phone());
    EXPECT_EQ(state.phone()->id, 403);
    EXPECT_TRUE(run(state.lookUpProxy()));
    EXPECT_TRUE(answered(QStringLiteral("/proxy/list/1/10000")));
    EXPECT_TRUE(run(state.setTaskRun(true)).ok);
    EXPECT_EQ(server->requestsTo(apiPath(QStringLiteral("/common/android/run/403/"))).size(), 1);

    server->setFault(QStringLiteral("POST /robot_android_op/delete"), Standin::Fault::envelope(500, QStringLiteral("kept")));
    const ApiResult refused = run(state.remove());
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.msg, QStringLiteral("kept"));
    EXPECT_TRUE(AndroidSync::phone(403)) << "a refused deletion keeps the phone";

    AndroidInfoState unknown(999);
    server->clearRequests();
    EXPECT_FALSE(run(unknown.lookUpProxy()));
    EXPECT_EQ(run(unknown.updateCamera(QStringLiteral("RemoteImg"), {})), AndroidNotice{});
    EXPECT_EQ(requestCount(), 0);
}

// The per-app proxy state takes the phone's apps in name order; a refused listing keeps the apps
// it had and says why; a phone whose box lists no such container has nothing granted.
TEST_F(AndroidStates, ProxyWorkListsAppsAndKeepsThemOnARefusal)
{
    AndroidProxyWork work(401);
    work.state().phone = *AndroidSync::phone(401);
    const ApiResult listed = run(work.loadApps(0));
    ASSERT_TRUE(listed.ok) << listed.msg.toStdString();
    ASSERT_FALSE(work.state().apps.isEmpty());
    for (qsizetype i = 1; i < work.state().apps.size(); ++i)
        EXPECT_LE(work.state().apps.at(i - 1).name, work.state().apps.at(i).name);
    const QList<AndroidAppModel> before = work.state().apps;

    refuse(AppList);
    const ApiResult refused = run(work.loadApps(0));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.msg, QStringLiteral("busy"));
    EXPECT_EQ(work.state().apps.size(), before.size());

    work.state().phone.mip = QStringLiteral("127.0.0.250"); // no box answers there
    const ApiResult granted = run(work.grant(QStringLiteral("com.example.shop")));
    EXPECT_FALSE(granted.ok);
    EXPECT_EQ(granted.msg, S::noDevice());
}

// The settings state names the phone's label as the company's labels call it; without a label it
// asks nothing, a failed look-up names none, and neither does one answered after another label was chosen.
TEST_F(AndroidStates, SettingWorkNamesTheLabel)
{
    AndroidSettingWork work;
    work.state() = AndroidSettingState::of(*AndroidSync::phone(403), {}, QStringLiteral("me"));
    ASSERT_NE(work.state().label, 0);
    EXPECT_EQ(run(work.lookUpLabel()), std::optional<QString>(QStringLiteral("Warm leads")));

    refuse(LabelList);
    nowMs += 60'000; // past the cached answer
    EXPECT_EQ(run(work.lookUpLabel()), std::nullopt);
    server->clearRequests();
    const qint64 phoneLabel = work.state().label;
    work.state().label = 0;
    EXPECT_EQ(run(work.lookUpLabel()), std::nullopt);
    EXPECT_EQ(requestCount(), 0);

    // A label the operator picks while the look-up waits is not named over.
    server->clearFaults();
    nowMs += 60'000;
    work.state().label = phoneLabel;
    auto asking = work.lookUpLabel();
    work.state().label = phoneLabel + 1;
    EXPECT_EQ(run(std::move(asking)), std::nullopt);
    EXPECT_EQ(work.state().label, phoneLabel + 1);
}

// The upkeep sends the command, the country, the days as a whole number (0 for anything else) and
// the phone; a press while the call waits sends nothing; a refusal comes back with its message.
TEST_F(AndroidStates, UpkeepSendsOnceAndReadsTheDays)
{
    const struct
    {
        const char *typed;
        qint64 days;
    } cases[] = {{"15", 15}, {" 7 ", 7}, {"", 0}, {"seven", 0}, {"3.5", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(AndroidMaintainState::daysOf(QString::fromLatin1(c.typed)), c.days) << c.typed;

    AndroidMaintainState state(QStringLiteral("DEZE_TIKTOK_ANDROID_MAINTAIN"), 403);
    CountryModel country;
    country.id = 44;
    state.setCountry(country);
    slow(Maintain);
    auto first = state.submit(QStringLiteral("15"));
    EXPECT_TRUE(state.busy());
    EXPECT_EQ(run(state.submit(QStringLiteral("15"))), std::nullopt) << "the first press still waits";
    const std::optional<ApiResult> sent = run(std::move(first));
    ASSERT_TRUE(sent);
    EXPECT_TRUE(sent->ok) << sent->msg.toStdString();
    EXPECT_FALSE(state.busy());
    const QList<Standin::LoggedRequest> asked = server->requestsTo(apiPath(QStringLiteral("/robot_android_op/maintain")));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().json().object(),
              (QJsonObject{{"device_id", 403}, {"cmd", "DEZE_TIKTOK_ANDROID_MAINTAIN"}, {"country_id", 44}, {"day", 15}}));

    refuse(Maintain);
    const std::optional<ApiResult> refused = run(state.submit(QStringLiteral("x")));
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->ok);
    EXPECT_EQ(refused->msg, QStringLiteral("busy"));
    EXPECT_FALSE(state.busy());
}

// The filter menus offer "All" and then their values; a menu closed without a choice clears the
// box and the label filter and keeps the seat.
TEST_F(AndroidStates, ListShellFilterMenus)
{
    Settings::mips.set({QStringLiteral("10.0.0.5"), QStringLiteral("10.0.0.6")});
    const auto texts = [](AndroidBoxState::Filter filter) {
        QStringList out;
        for (const AndroidBoxState::Choice &c : AndroidBoxState::choices(filter))
            out << c.text;
        return out;
    };
    EXPECT_EQ(texts(AndroidBoxState::Filter::Box), (QStringList{S::selAll(), "10.0.0.5", "10.0.0.6"}));
    const QStringList seats = texts(AndroidBoxState::Filter::Seat);
    ASSERT_EQ(seats.size(), 13);
    EXPECT_EQ(seats.first(), S::all());
    EXPECT_EQ(seats.last(), QStringLiteral("12"));
    const QList<AndroidBoxState::Choice> labels = AndroidBoxState::choices(AndroidBoxState::Filter::Label);
    ASSERT_GE(labels.size(), 2);
    EXPECT_EQ(labels.first().value.toLongLong(), 0);

    AndroidBoxState::choose(AndroidBoxState::Filter::Box, QVariant(QStringLiteral("10.0.0.6")));
    AndroidBoxState::choose(AndroidBoxState::Filter::Seat, QVariant(QStringLiteral("4")));
    AndroidBoxState::choose(AndroidBoxState::Filter::Label, labels.at(1).value);
    EXPECT_EQ(AndroidKeys::boxSel.get(), QStringLiteral("10.0.0.6"));
    EXPECT_EQ(AndroidKeys::sortSel.get(), QStringLiteral("4"));
    EXPECT_EQ(AndroidKeys::labelSel.get(), labels.at(1).value.toLongLong());
    for (const auto filter : {AndroidBoxState::Filter::Box, AndroidBoxState::Filter::Seat, AndroidBoxState::Filter::Label})
        AndroidBoxState::choose(filter, std::nullopt);
    EXPECT_EQ(AndroidKeys::boxSel.get(), QString());
    EXPECT_EQ(AndroidKeys::sortSel.get(), QStringLiteral("4"));
    EXPECT_EQ(AndroidKeys::labelSel.get(), 0);
}

// The list shell's state lists the stored phones the search text matches.
TEST_F(AndroidStates, ListShellListsWhatTheSearchMatches)
{
    AndroidBoxState state;
    const QList<qint64> all = state.listed();
    ASSERT_GE(all.size(), 3);
    const AndroidModel one = *AndroidSync::phone(all.first());
    state.setSearch(one.name);
    EXPECT_TRUE(state.listed().contains(one.id));
    EXPECT_LT(state.listed().size(), all.size());
    state.setSearch(QStringLiteral("no phone is called this"));
    EXPECT_TRUE(state.listed().isEmpty());
    EXPECT_TRUE(run(AndroidBoxState::refresh()).ok);
    refuse(QStringLiteral("GET /robot_android_op/list/<page>/<size>"));
    nowMs += 60'000; // past the cached answer
    EXPECT_FALSE(run(AndroidBoxState::refresh()).ok);
}

// Each state deleted while its call waits changes nothing, and the call still ends.
TEST_F(AndroidStates, DeletedWhileACallWaits)
{
    slow(ProxyPool);
    auto info = std::make_unique<AndroidInfoState>(403);
    auto proxy = info->lookUpProxy();
    info.reset();
    EXPECT_FALSE(run(std::move(proxy)));

    slow(AppList);
    auto work = std::make_unique<AndroidProxyWork>(401);
    auto apps = work->loadApps(0);
    work.reset();
    EXPECT_TRUE(run(std::move(apps)).ok);

    auto setting = std::make_unique<AndroidSettingWork>();
    auto scan = setting->scan(QStringLiteral("127.0.0.250"), QString());
    setting.reset();
    EXPECT_FALSE(run(std::move(scan)));

    slow(Maintain);
    auto upkeep = std::make_unique<AndroidMaintainState>(QStringLiteral("DEZE_FACEBOOK_ANDROID_MAINTAIN"), 403);
    auto sent = upkeep->submit(QStringLiteral("1"));
    upkeep.reset();
    const std::optional<ApiResult> answer = run(std::move(sent));
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->ok);
}

} // namespace
