// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_camera_flow.h"

#include "generated/l10n.h"
#include "service/box/myt_api.h"
#include "util/config/tools_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QUuid>

namespace AndroidCamera {
namespace {

// A file fetched into the container starts with the camera's rotation reset; a typed address
// keeps the rotation the container has.
QCoro::Task<AndroidNotice> setSource(MytSimModel c, QString address, int type, bool localFile)
{
    const ApiResult set = co_await MytApi::apiMytSetCarmera(c.ip, c.fname, address, type);
    if (!set.ok)
        co_return AndroidNotice{AndroidNotice::Fail, set.msg};
    if (localFile)
        co_await MytApi::apiMytSetCarmeraRot(c.ip, c.fname);
    co_return AndroidNotice{AndroidNotice::Ok, S::cameraDesc()};
}

// A served name nobody can guess, keeping the chosen file's extension.
QString servedName(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return QUuid::createUuid().toString(QUuid::Id128) + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

} // namespace

int cameraType(const QString &source)
{
    if (source == QLatin1String("RemoteVideo") || source == QLatin1String("LocalVideo"))
        return 1;
    if (source == QLatin1String("WebRTC"))
        return 2;
    if (source == QLatin1String("LocalImg") || source == QLatin1String("RemoteImg"))
        return 3;
    return 0;
}

QCoro::Task<AndroidNotice> updateCamera(AndroidModel phone, QString source, Chooser chooser)
{
    const int type = cameraType(source);
    if (type == 0)
        co_return AndroidNotice{};
    const ApiValue<QList<MytSimModel>> listed = co_await MytApi::apiMytList(phone.mip);
    std::optional<MytSimModel> container;
    if (listed.ok)
        for (const MytSimModel &c : listed.value)
            if (c.name == phone.name) {
                container = c;
                break;
            }
    if (!container)
        co_return AndroidNotice{AndroidNotice::Fail, S::noDevice()};

    if (source == QLatin1String("LocalImg") || source == QLatin1String("LocalVideo")) {
        const QStringList extensions =
            type == 1 ? QStringList{QStringLiteral("mp4")}
                      : QStringList{QStringLiteral("jpg"), QStringLiteral("png"), QStringLiteral("jpeg")};
        const std::optional<QString> chosen = co_await chooser.chooseFile(extensions);
        if (!chosen || chosen->isEmpty())
            co_return AndroidNotice{};
        const QString name = servedName(*chosen);
        const QString copy = QDir(Tools::ensureFolder(Tools::serverPath())).filePath(name);
        if (!QFile::copy(*chosen, copy))
            co_return AndroidNotice{AndroidNotice::Fail, S::fail()};
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const ApiResult uploaded = co_await MytApi::apiMytUpload(container->ip, container->fname, name, RemoteFolder);
        QFile::remove(copy); // fetched or refused: it is served no longer
        if (!uploaded.ok)
            co_return AndroidNotice{AndroidNotice::Fail, uploaded.msg};
        co_return co_await setSource(*container, RemoteFolder + name, type, true);
    }

    const bool stream = source == QLatin1String("WebRTC");
    const std::optional<QString> typed =
        co_await chooser.askText([stream] { return stream ? QStringLiteral("RTP/UDP ") + S::stream() : S::url(); });
    if (!typed || typed->trimmed().isEmpty())
        co_return AndroidNotice{};
    co_return co_await setSource(*container, typed->trimmed(), type, false);
}

} // namespace AndroidCamera
