// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "wa_message_ext.h"

#include "chat_key.h"
#include "generated/l10n.h"
#include "model/platform_code.h"
#include "record_json_text.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <type_traits>

namespace WsMessageExt {
namespace {

QString md5(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

bool alwaysWritten(const QString &key)
{
    return key == QLatin1String("id") || key == QLatin1String("hid") || key == QLatin1String("cid")
           || key == QLatin1String("inout") || key == QLatin1String("mtype");
}

bool present(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    return !value.isUndefined() && !value.isNull();
}

template<typename M>
void readBody(const QJsonObject &json, M &message)
{
    message = Record::fromJson<M>(json);
    if (!present(json, "time"))
        message.time.reset();
}

template<typename M>
QJsonObject writeBody(const M &message)
{
    QJsonObject json = Record::toJson(message);
    for (auto it = json.begin(); it != json.end();) {
        if (it.value().isNull() && !alwaysWritten(it.key()))
            it = json.erase(it);
        else
            ++it;
    }
    return json;
}

// The compact JSON text with the keys in the writer's order (a QJsonObject sorts its keys).
template<typename T>
struct IsOptionalRecord : std::false_type
{};
template<Record::IsRecord R>
struct IsOptionalRecord<std::optional<R>> : std::true_type
{};
template<typename T>
struct IsRecordList : std::false_type
{};
template<Record::IsRecord R>
struct IsRecordList<QList<R>> : std::true_type
{};

void scalar(QString &out, const QJsonValue &value)
{
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    out += QString::fromUtf8(text.mid(1, text.size() - 2));
}

template<Record::IsRecord T>
void ordered(QString &out, const T &record, bool leaveOutNone)
{
    out += QLatin1Char('{');
    bool first = true;
    std::apply(
        [&](const auto &...f) {
            (
                [&] {
                    using M = typename std::decay_t<decltype(f)>::Type;
                    if (!f.json)
                        return;
                    const M &member = record.*(f.member);
                    const auto key = [&] {
                        if (!first)
                            out += QLatin1Char(',');
                        first = false;
                        scalar(out, QString::fromLatin1(f.json));
                        out += QLatin1Char(':');
                    };
                    if constexpr (Record::IsRecord<M>) {
                        key();
                        ordered(out, member, false);
                    } else if constexpr (IsOptionalRecord<M>::value) {
                        if (!member && leaveOutNone)
                            return;
                        key();
                        // A quoted copy is written like a message; parts write every key.
                        if (member)
                            ordered(out, *member, std::is_same_v<typename M::value_type, WsMessageQuote>);
                        else
                            out += QStringLiteral("null");
                    } else if constexpr (IsRecordList<M>::value) {
                        key();
                        out += QLatin1Char('[');
                        for (qsizetype i = 0; i < member.size(); ++i) {
                            if (i)
                                out += QLatin1Char(',');
                            ordered(out, member.at(i), false);
                        }
                        out += QLatin1Char(']');
                    } else {
                        const QJsonValue value = Record::Codec<M>::toJson(member);
                        if (value.isNull() && leaveOutNone && !alwaysWritten(QLatin1String(f.json)))
                            return;
                        key();
                        scalar(out, value);
                    }
                }(),
                ...);
        },
        T::fields());
    out += QLatin1Char('}');
}

QString orNull(const std::optional<QString> &text)
{
    return text ? *text : QStringLiteral("null");
}

template<typename M>
QString summary(const M &m)
{
    const QString name = m.particle ? m.particle->name : QString();
    if (m.conversation && !m.conversation->text.isEmpty())
        return name + QStringLiteral(" : ") + m.conversation->text;
    if (m.image && !m.image->caption.value_or(QString()).isEmpty())
        return name + QStringLiteral(" : [IMAGE]") + *m.image->caption;
    if (m.document && !m.document->caption.value_or(QString()).isEmpty())
        return name + QStringLiteral(" : [FILE]") + *m.document->caption;
    if (m.video && !m.video->caption.value_or(QString()).isEmpty())
        return name + QStringLiteral(" : [VIDEO]") + *m.video->caption;
    return name + QStringLiteral(" : [Message]");
}

} // namespace

WsMessage make(qint64 mtype, const QString &id, const QString &hid, const QString &cid, bool inout,
               const std::optional<WsMessageParticle> &particle)
{
    WsMessage m;
    m.mtype = mtype;
    m.id = id;
    m.hid = hid;
    m.cid = cid;
    m.inout = inout;
    m.particle = particle;
    m.time.reset();
    return m;
}

WsMessage fromJson(const QJsonObject &json)
{
    WsMessage m;
    readBody(json, m);
    if (!present(json, "typing"))
        m.typing.reset();
    if (!present(json, "quoteChatId"))
        m.quoteChatId.reset();
    if (!present(json, "quoteMessageId"))
        m.quoteMessageId.reset();
    if (m.quoteMessage && !present(json.value(QStringLiteral("quoteMessage")).toObject(), "time"))
        m.quoteMessage->time.reset();
    return m;
}

WsMessageQuote quoteFromJson(const QJsonObject &json)
{
    WsMessageQuote m;
    readBody(json, m);
    return m;
}

QJsonObject toJson(const WsMessage &message)
{
    QJsonObject json = writeBody(message);
    if (message.quoteMessage)
        json.insert(QStringLiteral("quoteMessage"), writeBody(*message.quoteMessage));
    return json;
}
QJsonObject toJson(const WsMessageQuote &message) { return writeBody(message); }

QString toJsonText(const WsMessage &message)
{
    QString out;
    out.reserve(256);
    ordered(out, message, true);
    return out;
}

std::optional<WsMessage> parse(const QString &text)
{
    return Record::fromJsonText(text, &fromJson);
}

std::optional<WsMessageQuote> parseQuote(const QString &text)
{
    return Record::fromJsonText(text, &quoteFromJson);
}

QString getStoreKey(const WsMessage &m)
{
    const QString text = QStringLiteral("%1:%2:%3:%4:%5")
                             .arg(m.hid, m.cid, m.inout ? QStringLiteral("true") : QStringLiteral("false"))
                             .arg(m.mtype)
                             .arg(m.id);
    return md5(text) + QLatin1Char(':') + QString::number(m.time.value_or(0));
}

qint64 storeKeyTime(const QString &storeKey)
{
    return storeKey.section(QLatin1Char(':'), -1).toLongLong();
}

QString numberPart(const QString &jid)
{
    const qsizetype at = jid.indexOf(QLatin1Char('@'));
    return at < 0 ? jid : jid.left(at);
}

bool isGroupJid(const QString &jid) { return jid.endsWith(GroupSuffix); }

std::optional<ContactKey> getContactKey(const WsMessage &message, const QList<DeviceAccount> &devices)
{
    const QString own = numberPart(message.hid);
    for (const DeviceAccount &d : devices) {
        if (d.account != own || !PlatformCode::isWhatsApp(d.target))
            continue;
        bool ok = false;
        const qint64 host = own.toLongLong(&ok);
        ContactKey key;
        key.hostNumber = ok ? host : 0;
        key.isGroup = isGroupJid(message.cid);
        key.chatKey = QString::number(d.id) + (key.isGroup ? QStringLiteral(":g_") : QStringLiteral(":"))
                      + numberPart(message.cid);
        return key;
    }
    return std::nullopt;
}

QString chatJid(const QString &chatKey)
{
    QString tail = chatKey.section(QLatin1Char(':'), -1);
    if (ChatKey::parse(chatKey).isGroup())
        return tail.remove(QStringLiteral("g_")) + GroupSuffix;
    return tail + PersonSuffix;
}

bool isGroupKey(const QString &chatKey) { return ChatKey::parse(chatKey).isGroup(); }

qint64 deviceIdOf(const QString &chatKey)
{
    return ChatKey::parse(chatKey).deviceId();
}

QString genId(const WsMessage &m)
{
    if (m.conversation)
        return md5(m.conversation->text);
    if (m.image)
        return md5(m.image->image.url + orNull(m.image->caption));
    if (m.video)
        return md5(m.video->video.url + orNull(m.video->caption));
    if (m.audio)
        return md5(m.audio->audio.url);
    if (m.sticker)
        return md5(m.sticker->sticker.url);
    if (m.contact)
        return md5(m.contact->contacts.displayName);
    if (m.document)
        return md5(m.document->document.url + orNull(m.document->caption));
    return QString();
}

namespace {
const QList<QPair<qint64, TypeKey>> &typeKeys()
{
    static const QList<QPair<qint64, TypeKey>> keys{{0, &S::d15}, {1, &S::d16}, {2, &S::d17}, {5, &S::d18}};
    return keys;
}
} // namespace

QList<QPair<qint64, QString>> wsMessageType()
{
    // Looked up on every call, so a language switch shows at once.
    QList<QPair<qint64, QString>> out;
    for (const auto &[code, key] : typeKeys())
        out.append({code, key()});
    return out;
}

TypeKey typeKey(qint64 mtype)
{
    for (const auto &[code, key] : typeKeys())
        if (code == mtype)
            return key;
    return nullptr;
}

QString getType(const WsMessage &message)
{
    const TypeKey key = typeKey(message.mtype);
    return key ? key() : QStringLiteral("CONBINE");
}

QString meta(const WsMessage &message) { return summary(message); }
QString meta(const WsMessageQuote &message) { return summary(message); }

QString wordsLine(const WsMessage &m)
{
    QString text;
    if (m.conversation && !m.conversation->text.isEmpty())
        text = m.conversation->text;
    else if (m.image && !m.image->caption.value_or(QString()).isEmpty())
        text = *m.image->caption;
    else if (m.document && !m.document->caption.value_or(QString()).isEmpty())
        text = *m.document->caption;
    else if (m.video && !m.video->caption.value_or(QString()).isEmpty())
        text = *m.video->caption;
    if (text.isEmpty())
        return {};
    const QString sender = m.particle ? m.particle->name : QString();
    return sender + QStringLiteral(" : ") + text;
}

WsMessageQuote quoteOf(const WsMessage &m)
{
    // The message's own body, without its typing state and its own quote.
    return WsMessageQuote{m};
}

} // namespace WsMessageExt
