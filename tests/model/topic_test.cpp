// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "model/topic.h"

#include <gtest/gtest.h>

namespace {

TEST(Topic, BuildersMakeTheSettingsKeys)
{
    const QString chat = QStringLiteral("12:8613800000000");
    const struct
    {
        QString built;
        const char *expected;
    } cases[] = {
        {Topic::conversation(chat), "msg_12:8613800000000"},
        {Topic::currentChatSending(chat), "current_chat_sending_12:8613800000000"},
        {Topic::chatLast(chat), "12:8613800000000:last"},
        {Topic::chatLang(chat), "12:8613800000000:lang"},
        {Topic::chatMeSendLang(chat), "12:8613800000000:lang_send"},
        {Topic::hostWsChatContact(12), "chats:12"},
        {Topic::hostWsChatGroup(12), "wsChatGroup:12"},
        {Topic::hostAllContact(qint64(9007199254740993)), "allContact:9007199254740993"},
        {Topic::hostWsContact(12), "wsContact:12"},
        {Topic::hostNotWsContact(12), "nWsContact:12"},
        {Topic::chatsPersonOperate(12), "chats_operate_12"},
        {Topic::chatsGroupOperate(12), "chat_group_operate_12"},
        {Topic::imUser(7), "imUser:7"},
        {Topic::imRecord(QStringLiteral("t_99")), "imRecord:t_99"},
        {Topic::imTarget(2), "im_all_2"},
        {Topic::imLang(QStringLiteral("t_99")), "imLang:t_99"},
        {Topic::hostWaChatContact(3), "wachats:3"},
        {Topic::waConversation(0), "wa_msg_0"},
        {Topic::waBusinessApiContacts(3), "waBusinessApiContacts:3"},
        {Topic::waChatsPersonOperate(3), "wa_chats_operate_3"},
        {Topic::wslang(-4), "waapi:-4"},
        {Topic::websiteUser(5), "webUser:5"},
        {Topic::websiteVisitor(5), "webVisitor:5"},
        {Topic::websiteVisitorMessage(6), "webVisitorMessage:6"},
        {Topic::websiteVistorCount(5), "websiteVistorCount:5"},
        {Topic::sitelang(6), "site:6"},
        {Topic::helpContent(31), "help_content_31"},
        {Topic::proxyDelay(8), "proxy:8"},
        {Topic::fbAccountProductsPublicsh(12), "fbProductsPublish:12"},
        {Topic::browserFrame(12), "browserFrame:12"},
        {Topic::androidFrame(13), "androidFrame:13"},
        {Topic::browserWatting(12), "browser_watting_12"},
        {Topic::androidWatting(13), "android_watting_13"},
        {Topic::browserBlock(12), "browser_block_12"},
        {Topic::downloadAttempt(QStringLiteral("d41d8cd9")), "df_d41d8cd9"},
        {Topic::colorByName(QStringLiteral("Ann")), "cf_Ann"},
        {Topic::robotSetting(4), "m_4"},
        {Topic::robotAccountSetting(4), "ma_4"},
        {Topic::pubpageDir(10), "pubpage_dir_10"},
        {Topic::rpaSteps(QStringLiteral("visit")), "rpa_visit"},
        {Topic::rpaSearch(QStringLiteral("visit")), "rpa_search_visit"},
        {Topic::rpaSubmit(QStringLiteral("visit")), "rpa_submit_visit"},
        {Topic::rpaNetChange(QStringLiteral("visit")), "rpa_net_change_visit"},
        {Topic::rpaHardChange(QStringLiteral("visit")), "rpa_hard_change_visit"},
        {Topic::prompt(3), "prompt_3"},
        {Topic::promptSel(3), "prompt_sel_3"},
        {Topic::comfyuiNode(3, QStringLiteral("12")), "cd_3_12"},
        // MD5 digests, lower-case hex of the UTF-8 bytes; line breaks are written "<->" first.
        {Topic::msgTrId(QStringLiteral("line one\nline two"), QStringLiteral("zh")), "0fa2b48cb5baed4ed416aa1d63b2a63b"},
        {Topic::sendTrOrigin(QStringLiteral("héllo")), "c569899abb445fd74d420dfb612902f6"},
        {Topic::autoFile(QStringLiteral("static"), QStringLiteral("a.png")), "1507b092c7902787c3467e6f0715581c"},
        {Topic::photoChange(QStringLiteral("https://x/a.png")), "05db0d9c1a9b64172a486f75b57c6ecd"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.built, QLatin1String(c.expected));
    EXPECT_STREQ(Topic::domainSearchExecType, "domainSearchExecType");
}

} // namespace
