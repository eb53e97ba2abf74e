// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "myt_api.h"

#include "box_exchange.h"
#include "util/log/log_text.h"
#include "util/log/logger.h"
#include "util/net/local_ip.h"

#include <QCoro/QCoroTimer>
#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace MytApi {
namespace {

Options &opts()
{
    static Options o;
    return o;
}

// The reading of one operation's answer codes: 200 is success; then the listed codes in order;
// then the text for any other code. Every listed code is a failure.
struct Code
{
    int code;
    const char *text;
};

struct Codes
{
    std::array<Code, 3> listed;
    const char *other;
};

// Answer codes of the operations, as the box uses them.
constexpr Code None{-1000, ""};
constexpr Codes Plain{{{{1, "主机不通"}, None, None}}, "未知异常"};
constexpr Codes RunStop{{{{1, "主机不通"}, {2, "方法调用失败"}, None}}, "未知异常"};
constexpr Codes Shell{{{{3, "位置信息设置失败"}, {1, "主机不通"}, {2, "获取容器api 接口失败"}}}, "未知异常"};
constexpr Codes ApiInfo{{{{201, "设置应用权限失败"}, {1, "主机不通"}, {2, "获取容器api 接口失败"}}}, "未知异常"};
constexpr Codes Create{{{{2, "缺少网络配置信息"}, {1, "主机不通"}, None}}, "未知异常"};
constexpr Codes Rename{{{{201, "设置失败"}, {1, "主机不通"}, None}}, "未知异常"};
constexpr Codes Remove{{{{2, "容器不存在"}, {1, "主机不通"}, None}}, "删除失败"};
constexpr Codes Boot{{{{201, "未启动或超时"}, {1, "主机不通"}, {2, "容器不存在"}}}, "未知异常"};
// Code 0 of run_apk says the container does not exist: a failure, whatever the flag the box sets.
constexpr Codes RunApk{{{{0, "容器不存在"}, {1, "主机不通"}, {5, "执行卸载失败"}}}, "未知异常"};
constexpr Codes Resolution{{{{201, "设置失败"}, {1, "主机不通"}, {2, "获取容器api 接口失败"}}}, "未知异常"};
constexpr Codes DevInfo{{{{3, "随机设备信息失败"}, {1, "主机不通"}, {2, "获取容器api 接口失败"}}}, "未知异常"};
constexpr Codes Upload{{{{2, "缺少参数"}, {1, "主机不通"}, {3, "文件未找到"}}}, "未知异常"};
constexpr Codes Shot{{{{1, "主机不通"}, {2, "当前Android主机未运行"}, None}}, "未知异常"};
constexpr Codes Camera{{{{3, "设置资源失败"}, {1, "缺少参数"}, {2, "当前Android主机未运行"}}}, "操作失败"};
constexpr Codes CameraRot{{{{201, "设置失败"}, {1, "缺少参数"}, {2, "获取容器api 接口失败"}}}, "操作失败"};

QString textOf(int code, const Codes &codes)
{
    for (const Code &c : codes.listed)
        if (c.code == code)
            return QString::fromUtf8(c.text);
    return QString::fromUtf8(codes.other);
}

int codeOf(const QJsonObject &body)
{
    return body.value(QStringLiteral("code")).toInt(-1);
}

QString refused(const QString &what)
{
    return QStringLiteral("refused: invalid %1").arg(what);
}

quint16 boxPort()
{
    return Tools::lanOptions().boxPort;
}

// One request to a box. Built in a local first, then sent: no braced temporary sits in an await.
struct Req
{
    QStringList segments;
    bool post = false;
    std::optional<QJsonObject> body;
    BoxExchange::Query query;
    std::optional<std::chrono::milliseconds> timeout;
};

QCoro::Task<BoxExchange::Answer> call(QString box, Req req)
{
    const QUrl url = BoxExchange::url(box, boxPort(), req.segments, req.query);
    co_return co_await BoxExchange::send(url, req.post, req.body, req.timeout.value_or(opts().callTimeout));
}

ApiResult read(const BoxExchange::Answer &answer, const Codes &codes)
{
    if (!answer.ok)
        return {false, answer.error};
    const int code = codeOf(answer.body);
    if (code == 200)
        return {true, QString()};
    return {false, textOf(code, codes)};
}

// The checks shared by every container call.
std::optional<ApiResult> checkContainer(const QString &box, const QString &container)
{
    if (!isBoxAddress(box))
        return ApiResult{false, refused(QStringLiteral("box address"))};
    if (container.isEmpty())
        return ApiResult{false, refused(QStringLiteral("container name"))};
    return std::nullopt;
}

// "/<op>/<box>/<container>/<extra>..." answered by codes.
QCoro::Task<ApiResult> simple(QString box, QString container, Req req, Codes codes)
{
    if (const auto bad = checkContainer(box, container))
        co_return *bad;
    req.segments.insert(1, box);
    req.segments.insert(2, container);
    const BoxExchange::Answer answer = co_await call(box, req);
    co_return read(answer, codes);
}

Req op(const QString &name, const QStringList &extra = {})
{
    Req req;
    req.segments = QStringList{name} + extra;
    return req;
}

QCoro::Task<ApiResult> shell(QString box, QString container, QString command)
{
    Req req = op(QStringLiteral("shell"));
    req.post = true;
    req.body = QJsonObject{{QStringLiteral("cmd"), command}};
    co_return co_await simple(box, container, req, Shell);
}

QCoro::Task<ApiValue<QString>> entry(QString box, QString container, QString key)
{
    if (const auto bad = checkContainer(box, container))
        co_return ApiValue<QString>{false, bad->msg, {}};
    Req req;
    req.segments = QStringList{QStringLiteral("get_api_info"), box, container};
    const BoxExchange::Answer answer = co_await call(box, req);
    const ApiResult result = read(answer, ApiInfo);
    if (!result.ok)
        co_return ApiValue<QString>{false, result.msg, {}};
    co_return ApiValue<QString>{true, QString(),
                                answer.body.value(QStringLiteral("msg")).toObject().value(key).toString()};
}

} // namespace

