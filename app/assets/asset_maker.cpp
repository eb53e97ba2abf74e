// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// Makes the application's own sound and picture assets at build time, so that no binary asset is
// kept in the repository: the notice chime, the success pop, the empty-list leaf and the browser
// profiles' window icons (one numbered icon per profile index 0 to 999 and the default one), the
// light picture of an empty account list, the WhatsApp Business mark and the pictures of a
// template header's media (picture, video, document, location), and the one-colour marks of the
// platforms the icon font lacks (X, TikTok, Threads), which the screens tint.
//
//     mv_asset_maker <output folder>   writes audio/notice.wav, audio/succ.wav, img/leaf.png,
//                                      img/ads_light.png, img/whatsapp-business.svg,
//                                      img/wa_img.svg, img/wa_video.svg, img/wa_doc.svg,
//                                      img/wa_location.svg, img/mark_x.svg, img/mark_tiktok.svg,
//                                      img/mark_threads.svg,
//                                      icon/0.png ... icon/999.png, icon/browser.png

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

constexpr int Rate = 22050;

struct Tone
{
    double start;  // seconds
    double length; // seconds
    double fromHz;
    double toHz;  // a glide when it differs from fromHz
    double level; // 0..1
    double decay; // per second, exponential
};

std::vector<qint16> render(const std::vector<Tone> &tones, double seconds)
{
    std::vector<double> mix(size_t(seconds * Rate), 0.0);
    for (const Tone &tone : tones) {
        double phase = 0;
        const size_t first = size_t(tone.start * Rate);
        const size_t count = size_t(tone.length * Rate);
        for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
            const double t = double(i) / Rate;
            const double hz = tone.fromHz + (tone.toHz - tone.fromHz) * t / tone.length;
            phase += 2 * std::numbers::pi * hz / Rate;
            // 4 ms attack against clicks, then the decay; a soft overtone for a bell-like colour.
            const double attack = std::min(1.0, t / 0.004);
            const double release = std::min(1.0, (tone.length - t) / 0.01);
            const double envelope = tone.level * attack * release * std::exp(-tone.decay * t);
            mix[first + i] += envelope * (0.8 * std::sin(phase) + 0.2 * std::sin(2 * phase));
        }
    }
    std::vector<qint16> samples(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        samples[i] = qint16(std::clamp(mix[i], -1.0, 1.0) * 32000);
    return samples;
}

