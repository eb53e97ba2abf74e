// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ai_func.h"

#include "ai_from_page.h"
#include "kit/dialogs/popup_dialog.h"
#include "util/log/logger.h"

#include <generated/l10n.h>

#include <QJsonDocument>
#include <QPointer>

#include <cmath>

namespace AiFunc {
namespace {

// The definitions as sent: members in the order the model server is given them (a JSON object
// of the toolkit would sort them).
const char ToolsText[] = R"([{"type":"function","function":{"name":"fetch_post_comment","description":"提供具体平台信息给帖子/视频/直播间定时评论","parameters":{"type":"object","properties":{"platform":{"type":"string","description":"平台信息，必须是以下值之一：'FaceBook', 'TK'","enum":["FaceBook","TK"]},"host":{"oneOf":[{"type":"string"},{"type":null}],"description":"目标主页,值可以是url地址或者是null"},"timerTaskName":{"oneOf":[{"type":"string"},{"type":null}],"description":"任务名称,值可以是任务名称或者是null"},"text":{"oneOf":[{"type":"string"},{"type":null}],"description":"文字内容,值可以是文字或者是null"},"devices":{"oneOf":[{"type":"array"},{"type":null}],"description":"设备列表,值可以是设备id数组或者是null","items":{"type":"number"}}},"required":["platform"]}}},{"type":"function","function":{"name":"set_browser_proxy","description":"提供指纹浏览器编号和代理的编号，设置特定指纹浏览器的代理","parameters":{"type":"object","properties":{"browserId":{"type":"number","description":"指纹浏览器的编号"},"proxyId":{"type":"number","description":"代理的编号"}},"required":["browserId","proxyId"]}}}])";

// Whether the value is of the schema's type; a schema without `type` takes anything.
bool ofType(const QJsonValue &value, const QJsonObject &schema)
{
    if (!schema.contains(QStringLiteral("type")))
        return true;
    const QJsonValue type = schema.value(QStringLiteral("type"));
    if (type.isNull())
        return value.isNull();
    const QString name = type.toString();
    if (name == QLatin1String("string"))
        return value.isString();
    if (name == QLatin1String("number"))
        return value.isDouble() && std::isfinite(value.toDouble());
    if (name == QLatin1String("array"))
        return value.isArray();
    if (name == QLatin1String("object"))
        return value.isObject();
    if (name == QLatin1String("boolean"))
        return value.isBool();
    return false;
}

bool matches(const QJsonValue &value, const QJsonObject &schema)
{
    if (schema.contains(QStringLiteral("oneOf"))) {
        int fits = 0;
        for (const QJsonValue &alternative : schema.value(QStringLiteral("oneOf")).toArray())
            fits += ofType(value, alternative.toObject()) ? 1 : 0;
        if (fits != 1)
            return false;
    } else if (!ofType(value, schema)) {
        return false;
    }
    if (schema.contains(QStringLiteral("enum")) && !schema.value(QStringLiteral("enum")).toArray().contains(value))
        return false;
    if (value.isArray() && schema.contains(QStringLiteral("items"))) {
        const QJsonObject items = schema.value(QStringLiteral("items")).toObject();
        for (const QJsonValue &element : value.toArray())
            if (!matches(element, items))
                return false;
    }
    return true;
}

QJsonObject parametersOf(const QString &name)
{
    for (const QJsonValue &tool : getTool()) {
        const QJsonObject function = tool.toObject().value(QStringLiteral("function")).toObject();
        if (function.value(QStringLiteral("name")).toString() == name)
            return function.value(QStringLiteral("parameters")).toObject();
    }
    return {};
}

QCoro::Task<> openForm(QWidget *context)
{
    if (!context)
        co_return;
    QPointer<PopupDialog> dialog = PopupDialog::open(context, new AiFromPage({}), QSize(1000, 500));
    if (dialog)
        co_await dialog->closed();
}

std::function<QCoro::Task<>(QWidget *)> &formOpener()
{
    static std::function<QCoro::Task<>(QWidget *)> opener = openForm;
    return opener;
}

QCoro::Task<QString> fetchPostComment(QWidget *context, QJsonObject)
{
    co_await formOpener()(context);
    co_return commentFormShown();
}

QCoro::Task<QString> setBrowserProxy(QWidget *, QJsonObject arguments)
{
    // Nothing here assigns a proxy to a browser; the model is told so rather than told it worked.
    // An id is read as a whole number only where it is one (0 otherwise): a number of the answer
    // such as 1e300 has no 64-bit value.
    co_return proxyNotChanged(arguments.value(QStringLiteral("browserId")).toInteger(),
                              arguments.value(QStringLiteral("proxyId")).toInteger());
}

} // namespace

QJsonArray getTool()
{
    static const QJsonArray tools = QJsonDocument::fromJson(getToolText()).array();
    return tools;
}

QByteArray getToolText()
{
    return QByteArray(ToolsText);
}

const QHash<QString, Function> &AiFuncMap()
{
    static const QHash<QString, Function> table = {
        {QStringLiteral("fetch_post_comment"), fetchPostComment},
        {QStringLiteral("set_browser_proxy"), setBrowserProxy},
    };
    return table;
}

bool opensForm(const QString &name)
{
    return name == QLatin1String("fetch_post_comment");
}

Checked checkArguments(const QJsonObject &parameters, const QJsonObject &arguments)
{
    const QJsonObject properties = parameters.value(QStringLiteral("properties")).toObject();
    for (const QJsonValue &name : parameters.value(QStringLiteral("required")).toArray())
        if (!arguments.contains(name.toString()))
            return {{}, QStringLiteral("the argument \"%1\" is required").arg(name.toString())};
    QJsonObject kept;
    for (auto it = arguments.constBegin(); it != arguments.constEnd(); ++it) {
        if (!properties.contains(it.key()))
            continue;
        if (!matches(it.value(), properties.value(it.key()).toObject()))
            return {{}, QStringLiteral("the argument \"%1\" does not match its definition").arg(it.key())};
        kept.insert(it.key(), it.value());
    }
    return {kept, QString()};
}

Screen::Screen(QWidget *screen)
    : m_screen(screen)
{
}

QWidget *Screen::get() const
{
    return static_cast<QWidget *>(m_screen.data());
}

QCoro::Task<QString> call(QWidget *context, QString name, QJsonObject arguments)
{
    const auto function = AiFuncMap().constFind(name);
    if (function == AiFuncMap().constEnd()) {
        logger().warning(QStringLiteral("assistant: the model called the unknown tool \"%1\"; refused").arg(name));
        co_return QStringLiteral("Refused: \"%1\" is not a tool of this assistant; nothing was done.").arg(name);
    }
    const Checked checked = checkArguments(parametersOf(name), arguments);
    if (!checked.error.isEmpty()) {
        logger().warning(QStringLiteral("assistant: the call of \"%1\" was refused: %2").arg(name, checked.error));
        co_return QStringLiteral("Refused: %1 for \"%2\"; nothing was done.").arg(checked.error, name);
    }
    co_return co_await (*function)(context, checked.arguments);
}

void setFormOpener(std::function<QCoro::Task<>(QWidget *)> opener)
{
    formOpener() = opener ? std::move(opener) : openForm;
}

QString commentFormShown()
{
    return S::aiFuncFormShown();
}

QString proxyNotChanged(qint64 browserId, qint64 proxyId)
{
    return S::aiFuncProxyNotSet(browserId, proxyId);
}

} // namespace AiFunc