QString companionPackage()
{
    return QString::fromLatin1(CompanionPackage);
}

QString companionService()
{
    return companionPackage() + QLatin1Char('/') + companionPackage()
           + QStringLiteral(".service.RobotAccessibilityService");
}

QString companionPrefsFolder()
{
    return QStringLiteral("/data/data/") + companionPackage() + QStringLiteral("/shared_prefs/");
}

const Options &options()
{
    return opts();
}

void setOptions(const Options &o)
{
    opts() = o;
}

bool isBoxAddress(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return false;
    for (int i = 1; i <= 4; ++i)
        if (m.captured(i).toInt() > 255 || (m.captured(i).size() > 1 && m.captured(i).startsWith(QLatin1Char('0'))))
            return false;
    return true;
}

bool isPackageId(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*(\\.[A-Za-z0-9_]+)+$"));
    return form.match(text).hasMatch();
}

bool isPlainFileName(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9._-]+$"));
    return text != QLatin1String(".") && text != QLatin1String("..") && form.match(text).hasMatch();
}

bool isContainerName(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9._-]+$"));
    return form.match(text).hasMatch();
}

QString shortName(const QString &fullName)
{
    return fullName.split(QLatin1Char('_')).value(2);
}

void sortContainers(QList<MytSimModel> &list)
{
    std::stable_sort(list.begin(), list.end(), [](const MytSimModel &a, const MytSimModel &b) {
        if (a.number != b.number)
            return a.number < b.number;
        return a.id < b.id;
    });
}

