// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_fixture.h"
#include "chat_demo.h"
#include "kit/inbox/inbox_shell.h"
#include "page/chat/chat_parts.h"

namespace ChatDemo {

// The chat screens against the stand-in, with the chat branch's header and quote bar as the
// start-up installs them.
class Fixture : public ApiTest::ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        InboxParts::install(ChatParts::inboxParts());
    }
    void TearDown() override
    {
        InboxParts::install({});
        ApiFixture::TearDown();
    }
    QStringList sentFrames() const { return ChatDemo::sentFrames(*server); }
    QString makeFile(const QString &name, const QByteArray &bytes) const
    {
        return ChatDemo::makeFile(documents.path(), name, bytes);
    }
};

} // namespace ChatDemo