void putLe(QByteArray &out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

bool writeWav(const QString &path, const std::vector<qint16> &samples)
{
    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray out;
    out.append("RIFF");
    putLe(out, 36 + dataBytes, 4);
    out.append("WAVEfmt ");
    putLe(out, 16, 4); // format chunk size
    putLe(out, 1, 2);  // PCM
    putLe(out, 1, 2);  // mono
    putLe(out, Rate, 4);
    putLe(out, Rate * 2, 4); // bytes per second
    putLe(out, 2, 2);        // block align
    putLe(out, 16, 2);       // bits per sample
    out.append("data");
    putLe(out, dataBytes, 4);
    for (qint16 s : samples)
        putLe(out, quint16(s), 2);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

QImage leaf()
{
    QImage image(160, 160, QImage::Format_ARGB32_Premultiplied); // drawn at twice the 80 x 80 size
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(2, 2);

    QPainterPath body;
    body.moveTo(16, 64);
    body.cubicTo(12, 34, 34, 12, 68, 12);
    body.cubicTo(70, 44, 48, 68, 16, 64);
    QLinearGradient fill(16, 64, 68, 12);
    fill.setColorAt(0, QColor(0xA5, 0xD6, 0xA7));
    fill.setColorAt(1, QColor(0xDC, 0xED, 0xC8));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(body);

    QPen vein(QColor(0x81, 0xC7, 0x84), 2.2);
    vein.setCapStyle(Qt::RoundCap);
    p.setPen(vein);
    QPainterPath midrib;
    midrib.moveTo(8, 72);
    midrib.cubicTo(30, 50, 44, 34, 62, 18);
    p.setBrush(Qt::NoBrush);
    p.drawPath(midrib);
    vein.setWidthF(1.4);
    p.setPen(vein);
    const double sides[][4] = {{30, 49, 28, 34}, {40, 39, 40, 24}, {30, 49, 46, 52}, {40, 39, 56, 40}};
    for (const auto &s : sides)
        p.drawLine(QPointF(s[0], s[1]), QPointF(s[2], s[3]));
    p.end();
    return image.scaled(80, 80, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Digit strokes on a grid one unit wide and two high, drawn with round pens (no font needed, so the
// icons are the same on every build machine).
QPainterPath digit(int d)
{
    static const std::vector<std::vector<QPointF>> strokes[10] = {
        {{{0, 0}, {1, 0}, {1, 2}, {0, 2}, {0, 0}}},
        {{{0.25, 0.35}, {0.6, 0}, {0.6, 2}}},
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 2}, {1, 2}}},
        {{{0, 0}, {1, 0}, {1, 2}, {0, 2}}, {{0.15, 1}, {1, 1}}},
        {{{0, 0}, {0, 1}, {1, 1}}, {{1, 0}, {1, 2}}},
        {{{1, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 2}, {0, 2}}},
        {{{1, 0}, {0, 0}, {0, 2}, {1, 2}, {1, 1}, {0, 1}}},
        {{{0, 0}, {1, 0}, {0.45, 2}}},
        {{{0, 0}, {1, 0}, {1, 2}, {0, 2}, {0, 0}}, {{0, 1}, {1, 1}}},
        {{{1, 1}, {0, 1}, {0, 0}, {1, 0}, {1, 2}, {0, 2}}},
    };
    QPainterPath path;
    for (const auto &stroke : strokes[d]) {
        path.moveTo(stroke.front());
        for (size_t i = 1; i < stroke.size(); ++i)
            path.lineTo(stroke[i]);
    }
    return path;
}

constexpr int IconSize = 64;

void rounded(const QColor &colour, QPainter &p, QImage &image)
{
    image.fill(Qt::transparent);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(2, 2, IconSize - 4, IconSize - 4), 14, 14);
}

// A profile's icon: its number in white on a rounded square, the colour turning with the index so
// that neighbouring profiles differ in the task bar.
QImage profileIcon(int index)
{
    static const QColor colours[] = {
        QColor(0x3F, 0x51, 0xB5), QColor(0x00, 0x96, 0x88), QColor(0xE9, 0x1E, 0x63), QColor(0xFF, 0x98, 0x00),
        QColor(0x67, 0x3A, 0xB7), QColor(0x03, 0x9B, 0xE5), QColor(0x43, 0xA0, 0x47), QColor(0xF4, 0x51, 0x1E),
        QColor(0x54, 0x6E, 0x7A), QColor(0x8E, 0x24, 0xAA),
    };
    QImage image(IconSize, IconSize, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    rounded(colours[index % 10], p, image);
    const QString number = QString::number(index);
    const double width = number.size() == 3 ? 10 : 13; // one digit's width; its height is twice that
    const double gap = width * 0.55;
    const double total = number.size() * width + (number.size() - 1) * gap;
    QPen pen(Qt::white, number.size() == 3 ? 3.6 : 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < number.size(); ++i) {
        QTransform place;
        place.translate((IconSize - total) / 2 + i * (width + gap), IconSize / 2.0 - width);
        place.scale(width, width);
        p.drawPath(place.map(digit(number.at(i).digitValue())));
    }
    p.end();
    return image;
}

// The default browser icon: a globe on the application's blue.
QImage browserIcon()
{
    QImage image(IconSize, IconSize, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    rounded(QColor(0x3F, 0x51, 0xB5), p, image);
    p.setPen(QPen(Qt::white, 3.2));
    p.setBrush(Qt::NoBrush);
    const QRectF globe(14, 14, 36, 36);
    p.drawEllipse(globe);
    p.drawEllipse(QRectF(25, 14, 14, 36));
    p.drawLine(QPointF(14, 32), QPointF(50, 32));
    p.drawLine(QPointF(32, 14), QPointF(32, 50));
    p.end();
    return image;
}

// The picture of an empty account list: an empty list card on a pale disc, in light tones, drawn
// twice the size it is shown at (200 wide).
QImage adsLight()
{
    QImage image(400, 320, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xEE, 0xF2, 0xFA));
    p.drawEllipse(QRectF(60, 20, 280, 280));
    // The card with its rows.
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0xD5, 0xDC, 0xEA), 3));
    p.drawRoundedRect(QRectF(110, 70, 180, 190), 16, 16);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        const qreal y = 100 + i * 52;
        p.setBrush(QColor(0xC5, 0xCF, 0xE8));
        p.drawEllipse(QRectF(130, y, 30, 30));
        p.setBrush(QColor(0xE3, 0xE8, 0xF3));
        p.drawRoundedRect(QRectF(172, y + 3, 96, 9), 4.5, 4.5);
        p.drawRoundedRect(QRectF(172, y + 19, 64, 8), 4, 4);
    }
    // A magnifier at the card's corner: nothing found.
    p.setPen(QPen(QColor(0x9F, 0xB1, 0xD8), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(306, 256), QPointF(334, 284));
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0x9F, 0xB1, 0xD8), 8));
    p.drawEllipse(QRectF(250, 200, 64, 64));
    p.end();
    return image;
}