QCoro::Task<ApiValue<QList<MytSimModel>>> apiMytList(QString box)
{
    using Result = ApiValue<QList<MytSimModel>>;
    if (!isBoxAddress(box))
        co_return Result{false, refused(QStringLiteral("box address")), {}};
    const Req req = op(QStringLiteral("get"), QStringList{box});
    const BoxExchange::Answer answer = co_await call(box, req);
    const ApiResult result = read(answer, Plain);
    if (!result.ok)
        co_return Result{false, result.msg, {}};
    QList<MytSimModel> list;
    for (const QJsonValue &item : answer.body.value(QStringLiteral("msg")).toArray()) {
        const QJsonObject entry = item.toObject();
        MytSimModel sim;
        sim.fname = entry.value(QStringLiteral("Names")).toString();
        sim.name = shortName(sim.fname);
        const QJsonValue index = entry.value(QStringLiteral("index"));
        sim.number = index.isString() ? index.toString() : QString::number(index.toInteger());
        sim.id = sim.number;
        sim.uptime = entry.value(QStringLiteral("State")).toString();
        sim.open = sim.uptime == QLatin1String("running");
        sim.ip = entry.value(QStringLiteral("ip")).toString();
        // Later calls go to the container's own address: one that does not read as a box address
        // is replaced by the box asked.
        if (!isBoxAddress(sim.ip))
            sim.ip = box;
        list.append(sim);
    }
    sortContainers(list);
    co_return Result{true, QString(), list};
}

QCoro::Task<ApiValue<QList<BoxImage>>> apiMytImages(QString box)
{
    using Result = ApiValue<QList<BoxImage>>;
    if (!isBoxAddress(box))
        co_return Result{false, refused(QStringLiteral("box address")), {}};
    const Req req = op(QStringLiteral("get_img_list"));
    const BoxExchange::Answer answer = co_await call(box, req);
    const ApiResult result = read(answer, Plain);
    if (!result.ok)
        co_return Result{false, result.msg, {}};
    QList<BoxImage> images;
    for (const QJsonValue &item : answer.body.value(QStringLiteral("msg")).toArray()) {
        const QJsonObject entry = item.toObject();
        const auto text = [&](const char *key) {
            const QJsonValue v = entry.value(QLatin1String(key));
            return v.isString() ? v.toString() : (v.isDouble() ? QString::number(v.toInteger()) : QString());
        };
        BoxImage image{text("id"), text("image"), text("name")};
        if (image.name.contains(QLatin1String("CQ")))
            images.append(image);
    }
    std::stable_sort(images.begin(), images.end(),
                     [](const BoxImage &a, const BoxImage &b) { return a.id.toLongLong() > b.id.toLongLong(); });
    co_return Result{true, QString(), images};
}

QCoro::Task<bool> apiMytServerStatue(QString box)
{
    if (!isBoxAddress(box))
        co_return false;
    Req req = op(QStringLiteral("get_host_ver"), QStringList{box});
    req.timeout = opts().statusTimeout;
    const BoxExchange::Answer answer = co_await call(box, req);
    if (!answer.ok) {
        logger().warning(QStringLiteral("box %1: %2").arg(box, answer.error));
        co_return false;
    }
    logger().info(QStringLiteral("box %1: %2").arg(box, LogText::outside(answer.raw)));
    co_return codeOf(answer.body) == 200;
}

QCoro::Task<ApiResult> apiMytCreate(QString box, QString position, QString name, QString image)
{
    if (!isBoxAddress(box))
        co_return ApiResult{false, refused(QStringLiteral("box address"))};
    if (!isContainerName(name))
        co_return ApiResult{false, refused(QStringLiteral("container name"))};
    Req req = op(QStringLiteral("create"), QStringList{box, position, name});
    req.post = true;
    req.query = {{QStringLiteral("image_addr"), image}, {QStringLiteral("dns"), QStringLiteral("8.8.8.8")}};
    const BoxExchange::Answer answer = co_await call(box, req);
    co_return read(answer, Create);
}

QCoro::Task<ApiResult> apiMytRename(QString box, QString container, QString newName)
{
    if (!isContainerName(newName))
        co_return ApiResult{false, refused(QStringLiteral("container name"))};
    const Req req = op(QStringLiteral("rename"), QStringList{newName});
    co_return co_await simple(box, container, req, Rename);
}

QCoro::Task<ApiResult> apiMytDelete(QString box, QString container)
{
    const Req req = op(QStringLiteral("remove"));
    co_return co_await simple(box, container, req, Remove);
}

QCoro::Task<ApiResult> apiMytRunSim(QString box, QString container)
{
    const Req req = op(QStringLiteral("run"));
    co_return co_await simple(box, container, req, RunStop);
}

