// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "adv_media_open.h"

#include "adv_files.h"
#include "adv_screen_state.h"
#include "api/file_ext.h"
#include "generated/l10n.h"
#include "kit/toast/toasts.h"
#include "util/helpers/components_download.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace AdvMediaOpen {

QString targetIn(const QString &folder, const QString &storedName)
{
    const QString name = AdvFiles::safeName(storedName);
    if (name.isEmpty() || folder.isEmpty())
        return {};
    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    const QString target = QDir::cleanPath(QDir(root).filePath(name));
    if (!target.startsWith(root + QLatin1Char('/')))
        return {};
    return target;
}

QCoro::Task<Outcome> open(QWidget *screen, QString md5, QString folder)
{
    const QPointer<QWidget> self(screen);
    const ApiValue<QList<FileModel>> found = co_await AdvMaterialState::filesOf(md5);
    if (!found.ok) {
        if (self)
            Tools::showFailToast(found.msg, {.context = self.data()});
        co_return Outcome::LookupFailed;
    }
    if (found.value.isEmpty()) {
        if (self)
            Tools::showFailToast(S::fail(), {.context = self.data()});
        co_return Outcome::NoFile;
    }
    co_return co_await download(self.data(), found.value.first(), folder);
}

QCoro::Task<Outcome> download(QWidget *screen, FileModel file, QString folder)
{
    const QPointer<QWidget> self(screen);
    if (file.local) {
        // The stored path was written by whichever computer added the file.
        if (!file.save.isEmpty() && QFileInfo(file.save).isFile()) {
            AdvFiles::desktop().showInFolder(file.save);
            co_return Outcome::ShownLocal;
        }
        QGuiApplication::clipboard()->setText(file.save);
        if (self)
            Tools::showOkToast(S::localnofound(), {.context = self.data()});
        co_return Outcome::LocalMissing;
    }
    const QString target = targetIn(folder, file.name);
    if (target.isEmpty()) {
        if (self)
            Tools::showFailToast(S::fail(), {.context = self.data()});
        co_return Outcome::BadName;
    }
    const ApiValue<QString> url = co_await FileExt::downloadUrl(file, 5);
    if (!url.ok) {
        if (self)
            Tools::showFailToast(url.msg, {.context = self.data()});
        co_return Outcome::UrlFailed;
    }
    QDir().mkpath(QFileInfo(target).absolutePath());
    // A plain client of its own: no base address, no token, no response cache.
    auto network = std::make_unique<QNetworkAccessManager>();
    bool told = false;
    const auto progress = [self, &told](qint64 received, qint64 total) {
        if (total != -1 && received == total && !told) {
            told = true;
            if (self)
                Tools::showOkToast(S::success(), {.context = self.data()});
        }
    };
    const Components::DownloadResult got = co_await Components::download(*network, url.value, target, progress);
    if (!got.ok) {
        if (self)
            Tools::showFailToast(got.error.isEmpty() ? S::fail() : got.error, {.context = self.data()});
        co_return Outcome::DownloadFailed;
    }
    AdvFiles::desktop().showInFolder(target);
    co_return Outcome::Downloaded;
}

} // namespace AdvMediaOpen
