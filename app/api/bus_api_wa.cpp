// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "bus_api_wa.h"

#include "api_box.h"
#include "api_calls.h"
#include "api_path.h"
#include "api_read.h"
#include "model/record_json_text.h"
#include "model/translate_query.h"
#include "model/wa_message_send.h"
#include "util/store/boxes.h"
#include "util/store/key_store_wa.h"
#include "util/store/settings.h"

#include <algorithm>
#include <chrono>

namespace BusApi {
namespace {

using namespace std::chrono_literals;

// Line feeds travel as "<->" inside the one query text.
const QString LineMark = QStringLiteral("<->");

// The template's own keys; its components follow them, each written in its record's key order.
struct TemplateAddRequest
{
    QString name;
    QString language;
    QString category;
    MV_RECORD(TemplateAddRequest, 0, MV_FIELD(name, "name", -1), MV_FIELD(language, "language", -1),
              MV_FIELD(category, "category", -1))
};

// A list whose count is its own length.
template<typename T>
ApiPage<T> counted(const Api::Reply &reply)
{
    const ApiValue<QList<T>> rows = Api::readValue(reply, Api::records<T>);
    return {rows.ok, rows.msg, rows.ok ? qint64(rows.value.size()) : 0, rows.value};
}

} // namespace

QCoro::Task<ApiValue<QJsonValue>> apiBusSendMessage(CsMsgModel message)
{
    const Api::Reply reply = co_await ApiBox::instance().post(QStringLiteral("/common/send"), Record::toJsonText(message));
    co_return Api::readValue(reply, [](const QJsonValue &data) { return data; });
}

QCoro::Task<ApiResult> apiTran(QString text, QString target)
{
    // The one text, its line feeds marked; no chat outside one.
    const TranslateQuery request{{text.replace(QLatin1Char('\n'), LineMark)}, target, QString()};
    const Api::Reply reply =
        co_await ApiBox::instance().post(QStringLiteral("/common/translate"), Record::toJsonText(request));
    const ApiValue<QString> translated = Api::readValue(reply, [](const QJsonValue &data) {
        // An answer may hold no translation: at(0) of an empty list is no value (first() must not be asked).
        const QJsonValue first = data.toObject().value(QStringLiteral("trans_result")).toArray().at(0);
        const QJsonValue dst = first.toObject().value(QStringLiteral("dst"));
        if (!dst.isString())
            throw Api::DataError(QStringLiteral("the translation has no text"));
        return dst.toString().replace(LineMark, QStringLiteral("\n"));
    });
    co_return ApiResult{translated.ok, translated.ok ? translated.value : translated.msg};
}

QCoro::Task<ApiPage<WaAccount>> apiWaAccountList(qint64 cTime)
{
    const Api::Reply reply = co_await ApiBox::instance().get(QStringLiteral("/bus/wa_api/account/list"), cTime);
    const ApiPage<WaAccount> accounts = counted<WaAccount>(reply);
    if (!accounts.ok)
        co_return accounts;
    if (!reply.answer().fromCache())
        Settings::waBusinessApi.set(Settings::variants(WaCredentials::keep(accounts.list))); // no credentials in the box
    QList<WaNumber> numbers;
    for (const WaAccount &account : accounts.list) {
        // A fresh read of the accounts reads their numbers fresh too: a number registered a moment
        // ago must not be hidden behind a cached list.
        const ApiPage<WaNumber> some = co_await apiWaNumberList(account.id, std::min<qint64>(cTime, 3));
        if (some.ok)
            numbers += some.list;
    }
    Settings::waBusinessApiAllNumber.set(Settings::variants(numbers));
    co_return accounts;
}

QCoro::Task<ApiResult> apiWaAccountAdd(WaAccount account)
{
    return Api::postPlain(QStringLiteral("/bus/wa_api/account/add"), Record::toJsonText(account));
}

QCoro::Task<ApiResult> apiWaAccountMod(WaAccount account)
{
    return Api::postPlain(QStringLiteral("/bus/wa_api/account/mod"), Record::toJsonText(account));
}

QCoro::Task<ApiResult> apiWaAccountDel(qint64 accountId)
{
    return Api::postPlain(Api::path("/bus/wa_api/account/del", accountId));
}

QCoro::Task<ApiPage<WaNumber>> apiWaNumberList(qint64 accountId, qint64 sec)
{
    co_return counted<WaNumber>(co_await ApiBox::instance().get(Api::path("/bus/wa_api/number/list", accountId), sec));
}

QCoro::Task<ApiResult> apiWaNumberAdd(WaNumber number)
{
    return Api::postPlain(QStringLiteral("/bus/wa_api/number/add"), Record::toJsonText(number));
}

QCoro::Task<ApiResult> apiWaNumberDel(qint64 numberId)
{
    return Api::postPlain(Api::path("/bus/wa_api/number/del", numberId));
}

QCoro::Task<ApiPage<WaTemplate>> apiWaTemplateList(qint64 accountId, qint64 sec)
{
    co_return counted<WaTemplate>(
        co_await ApiBox::instance().get(Api::path("/bus/wa_api/template/list", accountId), sec));
}

QCoro::Task<ApiPage<WaTemplate>> apiWaTemplateListAll(qint64 cTime)
{
    const Api::Reply reply = co_await ApiBox::instance().get(QStringLiteral("/bus/wa_api/template/list_all"), cTime);
    const ApiPage<WaTemplate> templates = counted<WaTemplate>(reply);
    if (templates.ok && !reply.answer().fromCache()) {
        QList<QPair<QString, WaTemplate>> entries;
        for (const WaTemplate &t : templates.list)
            entries.append({QString::number(t.waId) + QLatin1Char('_') + t.name, t});
        Boxes::waTemplates().putAll(entries);
    }
    co_return templates;
}

QCoro::Task<ApiResult> apiWaTemplateAdd(QString category, WaTemplateComponents components, qint64 accountId,
                                        QString language, QString name)
{
    Api::Request request;
    request.path = Api::path("/bus/wa_api/template/add", accountId);
    QByteArray body = Record::toJsonText(TemplateAddRequest{name, language, category});
    body.chop(1); // the closing brace, after which the components come
    request.jsonBytes = body + ",\"components\":" + components.writeText() + '}';
    // The provider reviews the template while the back-end waits.
    return Api::postPlainSlow(std::move(request), 600s);
}

QCoro::Task<ApiResult> apiWaTemplateSync(qint64 accountId)
{
    return Api::postPlain(Api::path("/bus/wa_api/template/sync", accountId));
}

QCoro::Task<ApiResult> apiWaTemplateDel(qint64 templateId)
{
    return Api::postPlain(Api::path("/bus/wa_api/template/del", templateId));
}

QCoro::Task<ApiResult> apiWaTemplateSend(WaSendRequest send, qint64 accountId)
{
    Api::Request request;
    request.path = Api::path("/bus/wa_api/send", accountId);
    // The keys go out in the record's order, nested ones too (a JSON object would sort them).
    request.jsonBytes = Record::toJsonText(send);
    return Api::postPlainSlow(std::move(request), 360s);
}

} // namespace BusApi