QCoro::Task<ApiResult> apiMytStopSim(QString box, QString container)
{
    const Req req = op(QStringLiteral("stop"));
    co_return co_await simple(box, container, req, RunStop);
}

QCoro::Task<ApiResult> apiMytWattingLaunch(QString box, QString container)
{
    Req req = op(QStringLiteral("get_android_boot_status"));
    req.query = {{QStringLiteral("isblock"), QStringLiteral("1")}, {QStringLiteral("timeout"), QStringLiteral("120")}};
    req.timeout = opts().bootTimeout;
    co_return co_await simple(box, container, req, Boot);
}

QCoro::Task<ApiValue<QString>> apiMytEntryApi(QString box, QString container)
{
    const QString key = QStringLiteral("API");
    co_return co_await entry(box, container, key);
}

QCoro::Task<ApiValue<QString>> apiMytEntryAdb(QString box, QString container)
{
    const QString key = QStringLiteral("ADB");
    co_return co_await entry(box, container, key);
}

QCoro::Task<ApiResult> apiMytAdb(QString box, QString container, QString command)
{
    co_return co_await shell(box, container, command);
}

QCoro::Task<ApiResult> apiMytStopApp(QString box, QString container, QString package)
{
    if (!isPackageId(package))
        co_return ApiResult{false, refused(QStringLiteral("package"))};
    const QString command = QStringLiteral("am force-stop ") + package;
    co_return co_await shell(box, container, command);
}

QCoro::Task<ApiResult> apiMytOpenAccessService(QString box, QString container)
{
    const QString command = QStringLiteral("settings put secure enabled_accessibility_services ") + companionService();
    co_return co_await shell(box, container, command);
}

QCoro::Task<ApiResult> apiMytInstallApk(QString box, QString container, QString fileName)
{
    if (!isPlainFileName(fileName))
        co_return ApiResult{false, refused(QStringLiteral("file name"))};
    // The name is checked above; the quotes keep it one argument all the same.
    const QString command = QStringLiteral("pm install -f '/data/local/tmp/%1'").arg(fileName);
    co_return co_await shell(box, container, command);
}

QCoro::Task<ApiResult> apiMytRunApp(QString box, QString container, QString package)
{
    if (!isPackageId(package))
        co_return ApiResult{false, refused(QStringLiteral("package"))};
    const Req req = op(QStringLiteral("run_apk"), QStringList{package});
    co_return co_await simple(box, container, req, RunApk);
}

QCoro::Task<ApiResult> apiMytAutoLaunchApp(QString box, QString container)
{
    const Req req = op(QStringLiteral("set_auto_run"), QStringList{companionPackage()});
    co_return co_await simple(box, container, req, Plain);
}

QCoro::Task<ApiResult> apiMytGrantAll(QString box, QString container, QString package)
{
    if (!isPackageId(package))
        co_return ApiResult{false, refused(QStringLiteral("package"))};
    const Req req = op(QStringLiteral("set_app_permissions"), QStringList{package});
    const ApiResult result = co_await simple(box, container, req, ApiInfo);
    if (result.ok && package == companionPackage()) {
        const QString storage =
            QStringLiteral("appops set ") + package + QStringLiteral(" MANAGE_EXTERNAL_STORAGE allow");
        co_await shell(box, container, storage);
        const QString settings = QStringLiteral("appops set ") + package + QStringLiteral(" WRITE_SETTINGS allow");
        co_await shell(box, container, settings);
    }
    co_return result;
}

QCoro::Task<ApiResult> apiMytResloution(QString box, QString container)
{
    const Req req =
        op(QStringLiteral("set_app_resloution_filter"), QStringList{companionPackage(), QStringLiteral("0")});
    co_return co_await simple(box, container, req, Resolution);
}

QCoro::Task<ApiResult> apiMytSetLangIp(QString box, QString container, QString userIp)
{
    if (!userIp.isEmpty() && !isBoxAddress(userIp))
        co_return ApiResult{false, refused(QStringLiteral("address"))};
    Req req = op(QStringLiteral("devinfo"), QStringList{QStringLiteral("2")});
    req.query.append({QStringLiteral("lang"), QStringLiteral("en")});
    if (!userIp.isEmpty())
        req.query.append({QStringLiteral("userip"), userIp});
    req.query.append({QStringLiteral("is_async"), QStringLiteral("1")});
    co_return co_await simple(box, container, req, DevInfo);
}

