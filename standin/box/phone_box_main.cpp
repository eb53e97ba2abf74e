// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The cloud-phone box stand-in as a program: phone-box <port> <address>... serves one box with
// demo containers on each 127.0.0.x address given.
#include "phone_box.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    bool ok = false;
    const uint port = args.value(0).toUInt(&ok);
    if (!ok || port == 0 || port > 65535 || args.size() < 2) {
        std::fprintf(stderr, "usage: phone-box <port> <127.0.0.x>...\n");
        return 2;
    }
    QList<Standin::PhoneBox *> boxes;
    for (const QString &address : args.mid(1)) {
        auto *box = new Standin::PhoneBox(&app);
        if (!box->listen(address, quint16(port))) {
            std::fprintf(stderr, "phone-box: cannot listen on %s:%u (loopback addresses only)\n", qPrintable(address),
                         port);
            return 1;
        }
        // The third container is the demo's phone "Seat three" (machine position 3).
        for (int i = 1; i <= 4; ++i)
            box->containers.append({i == 3 ? QStringLiteral("c0ffee_3_Seat three")
                                           : QStringLiteral("c0ffee_%1_phone%2").arg(i).arg(i),
                                    i, i % 2 ? QStringLiteral("running") : QStringLiteral("exited"), QString()});
        box->images.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("3")},
                                       {QStringLiteral("image"), QStringLiteral("registry/cq-android12:3")},
                                       {QStringLiteral("name"), QStringLiteral("CQ Android 12")}});
        QImage picture(313, 540, QImage::Format_RGB32);
        picture.fill(QColor(30, 60, 110));
        QPainter painter(&picture);
        painter.fillRect(20, 40, 273, 60, QColor(240, 240, 245));
        painter.fillRect(20, 130, 130, 130, QColor(70, 160, 90));
        painter.fillRect(163, 130, 130, 130, QColor(220, 140, 40));
        painter.fillRect(0, 500, 313, 40, QColor(10, 10, 10));
        painter.end();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        box->screenshots << QString::fromLatin1(png.toBase64());
        boxes << box;
        std::printf("phone box on %s:%u\n", qPrintable(address), port);
    }
    std::fflush(stdout);
    return app.exec();
}