// The WhatsApp Business mark: a speech bubble with a "B" on the WhatsApp green, as a scalable
// picture (the number column's header draws it on white).
QByteArray whatsappBusinessMark()
{
    return QByteArrayLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n"
        "  <circle cx=\"32\" cy=\"32\" r=\"30\" fill=\"#25D366\"/>\n"
        "  <path d=\"M32 13a19 19 0 0 0-16.3 28.8L13 51l9.5-2.6A19 19 0 1 0 32 13z\" fill=\"none\" "
        "stroke=\"#ffffff\" stroke-width=\"3.4\" stroke-linejoin=\"round\"/>\n"
        "  <path d=\"M26 22h7.2c3.6 0 5.8 1.9 5.8 4.8 0 1.9-1 3.3-2.6 3.9 2.2.5 3.6 2.2 3.6 4.5 0 3.3-2.5 "
        "5.3-6.4 5.3H26zm4.2 3.4v4.3h2.5c1.5 0 2.4-.8 2.4-2.2 0-1.3-.9-2.1-2.4-2.1zm0 7.4v4.8h2.9c1.7 0 "
        "2.7-.9 2.7-2.4s-1-2.4-2.7-2.4z\" fill=\"#ffffff\"/>\n"
        "</svg>\n");
}

// A square picture `side` across holding the shapes: the media of a template header (grey marks,
// 64 across) and the platform marks (white shapes, 24 across, which the screens draw in the colour
// of the mark they stand for), each on a clear ground.
QByteArray squarePicture(int side, const char *shapes)
{
    const QByteArray size = QByteArray::number(side);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + size + "\" height=\"" + size + "\" viewBox=\"0 0 "
           + size + " " + size + "\">\n" + QByteArray(shapes) + "</svg>\n";
}

// A framed landscape: a sun over two hills.
constexpr const char *PictureShapes =
    "  <rect x=\"6\" y=\"12\" width=\"52\" height=\"40\" rx=\"5\" fill=\"none\" stroke=\"#8696a0\" "
    "stroke-width=\"4\"/>\n"
    "  <circle cx=\"22\" cy=\"25\" r=\"5\" fill=\"#8696a0\"/>\n"
    "  <path d=\"M10 48l14-14 8 8 10-12 12 18z\" fill=\"#8696a0\"/>\n";
// A camera: its body and the lens in front.
constexpr const char *VideoShapes = "  <rect x=\"4\" y=\"16\" width=\"38\" height=\"32\" rx=\"6\" fill=\"#8696a0\"/>\n"
                                    "  <path d=\"M45 28l15-9v26l-15-9z\" fill=\"#8696a0\"/>\n";
// A page with its corner folded and three lines of text.
constexpr const char *DocumentShapes =
    "  <path d=\"M14 4h24l14 14v40a2 2 0 0 1-2 2H14a2 2 0 0 1-2-2V6a2 2 0 0 1 2-2z\" fill=\"#8696a0\"/>\n"
    "  <path d=\"M38 4v14h14z\" fill=\"#c5ced3\"/>\n"
    "  <path d=\"M20 32h24M20 40h24M20 48h16\" stroke=\"#ffffff\" stroke-width=\"3\" "
    "stroke-linecap=\"round\"/>\n";