QCoro::Task<ApiResult> apiMytUpload(QString box, QString container, QString relativePath, QString remoteFolder)
{
    if (const auto bad = checkContainer(box, container))
        co_return *bad;
    const QStringList parts = relativePath.split(QLatin1Char('/'));
    if (!std::all_of(parts.begin(), parts.end(), isPlainFileName))
        co_return ApiResult{false, refused(QStringLiteral("file name"))};
    const QString local = co_await Tools::getLocalIp();
    if (!isBoxAddress(local))
        co_return ApiResult{false, QStringLiteral("no local address")};
    const QUrl link = BoxExchange::url(local, opts().robotPort, QStringList{QStringLiteral("vessa")} + parts);
    // The link may name a one-time folder: only the file's own name goes to the log.
    logger().info(QStringLiteral("box upload %1 -> %2 %3").arg(parts.last(), box, remoteFolder));
    Req req = op(QStringLiteral("upload2_file"));
    req.post = true;
    req.body = QJsonObject{{QStringLiteral("remote_path"), remoteFolder},
                           {QStringLiteral("url"), QString::fromUtf8(link.toEncoded())}};
    co_return co_await simple(box, container, req, Upload);
}

QCoro::Task<ApiValue<QString>> apiMytDownloadTalvex(QString box, QString container)
{
    const ApiValue<QString> api = co_await apiMytEntryApi(box, container);
    if (!api.ok)
        co_return api;
    // The container's interface as "host:port"; anything else is not followed.
    const QStringList hostPort = api.value.split(QLatin1Char(':'));
    bool portOk = false;
    const uint port = hostPort.value(1).toUInt(&portOk);
    if (hostPort.size() != 2 || !isBoxAddress(hostPort.at(0)) || !portOk || port == 0 || port > 65535)
        co_return ApiValue<QString>{false, QStringLiteral("获取容器api 接口失败"), {}};
    const BoxExchange::Query query{{QStringLiteral("path"), companionPrefsFolder() + QStringLiteral("service.xml")}};
    const QStringList segments{QStringLiteral("download")};
    const QUrl url = BoxExchange::url(hostPort.at(0), quint16(port), segments, query);
    const std::optional<QJsonObject> noBody;
    const BoxExchange::Answer answer = co_await BoxExchange::send(url, false, noBody, opts().callTimeout, false);
    if (!answer.ok)
        co_return ApiValue<QString>{false, answer.error, {}};
    co_return ApiValue<QString>{true, QString(), QString::fromUtf8(answer.raw)};
}

QCoro::Task<Screenshot> apiMytScreenshots(QString box, QString container, int level, std::chrono::milliseconds timeout)
{
    if (const auto bad = checkContainer(box, container))
        co_return Screenshot{false, bad->msg, {}};
    Req req = op(QStringLiteral("screenshots"), QStringList{box, container, QString::number(level)});
    req.timeout = timeout;
    const BoxExchange::Answer answer = co_await call(box, req);
    const ApiResult result = read(answer, Shot);
    if (!result.ok)
        co_return Screenshot{false, result.msg, {}};
    co_return Screenshot{true, answer.body.value(QStringLiteral("msg")).toString(),
                         answer.body.value(QStringLiteral("url")).toString()};
}

QCoro::Task<ApiResult> apiMytSetCarmera(QString box, QString container, QString address, int kind)
{
    Req req = op(QStringLiteral("set_cam_stream"), QStringList{QString::number(kind)});
    req.post = true;
    req.body = QJsonObject{{QStringLiteral("addr"), address}};
    req.query = {{QStringLiteral("resolution"), QStringLiteral("1")}};
    co_return co_await simple(box, container, req, Camera);
}

QCoro::Task<ApiResult> apiMytSetCarmeraRot(QString box, QString container)
{
    const Req req = op(QStringLiteral("set_cam_rot"), QStringList{QStringLiteral("0"), QStringLiteral("1")});
    co_return co_await simple(box, container, req, CameraRot);
}

} // namespace MytApi
