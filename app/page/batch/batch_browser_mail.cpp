// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The mail screen of the generic browser devices: recipients, title and body variants, kept
// between openings.
#include "batch_frame.h"
#include "batch_rules.h"
#include "model/platform_code.h"
#include "util/box/box.h"
#include "util/store/settings_key.h"

#include <generated/l10n.h>

#include <QCoreApplication>
#include <QHash>
#include <QHostAddress>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <utility>

namespace Batch {
namespace {

bool mailAtomChar(QChar c)
{
    static const QString specials = QStringLiteral("!#$%&'*+-/=?^_`{|}~");
    return c.isLetterOrNumber() || specials.contains(c);
}

bool mailLocalPart(QStringView local)
{
    if (local.isEmpty() || local.size() > 64)
        return false;
    if (local.front() == QLatin1Char('"')) {
        // One quoted string: printable characters, a quote or backslash only after a backslash.
        if (local.size() < 2 || local.back() != QLatin1Char('"'))
            return false;
        const QStringView inner = local.mid(1, local.size() - 2);
        for (qsizetype i = 0; i < inner.size(); ++i) {
            const QChar c = inner.at(i);
            if (c == QLatin1Char('\\')) {
                if (++i >= inner.size())
                    return false;
            } else if (c == QLatin1Char('"') || c.unicode() < 0x20 || c.unicode() == 0x7f) {
                return false;
            }
        }
        return true;
    }
    for (const QStringView run : local.split(u'.')) {
        if (run.isEmpty())
            return false;
        for (const QChar c : run)
            if (!mailAtomChar(c))
                return false;
    }
    return true;
}

bool mailIpv4(QStringView text)
{
    const QList<QStringView> parts = text.split(u'.');
    if (parts.size() != 4)
        return false;
    for (const QStringView part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return false;
        for (const QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        if (part.toInt() > 255)
            return false;
    }
    return true;
}

bool mailDomain(QStringView domain)
{
    if (domain.startsWith(u'[')) {
        if (!domain.endsWith(u']'))
            return false;
        const QStringView literal = domain.mid(1, domain.size() - 2);
        if (literal.startsWith(QLatin1String("ipv6:"), Qt::CaseInsensitive)) {
            const QString address = literal.mid(5).toString();
            QHostAddress parsed;
            return !address.contains(QLatin1Char('%')) && parsed.setAddress(address)
                   && parsed.protocol() == QAbstractSocket::IPv6Protocol;
        }
        return mailIpv4(literal);
    }
    const QList<QStringView> labels = domain.split(u'.');
    if (labels.size() < 2)
        return false;
    for (const QStringView label : labels) {
        if (label.isEmpty() || label.size() >= 64 || !label.front().isLetterOrNumber() || label.back() == QLatin1Char('-'))
            return false;
        for (const QChar c : label)
            if (!c.isLetterOrNumber() && c != QLatin1Char('-'))
                return false;
    }
    return !labels.last().back().isDigit();
}

// The lines of a text as the batch screens cut them (line ends and "||"), pieces kept as typed.
QStringList mailPieces(const QString &text)
{
    return BatchRules::countTargets(text, {.dropEmpty = true, .dedupe = true, .httpOnly = false});
}

QStringList notBlank(const QStringList &pieces)
{
    QStringList out;
    QSet<QString> seen;
    for (const QString &piece : pieces)
        if (!piece.trimmed().isEmpty() && !seen.contains(piece)) {
            seen.insert(piece);
            out << piece;
        }
    return out;
}

QStringList mailTitles(const QJsonObject &form)
{
    return notBlank(mailPieces(form.value(QStringLiteral("titles")).toString()));
}

QStringList mailBodies(const QJsonObject &form)
{
    return notBlank(form.value(QStringLiteral("bodies")).toString().split(QLatin1String("==sep==")));
}

// The inputs kept between openings, under the keys they have always had.
struct MailKey
{
    const char *field;
    const char *key;
    const char *fallback;
};

const MailKey MailKeys[] = {
    {"sendto", "email_target", ""}, {"titles", "email_title", ""}, {"bodies", "email_content", ""},
    {"minGap", "email_min", "300"}, {"maxGap", "email_max", "600"}, {"daily", "email_day", "50"},
};

Settings::Key<QString> mailKey(const MailKey &k)
{
    return {QString::fromLatin1(k.key), QString::fromLatin1(k.fallback)};
}

// The inputs are kept as the operator types, but a list of a hundred thousand recipients is not
// written at every key: what changed waits until the typing rests, and only the inputs that
// differ from what is stored are written. A later opening, and the program's end, write what
// waits first.
constexpr int RestMs = 400;

struct Waiting
{
    QHash<QString, QString> inputs; // by field
    QPointer<Box> store;            // the settings box they belong to: none once it closed
    QTimer *timer = nullptr;
};

Waiting &waiting()
{
    static Waiting w;
    return w;
}

void writeWaiting()
{
    Waiting &w = waiting();
    if (w.timer)
        w.timer->stop();
    const QHash<QString, QString> inputs = std::exchange(w.inputs, {});
    if (inputs.isEmpty() || !Settings::isOpen() || w.store != &Settings::box())
        return;
    // One write of what changed, sealed and written on a worker (the recipients can be megabytes);
    // what is read meanwhile is the new value.
    QList<QPair<QString, QVariant>> changed;
    for (const MailKey &k : MailKeys) {
        const auto it = inputs.constFind(QString::fromLatin1(k.field));
        if (it != inputs.cend() && mailKey(k).get() != *it)
            changed << mailKey(k).entry(*it);
    }
    Settings::box().putAllLater(changed);
}

void keepLater(const QJsonObject &form)
{
    if (!Settings::isOpen())
        return;
    Waiting &w = waiting();
    if (w.store != &Settings::box())
        w.inputs.clear();
    w.store = &Settings::box();
    for (const MailKey &k : MailKeys)
        if (const QString field = QString::fromLatin1(k.field); form.contains(field))
            w.inputs.insert(field, form.value(field).toString());
    if (!w.timer) {
        w.timer = new QTimer(QCoreApplication::instance());
        w.timer->setSingleShot(true);
        w.timer->setInterval(RestMs);
        QObject::connect(w.timer, &QTimer::timeout, [] { writeWaiting(); });
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { writeWaiting(); });
    }
    w.timer->start();
}

} // namespace

bool isMailAddress(const QString &text)
{
    if (text.isEmpty() || text.size() > 254)
        return false;
    const qsizetype at = text.lastIndexOf(QLatin1Char('@'));
    if (at <= 0)
        return false;
    return mailLocalPart(QStringView(text).left(at)) && mailDomain(QStringView(text).mid(at + 1));
}

const QList<Spec> &browserMailSpecs()
{
    static const QList<Spec> rows = [] {
        Spec mail;
        mail.screen = "BrowserBetchOutlookSendPage";
        mail.commands = {"DEZE_OUTLOOK_SEND"};
        mail.targets.rows.removeAll(TargetsRow::Editor);
        mail.targets.cardGlyph = Icons::Fa::PaperPlane; // the recipients a mail is sent to
        mail.targets.columnWidth = 500;                 // room for the mail's title and body
        mail.targets.fromForm = [](const QJsonObject &form) {
            QStringList out;
            for (const QString &piece : mailPieces(form.value(QStringLiteral("sendto")).toString()))
                if (isMailAddress(piece))
                    out << piece;
            return out;
        };
        mail.own.sections = [](qint64, const QString &) {
            return QList<FormSection>{
                {nullptr,
                 {BatchRows::pasteList(QStringLiteral("sendto"), &S::sendto, &S::sendtoMut, 90),
                  BatchRows::pasteCode(QStringLiteral("titles"), &S::emailTitle, &S::emailTitleMut, 90),
                  BatchRows::pasteCode(QStringLiteral("bodies"), &S::emailContent, &S::emailContentMut, 150)}}};
        };
        mail.pacing.minGap = QStringLiteral("300");
        mail.pacing.maxGap = QStringLiteral("600");
        mail.pacing.daily = QStringLiteral("50");
        mail.own.recall = [](const QString &) {
            writeWaiting();
            QJsonObject out;
            for (const MailKey &k : MailKeys)
                out.insert(QString::fromLatin1(k.field), mailKey(k).get());
            return out;
        };
        mail.own.remember = [](const QString &, const QJsonObject &form) { keepLater(form); };
        mail.own.changed = mail.own.remember;
        mail.pacing.title = &S::sameCommentDuring;
        mail.pacing.dailyTitle = &S::dayCommentSendMax;
        mail.pacing.dailyCaption = &S::dayCommentSendMax;
        mail.pacing.leaveOut({PacingRow::Window, PacingRow::StartDay});
        mail.chooser.iconTargets = {PlatformCode::Browser};
        mail.chooser.hostLine = true;
        mail.chooser.selectAll = true;
        mail.chooser.buttons.removeAll(ChooserButton::SelectAllCaption); // the box alone
        mail.chooser.firstTicks = FirstTicks::All;
        mail.chooser.refreshTicks = RefreshTicks::None;
        mail.submit.checks = {Check::Required};
        mail.own.complete = [](const QJsonObject &form) { return !mailTitles(form).isEmpty() && !mailBodies(form).isEmpty(); };
        mail.submit.builderOnce = "importDezeTaskMailSendFromData";
        mail.submit.tasksPerPost = 5; // as the mail builder posts them
        // One mail a recipient, its title and body each drawn at random from the variants; the
        // mails dealt over the devices from now on, around the clock.
        mail.submit.expand = [](const Job &job, const BetchEnv &env) {
            const QStringList titles = mailTitles(job.form);
            const QStringList bodies = mailBodies(job.form);
            QList<Betch::MailRecord> mails;
            if (titles.isEmpty() || bodies.isEmpty())
                return TBetchExpand::Expansion{};
            mails.reserve(job.targets.size());
            for (const QString &to : job.targets)
                mails.append({to, titles.at(env.draw(titles.size())), bodies.at(env.draw(bodies.size()))});
            const QList<Betch::Device> devices = Betch::devicesOf(job.browsers);
            return TBetchExpand::importMailSendMessageFromData(job.kind, job.jobId, mails, devices, job.pacing.min,
                                                               job.pacing.max, job.pacing.dayMax, env);
        };
        return QList<Spec>{mail};
    }();
    return rows;
}

} // namespace Batch
