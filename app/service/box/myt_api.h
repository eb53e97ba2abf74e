// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/myt_sim_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <chrono>

// The HTTP interface of a cloud-phone box, one call per operation. Each call is one plain exchange
// with one box (its port is the one discovery uses, Tools::lanOptions().boxPort) and ends in a
// result record; a failed exchange answers the failure flag with the error text, never throws.
//
// Outside values never shape a request beyond their own place: a box address must be an IPv4
// address, a package an Android package id, a file name a plain name; every path segment and query
// value is percent-encoded. A refused value answers the failure flag without a request.
namespace MytApi {

// The companion robot app inside every container.
inline constexpr const char *CompanionPackage = "com.morvane.talvex";
QString companionPackage();
// Its accessibility service component.
QString companionService();
// The folder of its settings file inside a container.
QString companionPrefsFolder();

struct Options
{
    std::chrono::milliseconds statusTimeout{3000}; // the online probe
    std::chrono::milliseconds bootTimeout{125000}; // the box holds the boot wait up to 120 s
    std::chrono::milliseconds callTimeout{60000};  // every other call, so a dead box cannot pile them up
    quint16 robotPort = 18999;                     // the local file server the boxes pull from
};
const Options &options();
void setOptions(const Options &options);

// Value checks, applied before any request, command or path is built.
bool isBoxAddress(const QString &text);    // a dotted IPv4 address, four decimal parts 0..255
bool isPackageId(const QString &text);     // an Android package id
bool isPlainFileName(const QString &text); // letters, digits, ".", "_", "-"; not "." or ".."
bool isContainerName(const QString &text); // a full or new container name a box accepts

struct BoxImage
{
    QString id;
    QString image; // the image address the box creates from
    QString name;
    bool operator==(const BoxImage &) const = default;
};

struct Screenshot
{
    bool ok = false;
    QString msg; // on success the picture as Base64 text, else the failure text
    QString url;
};

// Containers and images.
QCoro::Task<ApiValue<QList<MytSimModel>>> apiMytList(QString box);
QCoro::Task<ApiValue<QList<BoxImage>>> apiMytImages(QString box);
QCoro::Task<bool> apiMytServerStatue(QString box);

// Container lifecycle.
QCoro::Task<ApiResult> apiMytCreate(QString box, QString position, QString name, QString image);
QCoro::Task<ApiResult> apiMytRename(QString box, QString container, QString newName);
QCoro::Task<ApiResult> apiMytDelete(QString box, QString container);
QCoro::Task<ApiResult> apiMytRunSim(QString box, QString container);
QCoro::Task<ApiResult> apiMytStopSim(QString box, QString container);
QCoro::Task<ApiResult> apiMytWattingLaunch(QString box, QString container);

// Addresses inside a container ("host:port").
QCoro::Task<ApiValue<QString>> apiMytEntryApi(QString box, QString container);
QCoro::Task<ApiValue<QString>> apiMytEntryAdb(QString box, QString container);

// Shell commands and apps (the package: companionPackage() for the companion app). apiMytAdb runs a
// command the caller built from checked values only.
QCoro::Task<ApiResult> apiMytAdb(QString box, QString container, QString command);
QCoro::Task<ApiResult> apiMytStopApp(QString box, QString container, QString package);
QCoro::Task<ApiResult> apiMytOpenAccessService(QString box, QString container);
QCoro::Task<ApiResult> apiMytRunApp(QString box, QString container, QString package);
QCoro::Task<ApiResult> apiMytAutoLaunchApp(QString box, QString container);
QCoro::Task<ApiResult> apiMytGrantAll(QString box, QString container, QString package);
QCoro::Task<ApiResult> apiMytResloution(QString box, QString container);
QCoro::Task<ApiResult> apiMytSetLangIp(QString box, QString container, QString userIp);
// "pm install -f" of a file already uploaded to /data/local/tmp/.
QCoro::Task<ApiResult> apiMytInstallApk(QString box, QString container, QString fileName);

// Files. The upload makes the box pull relativePath of the served folder from this computer.
QCoro::Task<ApiResult> apiMytUpload(QString box, QString container, QString relativePath, QString remoteFolder);
// The companion settings file of a container, read into memory (it carries an account's password
// digest: it is never written to disk here, nor logged).
QCoro::Task<ApiValue<QString>> apiMytDownloadTalvex(QString box, QString container);
QCoro::Task<Screenshot> apiMytScreenshots(QString box, QString container, int level,
                                          std::chrono::milliseconds timeout = std::chrono::seconds(5));
QCoro::Task<ApiResult> apiMytSetCarmera(QString box, QString container, QString address, int kind);
QCoro::Task<ApiResult> apiMytSetCarmeraRot(QString box, QString container);

// The third "_"-separated part of a full name ("" when it has fewer parts).
QString shortName(const QString &fullName);
// The list's order: by number, then by id, both as text.
void sortContainers(QList<MytSimModel> &list);

} // namespace MytApi