// A map pin.
constexpr const char *LocationShapes =
    "  <path d=\"M32 4a18 18 0 0 0-18 18c0 14 18 38 18 38s18-24 18-38A18 18 0 0 0 32 4z\" "
    "fill=\"#8696a0\"/>\n"
    "  <circle cx=\"32\" cy=\"22\" r=\"7\" fill=\"#ffffff\"/>\n";

// X: a broad stroke falling to the right, crossed by a thin one.
constexpr const char *XMarkShapes =
    "  <path d=\"M3 3h5.6l12.4 18h-5.6z\" fill=\"#ffffff\"/>\n"
    "  <path d=\"M19.6 3 4.4 21\" stroke=\"#ffffff\" stroke-width=\"2.2\" stroke-linecap=\"round\"/>\n";
// TikTok: a note, its stem curling to the right.
constexpr const char *TikTokMarkShapes =
    "  <path d=\"M13 3v13M13 3c.7 3 3.2 5 6.5 5\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"3\" "
    "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n"
    "  <circle cx=\"9\" cy=\"16.5\" r=\"3.8\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"3\"/>\n";
// Threads: an "@" drawn in one line.
constexpr const char *ThreadsMarkShapes =
    "  <circle cx=\"12\" cy=\"12\" r=\"3.6\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"2.4\"/>\n"
    "  <path d=\"M15.6 12v1.7c0 2.6 3.9 2.6 3.9-1V12a7.5 7.5 0 1 0-3.9 6.6\" fill=\"none\" stroke=\"#ffffff\" "
    "stroke-width=\"2.4\" stroke-linecap=\"round\"/>\n";

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: mv_asset_maker <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("audio")) || !out.mkpath(QStringLiteral("img"))
        || !out.mkpath(QStringLiteral("icon"))) {
        std::fprintf(stderr, "cannot create the asset folders\n");
        return 1;
    }
    // A new waiting chat: two bell notes, a fifth apart.
    const auto notice = render({{0.00, 0.30, 880, 880, 0.55, 9}, {0.14, 0.40, 1318.5, 1318.5, 0.5, 8}}, 0.56);
    // A message sent: one short rising pop.
    const auto succ = render({{0.00, 0.16, 620, 1040, 0.6, 14}}, 0.18);
    bool ok = writeWav(out.filePath(QStringLiteral("audio/notice.wav")), notice);
    ok = writeWav(out.filePath(QStringLiteral("audio/succ.wav")), succ) && ok;
    ok = leaf().save(out.filePath(QStringLiteral("img/leaf.png"))) && ok;
    ok = adsLight().save(out.filePath(QStringLiteral("img/ads_light.png"))) && ok;
    ok = writeFile(out.filePath(QStringLiteral("img/whatsapp-business.svg")), whatsappBusinessMark()) && ok;
    ok = writeFile(out.filePath(QStringLiteral("img/wa_img.svg")), squarePicture(64, PictureShapes)) && ok;
    ok = writeFile(out.filePath(QStringLiteral("img/wa_video.svg")), squarePicture(64, VideoShapes)) && ok;
    ok = writeFile(out.filePath(QStringLiteral("img/wa_doc.svg")), squarePicture(64, DocumentShapes)) && ok;
    ok = writeFile(out.filePath(QStringLiteral("img/wa_location.svg")), squarePicture(64, LocationShapes)) && ok;
    ok = writeFile(out.filePath(QStringLiteral("img/mark_x.svg")), squarePicture(24, XMarkShapes)) && ok;
    ok = writeFile(out.filePath(QStringLiteral("img/mark_tiktok.svg")), squarePicture(24, TikTokMarkShapes)) && ok;
    ok = writeFile(out.filePath(QStringLiteral("img/mark_threads.svg")), squarePicture(24, ThreadsMarkShapes)) && ok;
    for (int index = 0; index <= 999; ++index)
        ok = profileIcon(index).save(out.filePath(QStringLiteral("icon/%1.png").arg(index))) && ok;
    ok = browserIcon().save(out.filePath(QStringLiteral("icon/browser.png"))) && ok;
    if (!ok) {
        std::fprintf(stderr, "cannot write the assets\n");
        return 1;
    }
    return 0;
}
