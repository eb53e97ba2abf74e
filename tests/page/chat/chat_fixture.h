// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_fixture.h"
#include "chat_demo.h"
#include "kit/inbox/inbox_shell.h"
#include "page/chat/chat_parts.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

namespace ChatDemo {

// The demo product picture, a sun over a hill on blue: the sun at `sun`, the hill rising from the
// bottom left corner to `hillTop` and down again as far to its right.
inline QImage lampPicture(QSize size, QPoint sun, int sunRadius, QPoint hillTop)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), QColor(0x4F, 0x8A, 0xC9));
    painter.setBrush(QColor(0xF2, 0xC1, 0x4E));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(sun, sunRadius, sunRadius);
    painter.setBrush(QColor(0x3C, 0x6E, 0x47));
    const int bottom = size.height();
    painter.drawPolygon(QPolygon({QPoint(0, bottom), hillTop, QPoint(2 * hillTop.x(), bottom)}));
    return picture;
}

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
