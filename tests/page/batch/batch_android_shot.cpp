// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: opens the phone message, group-post and business-card batch screens and a phone's
// lead list through the real start-up against the stand-in, fills them as an operator would and
// saves a picture of each into the folder in MV_SHOT_DIR (default: the working folder), in the
// language of MV_SHOT_LANG. Run it on a display.
#include "app_fixture.h"

#include "kit/theme/theme.h"
#include "main/app_root.h"
#include "api/android_sync.h"
#include "model/android_model.h"
#include "model/label_model.h"
#include "page/batch/batch_pages.h"
#include "page/routes/navigation.h"
#include "page/timer/timer_task_list_page.h"
#include "util/store/settings.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

class BatchAndroidShot : public AppTest::AppFixture
{
};

TEST_F(BatchAndroidShot, Save)
{
    Theme::apply(*qApp);
    if (const QString lang = qEnvironmentVariable("MV_SHOT_LANG"); !lang.isEmpty()) {
        Settings::lang.set(lang);
        AppRoot::applyLanguage();
    }
    struct Phone
    {
        qint64 id;
        const char *name;
        qint64 mnum;
        bool online;
    };
    const Phone phones[] = {{951, "Shop phone A", 3, true}, {952, "Shop phone B", 0, true}, {953, "Warehouse phone", 12, false}};
    QList<QJsonObject> &androids = server.state().tables[QStringLiteral("androids")];
    for (const Phone &p : phones)
        androids << QJsonObject{{QStringLiteral("id"), p.id},
                                {QStringLiteral("uid"), 1001},
                                {QStringLiteral("uuid"), QStringLiteral("R58N%1X").arg(p.id)},
                                {QStringLiteral("name"), QString::fromLatin1(p.name)}};
    signIn();
    const QDir dir(qEnvironmentVariable("MV_SHOT_DIR", QStringLiteral(".")));
    const QString suffix = qEnvironmentVariable("MV_SHOT_LANG", QStringLiteral("en"));
    auto save = [&](const char *name) {
        MvTest::spin(std::chrono::milliseconds(800));
        ASSERT_TRUE(view->window()->grab().save(dir.filePath(QStringLiteral("%1_%2.png").arg(QLatin1String(name), suffix))));
    };
    LabelModel label;
    label.id = 7101;
    label.name = QStringLiteral("Kuala Lumpur");
    MvTest::store().label->replaceAll({{QStringLiteral("7101"), QVariant::fromValue(label)}});
    QList<qint64> ids;
    for (const Phone &p : phones) {
        AndroidModel a;
        a.id = p.id;
        a.uuid = QStringLiteral("R58N%1X").arg(p.id);
        a.name = QString::fromLatin1(p.name);
        a.mnum = p.mnum;
        a.isOnline = p.online;
        a.label = p.id == 953 ? 0 : 7101;
        MvTest::store().android->putRecord(QString::number(a.id), a);
        ids << a.id;
    }
    AndroidKeys::androidIds.set(ids);

    auto shown = [&]() -> BatchFrame * {
        BatchFrame *frame = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            for (BatchFrame *f : view->findChildren<BatchFrame *>())
                if (f->isVisible() && f->kindLoaded())
                    frame = f;
            return frame != nullptr;
        }));
        return frame;
    };
    auto openFrom = [&](const QString &command, const QString &control) -> BatchFrame * {
        Navigation::go(QStringLiteral("/timerTask/") + command);
        TimerTaskListPage *list = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (list = view->findChild<TimerTaskListPage *>()) && list->isVisible(); }));
        for (QToolButton *button : list->findChildren<QToolButton *>())
            if (button->text() == control) {
                button->click();
                break;
            }
        return shown();
    };
    auto fill = [](BatchFrame *frame, const QString &targets, const QString &name) {
        if (!targets.isEmpty())
            frame->findChild<QPlainTextEdit *>(QStringLiteral("targetEditor"))->setPlainText(targets);
        frame->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(name);
    };

    BatchFrame *message = openFrom(QStringLiteral("DEZE_FACEBOOK_MESSENGER"), S::betchTaskAddPhone());
    ASSERT_NE(message, nullptr);
    fill(message, QStringLiteral("https://www.facebook.com/lina.moreau\nhttps://www.facebook.com/toms.garden"),
         QStringLiteral("Spring offers"));
    message->form().state->setValue(QStringLiteral("content"), QStringLiteral("Hello! Our spring sale starts today==sep==Hi, a new menu is out"));
    Q_EMIT message->form().state->reloaded();
    save("batch_android_message");

    BatchFrame *tiktok = openFrom(QStringLiteral("DEZE_TIKTOK_MESSAGE"), S::betchTaskAdd());
    ASSERT_NE(tiktok, nullptr);
    fill(tiktok, QStringLiteral("https://www.tiktok.com/@candle.studio\nhttps://www.tiktok.com/@soap.lab"), QStringLiteral("TikTok DMs"));
    tiktok->form().state->setValue(QStringLiteral("message"), QStringLiteral("Love your candles! Can we collaborate?"));
    tiktok->form().state->setValue(QStringLiteral("comment"), QStringLiteral("Beautiful work"));
    tiktok->form().state->setValue(QStringLiteral("follow"), true);
    Q_EMIT tiktok->form().state->reloaded();
    save("batch_android_message_single");

    BatchFrame *group = openFrom(QStringLiteral("DEZE_FACEBOOK_GROUP_POST"), S::betchTaskAddPhone());
    ASSERT_NE(group, nullptr);
    fill(group, QStringLiteral("https://www.facebook.com/groups/klbakers\nhttps://www.facebook.com/groups/klfoodies"),
         QStringLiteral("Weekend bread"));
    group->form().state->setValue(QStringLiteral("content"), QStringLiteral("Fresh sourdough every Saturday==sep==Order by Friday"));
    group->form().state->setValue(QStringLiteral("position"), QStringLiteral("Bangsar, Kuala Lumpur"));
    Q_EMIT group->form().state->reloaded();
    save("batch_android_group_post");

    BatchFrame *card = openFrom(QStringLiteral("DEZE_TIKTOK_CARD"), S::betchTaskAdd());
    ASSERT_NE(card, nullptr);
    fill(card, QStringLiteral("https://www.tiktok.com/@candle.studio\nhttps://www.tiktok.com/@soap.lab\nhttps://www.tiktok.com/@tea.corner"),
         QStringLiteral("Cards to new fans"));
    card->setTicked(951, true);
    save("batch_android_card");

    Navigation::go(QStringLiteral("/android/951/tiktok_sendable_user"));
    MvTest::spin(std::chrono::milliseconds(1500));
    save("batch_android_sendable_users");

    Navigation::go(QStringLiteral("/android/951/tk_maintain"));
    save("batch_android_maintain");
}

} // namespace
