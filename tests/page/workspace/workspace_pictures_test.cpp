// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/api_box.h"
#include "api/host_avatar.h"
#include "api/whatsapp_sync.h"
#include "generated/l10n.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/chat/prompt_dialog.h"
#include "kit/chat/ws_avatar.h"
#include "kit/list/pull_refresh.h"
#include "kit/toast/toast_pill.h"
#include "language_switch.h"
#include "model/browser_model.h"
#include "model/topic.h"
#include "page/workspace/group_create_page.h"
#include "page/workspace/local_picture.h"
#include "page/workspace/workspace_keys.h"
#include "page/workspace/ws_change_about.h"
#include "page/workspace/ws_change_photo.h"
#include "page/workspace/ws_chat_info.h"
#include "page/workspace/ws_contact_box_page.h"
#include "page/workspace/ws_host_sync.h"
#include "service/launcher/browser_ext_device.h"
#include "util/config/deployment.h"
#include "util/helpers/chat_avatar.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "workspace_fixture.h"

#include <QApplication>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <toast_log.h>

namespace {

class WorkspacePictures : public WorkspaceTest::WorkspaceFixture
{
protected:
    void SetUp() override
    {
        WorkspaceFixture::SetUp();
        useStandinStore();
    }

    void TearDown() override
    {
        LocalPicture::setPicker({});
        WorkspaceFixture::TearDown();
    }


    static QString toast()
    {
        auto *pill = qobject_cast<ToastPill *>(ToastSlot::instance().current());
        return pill ? pill->text() : QString();
    }

    int requestsTo(const QString &path) const
    {
        const QList<Standin::LoggedRequest> requests = server.requests();
        return int(std::count_if(requests.cbegin(), requests.cend(),
                                 [&](const Standin::LoggedRequest &r) { return r.path == path; }));
    }

    QTemporaryDir files;
};

// The contact panel shows the contact's picture once it arrives, the number's country, and
// "Refresh" downloads the picture again.
TEST_F(WorkspacePictures, TheContactPanelShowsPictureAndCountry)
{
    server.state().tables[QStringLiteral("device_contacts")][0].insert(QStringLiteral("avatar"), true);
    const std::unique_ptr<WsChatInfo> shown = openContactPanel();
    WsChatInfo &panel = *shown;
    const QString key = contactKey;
    ASSERT_TRUE(panel.filled());
    EXPECT_EQ(panel.country()->text(), QStringLiteral("United States/美国"));
    const QString address = Tools::wsAvatarUrl(key);
    EXPECT_EQ(panel.avatarAddress(), address);
    ASSERT_TRUE(waitUntil([&] { return !AvatarPictures::instance().picture(address).isNull(); }));

    const QString path = QStringLiteral("/static/avatar/15555550188.png");
    const int before = requestsTo(path);
    QTest::mouseClick(panel.refreshButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return requestsTo(path) > before; })) << "the picture is downloaded again";
    const Settings::Key<qint64> changed{Topic::photoChange(address), 0};
    EXPECT_TRUE(waitUntil([&] { return changed.get() > 0; })) << "the avatar views are told to read it again";
}

// A contact without a picture keeps the placeholder: the failed fetch is not repeated per paint.
TEST_F(WorkspacePictures, AMissingPictureIsAskedOnce)
{
    signIn();
    const QString address = server.baseUrl() + QStringLiteral("/static/avatar/15555550999.png");
    EXPECT_TRUE(AvatarPictures::instance().picture(address).isNull());
    const QString path = QStringLiteral("/static/avatar/15555550999.png");
    ASSERT_TRUE(waitUntil([&] { return requestsTo(path) == 1; }));
    MvTest::spin(std::chrono::milliseconds(100));
    EXPECT_TRUE(AvatarPictures::instance().picture(address).isNull());
    MvTest::spin(std::chrono::milliseconds(100));
    EXPECT_EQ(requestsTo(path), 1);
}

