// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_message_json.h"

#include "config_json.h"

namespace {

QString media(const QString &url)
{
    return ConfigJson().text("url", url).null("md5_file_name").done();
}

} // namespace

QString OutgoingWsMessage::toJson() const
{
    ConfigJson json;
    json.text("id", id).text("hid", hid).text("cid", cid).flag("inout", false).number("mtype", mtype);
    if (time != 0)
        json.number("time", time);
    switch (mtype) {
    case 1:
        json.raw("image", ConfigJson().raw("image", media(url)).text("caption", text).done());
        break;
    case 7:
        json.raw(
            "video",
            ConfigJson().raw("video", media(url)).null("mimetype").text("caption", text).null("gifPlayback").done());
        break;
    case 6:
        json.raw("audio", ConfigJson().raw("audio", media(url)).null("mimetype").done());
        break;
    case 5:
        json.raw("document", ConfigJson()
                                 .raw("document", media(url))
                                 .text("mimetype", mimetype)
                                 .null("fileName")
                                 .text("caption", text)
                                 .done());
        break;
    default:
        json.raw("conversation", ConfigJson().text("text", text).done());
        break;
    }
    return json.flag("typing", false).text("quoteChatId", QString()).text("quoteMessageId", QString()).done();
}
