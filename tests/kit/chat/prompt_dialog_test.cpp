// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "generated/l10n.h"
#include "kit/chat/prompt_dialog.h"
#include "kit/dialogs/popup_dialog.h"
#include "language_switch.h"
#include "model/browser_model.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

using namespace ApiTest;

TEST(PromptLinks, LinksComeApartAtBreaksBlanksAndEachHttps)
{
    EXPECT_EQ(Prompts::groupLinks(QStringLiteral("https://chat.whatsapp.com/A https://chat.whatsapp.com/B\n"
                                                 "junk https://chat.whatsapp.com/Chttps://chat.whatsapp.com/D")),
              (QStringList{QStringLiteral("https://chat.whatsapp.com/A"), QStringLiteral("https://chat.whatsapp.com/B"),
                           QStringLiteral("https://chat.whatsapp.com/C"), QStringLiteral("https://chat.whatsapp.com/D")}));
    EXPECT_TRUE(Prompts::groupLinks(QStringLiteral("no link here")).isEmpty());
}

// The device the join-group form queues its tasks for.
BrowserModel whatsAppDevice()
{
    BrowserModel device;
    device.id = 302;
    device.account = QStringLiteral("15555550177");
    return device;
}

// A window for the forms to stand over, gone before the stand-in.
class PromptTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        window = std::make_unique<QWidget>();
        window->resize(800, 600);
    }
    void TearDown() override
    {
        window.reset();
        ApiFixture::TearDown();
    }

    // Signed in with the device stored; the window shown.
    void signInWith(const BrowserModel &device)
    {
        signIn();
        MvTest::store().browser->putRecord(QString::number(device.id), device);
        window->show();
    }

    std::unique_ptr<QWidget> window;
};

TEST_F(PromptTest, TextAndTimeCloseWithTheirValueAndCancelWithNothing)
{
    window->show();
    PromptDialog *timed = Prompts::rpaTextTimeInput(QStringLiteral("Show"));
    auto asked = PromptDialog::ask(window.get(), timed);
    QTest::keyClicks(qobject_cast<QLineEdit *>(timed->fields().at(0)), QStringLiteral("Hello"));
    QTest::mouseClick(timed->submitButton(), Qt::LeftButton);
    EXPECT_EQ(run(std::move(asked)), std::optional<QString>(QStringLiteral("Hello:3")));

    PromptDialog *note = Prompts::websiteTagChange();
    auto cancelled = PromptDialog::ask(window.get(), note);
    QTest::mouseClick(note->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(run(std::move(cancelled)), std::nullopt);
}

// The model-name prompt follows a language switch while it is open: its title, its field's hint
// and its buttons are made again, the name typed stays and is what it closes with.
TEST_F(PromptTest, ModelNamePromptFollowsALanguageSwitchKeepingWhatWasTyped)
{
    window->show();
    PromptDialog *name = Prompts::aiAddModel();
    auto asked = PromptDialog::ask(window.get(), name);
    auto *field = qobject_cast<QLineEdit *>(name->fields().at(0));
    ASSERT_NE(field, nullptr);
    auto *heading = name->findChild<QLabel *>(QStringLiteral("PageTitle"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), QStringLiteral("Install new model"));
    QTest::keyClicks(field, QStringLiteral("qwen2.5:7b"));
    MvTest::afterEachSwitch([&] {
        EXPECT_EQ(heading->text(), S::aiAddModel());
        EXPECT_EQ(field->placeholderText(), S::modeName());
        EXPECT_EQ(name->submitButton()->text(), S::submit());
        EXPECT_EQ(name->cancelButton()->text(), S::cancel());
        EXPECT_EQ(field->text(), QStringLiteral("qwen2.5:7b"));
    });
    EXPECT_EQ(heading->text(), QStringLiteral("Install new model"));
    QTest::mouseClick(name->submitButton(), Qt::LeftButton);
    EXPECT_EQ(run(std::move(asked)), std::optional<QString>(QStringLiteral("qwen2.5:7b")));
}

TEST_F(PromptTest, JoinGroupQueuesOneTaskPerLinkAndAnEmptyFormStaysOpen)
{
    signInWith(whatsAppDevice());
    PromptDialog *join = Prompts::groupLinkInput(302);
    auto asked = PromptDialog::ask(window.get(), join);
    QTest::mouseClick(join->submitButton(), Qt::LeftButton);
    MvTest::spin(std::chrono::milliseconds(50));
    EXPECT_TRUE(PopupDialog::of(join) && PopupDialog::of(join)->isOpen());
    qobject_cast<QPlainTextEdit *>(join->fields().at(0))
        ->setPlainText(QStringLiteral("https://chat.whatsapp.com/A\nhttps://chat.whatsapp.com/B"));
    QTest::mouseClick(join->submitButton(), Qt::LeftButton);
    EXPECT_EQ(run(std::move(asked)), std::nullopt);
    int queued = 0;
    for (const Standin::LoggedRequest &r : server->requests())
        queued += r.path.endsWith(QStringLiteral("/task/deze/browser_add")) ? 1 : 0;
    EXPECT_EQ(queued, 2);
    // Once something was queued the device is told to look, once, a little later.
    auto wakes = [&] {
        QList<QJsonObject> out;
        for (const Standin::LoggedRequest &r : server->requests())
            if (r.path.endsWith(QStringLiteral("/robot_browser_op/send_task_to_robot")))
                out << QJsonDocument::fromJson(r.body).object();
        return out;
    };
    EXPECT_TRUE(wakes().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return wakes().size() == 1; }));
    EXPECT_EQ(wakes().first().value(QStringLiteral("cmd")).toInt(), 202);
    EXPECT_EQ(wakes().first().value(QStringLiteral("device_id")).toInt(), 302);
    MvTest::spin(std::chrono::milliseconds(300));
    EXPECT_EQ(wakes().size(), 1);
}