// The two edit pages show the header's texts without a face, over a form that keeps to its
// width however wide the page is.
TEST_F(WorkspacePictures, TheEditPagesShowNoFaceAndANarrowForm)
{
    signIn();
    storeDevice();
    WsChangePhoto photo(302, QStringLiteral("15555550177"));
    WsChangeAbout about(302, QStringLiteral("15555550177"));
    for (AccountEditPage *page : {static_cast<AccountEditPage *>(&photo), static_cast<AccountEditPage *>(&about)}) {
        page->resize(1100, 600);
        page->show();
        ASSERT_TRUE(waitUntil([&] { return page->filled(); }));
        EXPECT_FALSE(page->avatarShown());
        const QMargins margins = page->body()->contentsMargins();
        ASSERT_TRUE(waitUntil([&] { return page->bodyColumn()->width() < 1000; }));
        EXPECT_EQ(page->bodyColumn()->width(), AccountEditPage::BodyWidth + margins.left() + margins.right());
    }
    // The about text's field: no border, the word "About" after it.
    EXPECT_FALSE(about.field()->hasFrame());
    EXPECT_EQ(about.suffix()->text(), S::about());
    ASSERT_TRUE(about.suffix()->isVisibleTo(&about));
    EXPECT_GT(about.suffix()->mapTo(&about, QPoint(0, 0)).x(), about.field()->mapTo(&about, QPoint(0, 0)).x());
}

