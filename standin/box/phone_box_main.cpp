// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The cloud-phone box stand-in as a program: phone-box <port> <address>... serves one box with
// demo containers on each 127.0.0.x address given. A running container's screenshot is its phone's
// home screen: the time, the container's name and a grid of apps.
#include "phone_box.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTime>

#include <cstdio>

namespace {

QString homeScreen(const Standin::PhoneBox::Container &container, const QString &box)
{
    QImage picture(313, 540, QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wallpaper(0, 0, 0, 540);
    wallpaper.setColorAt(0, QColor(30, 60, 110));
    wallpaper.setColorAt(1, QColor(90, 40, 110));
    p.fillRect(picture.rect(), wallpaper);
    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(Qt::white);
    const QTime now = QTime::currentTime();
    p.drawText(QRect(12, 4, 100, 18), Qt::AlignLeft | Qt::AlignVCenter, now.toString(QStringLiteral("HH:mm:ss")));
    p.drawText(QRect(200, 4, 101, 18), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("4G  87%"));
    QFont clock = font;
    clock.setPixelSize(54);
    clock.setBold(true);
    p.setFont(clock);
    p.drawText(QRect(0, 60, 313, 70), Qt::AlignCenter, now.toString(QStringLiteral("HH:mm")));
    QFont label = font;
    label.setPixelSize(13);
    p.setFont(label);
    const QString name = container.names.section(QLatin1Char('_'), 2);
    p.drawText(QRect(0, 136, 313, 20), Qt::AlignCenter, QStringLiteral("%1 · %2").arg(name, box));

    const QList<QPair<QString, QColor>> apps{
        {QStringLiteral("Phone"), QColor(52, 168, 83)},    {QStringLiteral("Chat"), QColor(37, 211, 102)},
        {QStringLiteral("Video"), QColor(20, 20, 20)},     {QStringLiteral("Photos"), QColor(251, 188, 5)},
        {QStringLiteral("Social"), QColor(24, 119, 242)},  {QStringLiteral("Camera"), QColor(110, 110, 120)},
        {QStringLiteral("Shop"), QColor(238, 77, 45)},     {QStringLiteral("Maps"), QColor(66, 133, 244)},
        {QStringLiteral("Talvex"), QColor(63, 81, 181)},   {QStringLiteral("Settings"), QColor(95, 99, 104)},
        {QStringLiteral("Music"), QColor(233, 30, 99)},    {QStringLiteral("Files"), QColor(0, 150, 136)},
    };
    font.setPixelSize(10);
    p.setFont(font);
    for (int i = 0; i < apps.size(); ++i) {
        const int column = i % 4;
        const int row = i / 4;
        const QRect icon(22 + column * 72, 200 + row * 84, 52, 52);
        p.setPen(Qt::NoPen);
        p.setBrush(apps.at(i).second);
        p.drawRoundedRect(icon, 14, 14);
        p.setPen(Qt::white);
        p.drawText(QRect(icon.left() - 10, icon.bottom() + 4, 72, 16), Qt::AlignCenter, apps.at(i).first);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawRoundedRect(QRect(16, 470, 281, 52), 20, 20);
    p.fillRect(QRect(0, 528, 313, 12), QColor(10, 10, 10));
    p.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

} // namespace

int main(int argc, char *argv[])
{
    // The pictures are drawn without a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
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
        box->drawScreen = [address](const Standin::PhoneBox::Container &container) {
            return homeScreen(container, address);
        };
        boxes << box;
        std::printf("phone box on %s:%u\n", qPrintable(address), port);
    }
    std::fflush(stdout);
    return app.exec();
}