// A join task the back-end took while the dialog went away still wakes the device: the task is
// queued whatever became of the form.
TEST_F(PromptTest, JoinGroupClosedWhileQueueingStillWakesTheDevice)
{
    signInWith(whatsAppDevice());
    server->setFault(QStringLiteral("POST /task/deze/browser_add"), Standin::Fault::held());
    PromptDialog *join = Prompts::groupLinkInput(302);
    auto asked = PromptDialog::ask(window.get(), join);
    qobject_cast<QPlainTextEdit *>(join->fields().at(0))->setPlainText(QStringLiteral("https://chat.whatsapp.com/A"));
    QTest::mouseClick(join->submitButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return server->heldAnswers() == 1; }));
    PopupDialog::of(join)->closeDialog();
    EXPECT_EQ(run(std::move(asked)), std::nullopt);
    EXPECT_EQ(server->releaseHeld(), 1);
    ASSERT_TRUE(waitUntil([&] {
        for (const Standin::LoggedRequest &r : server->requests())
            if (r.path.endsWith(QStringLiteral("/robot_browser_op/send_task_to_robot")))
                return QJsonDocument::fromJson(r.body).object().value(QStringLiteral("cmd")).toInt() == 202;
        return false;
    }));
}

TEST_F(PromptTest, JoinGroupWithoutALinkFailsClosesAndWakesNothing)
{
    signInWith(whatsAppDevice());
    PromptDialog *join = Prompts::groupLinkInput(302);
    auto asked = PromptDialog::ask(window.get(), join);
    qobject_cast<QPlainTextEdit *>(join->fields().at(0))->setPlainText(QStringLiteral("join my group please"));
    QTest::mouseClick(join->submitButton(), Qt::LeftButton);
    // The device is woken a while after a task was queued, and only then: with the dialog's answer
    // in and no task queued, nothing more is sent.
    EXPECT_EQ(run(std::move(asked)), std::nullopt);
    for (const Standin::LoggedRequest &r : server->requests()) {
        EXPECT_FALSE(r.path.endsWith(QStringLiteral("/task/deze/browser_add")));
        EXPECT_FALSE(r.path.endsWith(QStringLiteral("/robot_browser_op/send_task_to_robot")));
    }
}

TEST_F(PromptTest, ReadingIntervalSavesWhatIsTypedOr300)
{
    BrowserModel device;
    device.id = 302;
    device.msgReadDuring = 45;
    signInWith(device);
    struct Case
    {
        QString typed;
        QString path;
    };
    const Case cases[] = {
        {QStringLiteral("90"), QStringLiteral("/common/browser/msg_during/302/90")},
        {QStringLiteral("soon"), QStringLiteral("/common/browser/msg_during/302/300")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        PromptDialog *interval = Prompts::browserMsgDuringInput(302);
        auto *field = qobject_cast<QLineEdit *>(interval->fields().at(0));
        EXPECT_EQ(field->text(), QStringLiteral("45"));
        auto asked = PromptDialog::ask(window.get(), interval);
        field->clear();
        QTest::keyClicks(field, c.typed);
        QTest::mouseClick(interval->submitButton(), Qt::LeftButton);
        EXPECT_EQ(run(std::move(asked)), std::nullopt);
        EXPECT_TRUE(answered(c.path));
    }
    // A device this computer does not know: an empty panel.
    PromptDialog *unknown = Prompts::browserMsgDuringInput(999);
    EXPECT_TRUE(unknown->fields().isEmpty());
    EXPECT_FALSE(unknown->submitButton()->isVisibleTo(unknown));
    delete unknown;
}

} // namespace