// "Local" uploads a picture from this computer; a wrong kind or a too large file is refused with
// a clear message before anything is sent.
TEST_F(WorkspacePictures, ThePhotoPageUploadsALocalPicture)
{
    signIn();
    storeDevice();
    WsChangePhoto page(302, QStringLiteral("15555550177"));
    ASSERT_TRUE(shownFilled(page, {600, 600}));
    EXPECT_TRUE(page.localSource()->isChecked()) << "the page starts on this computer's files";

    struct Case
    {
        const char *name;
        qint64 size;
        QString toast; // empty: uploaded
    };
    const Case cases[] = {
        {"notes.bmp", 100, S::formatErr()},
        {"huge.png", 10 * 1'048'576 + 1, S::uploadLimit(10)},
        {"face.png", 0, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = files.filePath(QString::fromLatin1(c.name));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        if (c.size > 0) {
            out.resize(c.size);
        } else {
            QFile logo(QStringLiteral(":/standin/demo/library/logo.png"));
            ASSERT_TRUE(logo.open(QIODevice::ReadOnly));
            out.write(logo.readAll());
        }
        out.close();
        LocalPicture::setPicker([path](QWidget *) -> QCoro::Task<QString> { co_return QString(path); });
        ToastSlot::instance().clear();
        QTest::mouseClick(page.selectButton(), Qt::LeftButton);
        if (c.toast.isEmpty()) {
            ASSERT_TRUE(waitUntil([&] { return !page.chosen().isEmpty(); }));
            EXPECT_TRUE(page.selectButton()->isEnabled());
        } else {
            ASSERT_TRUE(waitUntil([&] { return !toast().isEmpty(); }));
            EXPECT_EQ(toast(), c.toast);
            EXPECT_TRUE(page.chosen().isEmpty());
        }
    }
}

// While a picture uploads, the select button says so in the language switched to, and afterwards
// asks for a picture again in that language.
TEST_F(WorkspacePictures, ThePhotoPageTellsItUploadsInTheLanguageSwitchedTo)
{
    signIn();
    storeDevice();
    WsChangePhoto page(302, QStringLiteral("15555550177"));
    ASSERT_TRUE(shownFilled(page, {600, 600}));
    const QString path = files.filePath(QStringLiteral("face.png"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/standin/demo/library/logo.png"), path));
    LocalPicture::setPicker([path](QWidget *) -> QCoro::Task<QString> { co_return QString(path); });
    server.setFault(QStringLiteral("GET /resource/query_list_md5/<md5s>"), Standin::Fault::held());
    QTest::mouseClick(page.selectButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return server.heldAnswers() == 1; }));
    MvTest::afterEachSwitch([&] {
        EXPECT_FALSE(page.selectButton()->isEnabled());
        EXPECT_EQ(page.selectButton()->text(), S::b84());
    });
    S::load(S::localeForLang(QStringLiteral("zh")));
    const auto english = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    server.clearFaults();
    EXPECT_EQ(server.releaseHeld(), 1);
    ASSERT_TRUE(waitUntil([&] { return !page.chosen().isEmpty(); }));
    EXPECT_TRUE(page.selectButton()->isEnabled());
    EXPECT_EQ(page.selectButton()->text(), S::selectImg());
}

// The preview shows the account's picture until one is chosen, and keeps a choice until the other
// source is chosen; Refresh fetches the account's picture anew, and Submit without a choice warns,
// sends nothing, and still asks the device for the account's picture and reads it anew.
TEST_F(WorkspacePictures, ThePhotoPagePreviewsAndRefreshesThePicture)
{
    signIn();
    storeDevice();
    BrowserModel device = *Boxes::browsers().find(302);
    device.avatar = QStringLiteral("avatar/15555550177.png");
    MvTest::store().browser->putRecord(QStringLiteral("302"), device);
    QStringList reloaded;
    Avatars::setPictureReload([&](QString address) -> QCoro::Task<bool> {
        reloaded << address;
        co_return true;
    });
    const auto uninstall = qScopeGuard([] { Avatars::setPictureReload({}); });
    WsChangePhoto page(302, QStringLiteral("15555550177"));
    ASSERT_TRUE(shownFilled(page, {600, 600}));
    const QString account = BrowserExt::wsAvatarUrl(*Boxes::browsers().find(302));
    ASSERT_FALSE(account.isEmpty());
    ASSERT_TRUE(page.preview());
    EXPECT_EQ(page.preview()->address(), account);
    EXPECT_EQ(page.preview()->width(), WsChangePhoto::PreviewWidth);

    const QString chosen = server.baseUrl() + QStringLiteral("/static/library/logo.png");
    page.choose(chosen);
    EXPECT_EQ(page.preview()->address(), chosen);
    QTest::mouseClick(page.localSource(), Qt::LeftButton); // the source already chosen keeps it
    EXPECT_EQ(page.chosen(), chosen);
    EXPECT_EQ(page.preview()->address(), chosen);
    QTest::mouseClick(page.resourceSource(), Qt::LeftButton); // another source clears the choice
    EXPECT_TRUE(page.chosen().isEmpty());
    EXPECT_EQ(page.preview()->address(), account);

    EXPECT_EQ(page.refreshButton()->text(), S::settingFresh());
    QTest::mouseClick(page.refreshButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return reloaded.size() == 1; }));
    EXPECT_EQ(reloaded.first(), account);

    const auto sent = [&] {
        int n = 0;
        for (const Standin::LoggedRequest &r : server.requests())
            n += r.path.contains(QLatin1String("send_task_to_robot"));
        return n;
    };
    const int before = sent();
    ToastLog toasts;
    qApp->installEventFilter(&toasts);
    MvTest::waitTask(page.submit());
    qApp->removeEventFilter(&toasts);
    ASSERT_FALSE(toasts.texts.isEmpty());
    EXPECT_EQ(toasts.texts.first(), S::c9());
    EXPECT_EQ(reloaded.size(), 2) << "the account's picture is read anew after Submit";
    EXPECT_EQ(sent(), before + 1) << "only the avatar sync (command 232) went to the device";
}

