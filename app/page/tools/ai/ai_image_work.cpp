// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ai_image_work.h"

#include "ai_download.h"
#include "api/ai_service.h"
#include "util/log/logger.h"

#include <generated/l10n.h>

#include <QCoro/QCoroFuture>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <iterator>

namespace {

constexpr qint64 AiImageMaxBytes = AiImageWork::MaxImageMb * 1'048'576;

struct AiImageFile
{
    QByteArray bytes;
    bool tooLarge = false;
    QString error; // the file cannot be read
};

// A picture file whole, unless it is larger than the service is sent; for a worker thread.
AiImageFile readAiImageFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, false, file.errorString()};
    if (file.size() > AiImageMaxBytes)
        return {{}, true, {}};
    // A file that grows while it is read stops at one byte past the bound.
    QByteArray bytes = file.read(AiImageMaxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {{}, false, file.errorString()};
    if (bytes.size() > AiImageMaxBytes)
        return {{}, true, {}};
    return {std::move(bytes), false, {}};
}

struct AiImageRequest
{
    QByteArray body;
    QString file; // the picture that cannot be sent, with the reason below
    AiImageFile refused;
};

// A request's body with the pictures at `files` (the product or source image, then the mask) read
// anew; for a worker thread. The first picture that cannot be sent ends it.
AiImageRequest makeAiImageRequest(AiImageWork::Kind kind, const QString &description, const QString &size,
                                  const QStringList &files)
{
    QByteArray pictures[2];
    for (qsizetype card = 0; card < files.size() && card < 2; ++card) {
        AiImageFile read = readAiImageFile(files.at(card));
        if (read.tooLarge || !read.error.isEmpty())
            return {{}, files.at(card), std::move(read)};
        pictures[card] = std::move(read.bytes);
    }
    return {AiImageWork::body(kind, description, size, pictures[0], pictures[1]), {}, {}};
}

} // namespace

AiImageWork::AiImageWork(Kind kind, QObject *parent)
    : AiRunResults(parent)
    , m_kind(kind)
    , m_size(sizes(kind).first())
{
}

AiImageWork::~AiImageWork() = default;

QString AiImageWork::path(Kind kind)
{
    switch (kind) {
    case Kind::Font2Img:
        return QStringLiteral("/images/generations");
    case Kind::Img2Img:
        return QStringLiteral("/images/edits");
    case Kind::Change:
        break;
    }
    return QStringLiteral("/images/variations");
}

QStringList AiImageWork::sizes(Kind kind)
{
    if (kind == Kind::Font2Img)
        return {QStringLiteral("1024x1024"), QStringLiteral("1792x1024"), QStringLiteral("1024x1792")};
    return {QStringLiteral("256x256"), QStringLiteral("512x512"), QStringLiteral("1024x1024")};
}

QByteArray AiImageWork::body(Kind kind, const QString &description, const QString &size, const QByteArray &image,
                             const QByteArray &mask)
{
    AiService::Members members;
    if (kind != Kind::Change)
        members.append({QStringLiteral("prompt"), description});
    members.append({QStringLiteral("model"), kind == Kind::Font2Img ? QStringLiteral("dall-e-3") : QStringLiteral("dall-e-2")});
    members.append({QStringLiteral("n"), 1});
    members.append({QStringLiteral("response_format"), QStringLiteral("url")});
    members.append({QStringLiteral("size"), size});
    if (kind == Kind::Font2Img)
        members.append({QStringLiteral("style"), QStringLiteral("natural")});
    if (kind != Kind::Font2Img)
        members.append({QStringLiteral("image"), QString::fromLatin1(image.toBase64())});
    if (kind == Kind::Img2Img)
        members.append({QStringLiteral("mask"), QString::fromLatin1(mask.toBase64())});
    return AiService::orderedJson(members);
}

std::optional<QString> AiImageWork::setImage(int card, const QString &file)
{
    if (card < 0 || card >= m_images.size())
        return std::nullopt;
    QImageReader reader(file);
    const QSize size = reader.size();
    if (!size.isValid())
        return reader.errorString();
    if (size.width() != size.height())
        return S::imgQuere();
    if (QFileInfo(file).size() > AiImageMaxBytes)
        return S::uploadLimit(MaxImageMb);
    m_images[card] = file;
    return std::nullopt;
}

QCoro::Task<std::optional<QString>> AiImageWork::run(QString description, int count)
{
    if (!begin())
        co_return std::nullopt;
    m_description = description;
    const std::weak_ptr<int> alive = m_alive;
    const bool logged = m_kind != Kind::Font2Img;
    const int pictures = m_kind == Kind::Img2Img ? 2 : m_kind == Kind::Change ? 1 : 0;
    for (int i = 0; i < count; ++i) {
        // The body, with its pictures read and encoded, is made off the window's thread.
        const AiImageRequest request =
            co_await QtConcurrent::run(makeAiImageRequest, m_kind, m_description, m_size, m_images.mid(0, pictures));
        if (alive.expired())
            co_return std::nullopt;
        QString failure;
        if (request.refused.tooLarge)
            failure = S::uploadLimit(MaxImageMb);
        else if (!request.refused.error.isEmpty())
            failure = request.file.isEmpty() ? S::selectImg() + QStringLiteral(": ") + request.refused.error
                                             : request.refused.error;
        ApiValue<QStringList> answer{false, failure, {}};
        if (failure.isEmpty())
            answer = co_await AiService::images(path(m_kind), request.body);
        if (alive.expired())
            co_return std::nullopt;
        if (!answer.ok) {
            if (logged)
                logger().info(QStringLiteral("AI image: ") + answer.msg);
            end();
            co_return answer.msg;
        }
        if (logged)
            logger().info(QStringLiteral("AI image answer: ") + answer.value.join(QStringLiteral(", ")));
        add(answer.value);
    }
    end();
    co_return std::nullopt;
}

QCoro::Task<AiImageWork::Saved> AiImageWork::save(QStringList addresses, QString folder)
{
    const std::weak_ptr<int> alive = m_alive;
    Saved saved;
    for (const QString &address : addresses) {
        // A hidden or unusable name of the service's is replaced by one of the result's place.
        const auto place =
            std::find_if(results().cbegin(), results().cend(), [&](const Result &r) { return r.value == address; });
        const int number = int(std::distance(results().cbegin(), place)) + 1;
        const QString name =
            AiDownload::keptName(AiDownload::nameOfAddress(address), QStringLiteral("ai_image"), number);
        const std::optional<QString> error = co_await AiDownload::save(address, folder, name);
        if (error) {
            ++saved.failed;
            saved.lastError = *error;
        }
        if (alive.expired())
            break;
    }
    co_return saved;
}