// Wheeling up past the top of the contact list reads the device's contacts again; a failure is
// toasted and the list keeps its rows.
TEST_F(WorkspacePictures, PullingTheContactListRefreshesIt)
{
    signIn();
    storeDevice();
    MvTest::waitTask(Sync::syncAllContactByNumber(302, 0));
    WsContactBoxPage page(302);
    page.resize(400, 600);
    page.show();
    ASSERT_TRUE(waitUntil([&] { return page.shown().size() == 2; }));
    const QString path = QStringLiteral("/b/whatsapp/device_contacts/302");
    ASSERT_TRUE(waitUntil([&] { return requestsTo(path) >= 1; }));
    MvTest::spin(std::chrono::milliseconds(400)); // the tab's own read, 300 ms after opening
    const auto pull = [&] {
        const QPointF at(20, 20);
        QWheelEvent wheel(at, page.list()->viewport()->mapToGlobal(at), QPoint(), QPoint(0, PullRefresh::WheelPull),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(page.list()->viewport(), &wheel);
    };

    // Answers younger than the pull's age would come from the client's cache.
    ApiBox::instance().clearCache();
    const int before = requestsTo(path);
    pull();
    ASSERT_TRUE(waitUntil([&] { return !page.pullRefresh()->running(); }));
    EXPECT_EQ(requestsTo(path), before + 1);

    server.setFault(QStringLiteral("GET /whatsapp/device_contacts/<browser>"),
                    Standin::Fault::envelope(500, QStringLiteral("device offline")));
    ApiBox::instance().clearCache();
    ToastSlot::instance().clear();
    pull();
    ASSERT_TRUE(waitUntil([&] { return !toast().isEmpty(); }));
    EXPECT_EQ(toast(), QStringLiteral("device offline"));
    EXPECT_EQ(page.shown().size(), 2);
}

// The group dialog puts the group picture beside the name; without a chosen picture the queued
// task carries an empty one.
TEST_F(WorkspacePictures, TheGroupDialogHasAPictureBesideTheName)
{
    signIn();
    storeDevice();
    PromptDialog *dialog = GroupCreatePage::make(302);
    auto asked = PromptDialog::ask(view.get(), dialog);
    ASSERT_TRUE(dialog->findChild<QWidget *>(QStringLiteral("groupPicture")));
    QTest::keyClicks(qobject_cast<QLineEdit *>(dialog->fields().at(0)), QStringLiteral("Riders"));
    QTest::keyClicks(qobject_cast<QPlainTextEdit *>(dialog->fields().at(1)), QStringLiteral("15555550188"));
    QTest::mouseClick(dialog->submitButton(), Qt::LeftButton);
    MvTest::waitTask(std::move(asked));
    const QList<Standin::LoggedRequest> requests = server.requests();
    const auto queued = std::find_if(requests.cbegin(), requests.cend(), [](const Standin::LoggedRequest &r) {
        return r.path == QLatin1String("/b/task/deze/browser_add");
    });
    ASSERT_NE(queued, requests.cend());
    const QString config = queued->json().object().value(QStringLiteral("config")).toString();
    EXPECT_EQ(config, GroupCreatePage::config(15555550177, QStringLiteral("Riders"), QString(), {"15555550188"}));
}

// The group dialog's name takes one line of at most 100 characters, and its member field says
// how the numbers are written.
TEST_F(WorkspacePictures, TheGroupDialogBoundsTheNameAndExplainsTheMembers)
{
    std::unique_ptr<PromptDialog> dialog(GroupCreatePage::make(302));
    auto *name = qobject_cast<QLineEdit *>(dialog->fields().at(0));
    auto *members = qobject_cast<QPlainTextEdit *>(dialog->fields().at(1));
    ASSERT_TRUE(name && members);
    name->insert(QString(120, QLatin1Char('n')));
    EXPECT_EQ(name->text().size(), 100);
    EXPECT_EQ(name->placeholderText(), S::name());
    EXPECT_TRUE(members->placeholderText().startsWith(S::members())) << members->placeholderText().toStdString();
    EXPECT_TRUE(members->placeholderText().contains(S::groupMember())) << members->placeholderText().toStdString();
}

} // namespace
