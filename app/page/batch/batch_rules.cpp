// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "batch_rules.h"

#include "api/android_sync.h"
#include "model/label_model.h"
#include "service/launcher/browser_targets.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/text/time_format.h"

#include <generated/l10n.h>

#include <QSet>
#include <QtNumeric>

#include <algorithm>
#include <limits>

namespace BatchRules {

namespace {

// Keeps the pieces that pass the rule's filters, in order.
class TargetFilter
{
public:
    TargetFilter(const Batch::CountRule &rule, qsizetype expected)
        : m_rule(rule)
    {
        m_out.reserve(expected);
        if (rule.dedupe)
            m_seen.reserve(expected);
    }

    void offer(QStringView piece)
    {
        if (m_rule.phoneDigits) {
            // The marks around a number's digits go: "+86 (10) 123-45" is "861012345".
            QString digits;
            digits.reserve(piece.size());
            for (const QChar c : piece)
                if (c != u'-' && c != u'+' && c != u' ' && c != u'(' && c != u')')
                    digits += c;
            if (m_rule.dropEmpty && digits.isEmpty())
                return;
            m_out << digits;
            return;
        }
        if (m_rule.dropEmpty && piece.isEmpty())
            return;
        if (m_rule.httpOnly && !piece.startsWith(u"http"))
            return;
        if (m_rule.dedupe) {
            if (m_seen.contains(piece))
                return;
            m_seen.insert(piece);
        }
        m_out << piece.toString();
    }

    QStringList take() { return std::move(m_out); }

private:
    Batch::CountRule m_rule;
    QStringList m_out;
    QSet<QStringView> m_seen; // views into the text, which outlives the filter
};

} // namespace

QStringList countTargets(const QString &text, const Batch::CountRule &rule)
{
    if (!text.contains(QLatin1Char('|'))) {
        // Without a "|" the pieces are the lines: cut at every LF, a CR before it going with it.
        TargetFilter filter(rule, text.count(QLatin1Char('\n')) + 1);
        const QStringView all(text);
        qsizetype from = 0;
        for (;;) {
            const qsizetype at = all.indexOf(u'\n', from);
            QStringView piece = all.mid(from, at < 0 ? all.size() - from : at - from);
            if (at >= 0 && piece.endsWith(u'\r'))
                piece.chop(1);
            filter.offer(piece);
            if (at < 0)
                break;
            from = at + 1;
        }
        return filter.take();
    }
    // Every CR LF, then every LF, becomes "||", and the text is cut at each "||" from the left:
    // a "|" next to a line end joins the mark, as it always has.
    QString joined = text;
    joined.replace(QLatin1String("\r\n"), QLatin1String("||"));
    joined.replace(QLatin1Char('\n'), QLatin1String("||"));
    TargetFilter filter(rule, joined.size() / 16 + 1);
    for (const QStringView piece : QStringView(joined).split(u"||"))
        filter.offer(piece);
    return filter.take();
}

qint64 wholeNumber(const QString &text, qint64 fallback)
{
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok ? n : fallback;
}

std::optional<qint64> prefixedNumber(const QString &text)
{
    QString digits = text.trimmed();
    bool negative = false;
    if (digits.startsWith(QLatin1Char('+')) || digits.startsWith(QLatin1Char('-'))) {
        negative = digits.startsWith(QLatin1Char('-'));
        digits.remove(0, 1);
    }
    int base = 10;
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        digits.remove(0, 2);
    }
    // Only digits may follow: no second sign, no blank between the sign and the number.
    if (digits.isEmpty() || !digits.at(0).isLetterOrNumber())
        return std::nullopt;
    bool ok = false;
    const qint64 n = digits.toLongLong(&ok, base);
    if (!ok)
        return std::nullopt;
    return negative ? -n : n;
}

qint64 tasksOf(qint64 each, qint64 times)
{
    if (each <= 0 || times <= 0)
        return 0;
    qint64 product = 0;
    return qMulOverflow(each, times, &product) ? std::numeric_limits<qint64>::max() : product;
}

Pacing pacingOf(const Batch::Spec &spec, const Fields &fields, const Tools::Clock &clock)
{
    // A negative gap would run the clock backwards, and a cap below 1 places nothing.
    const auto read = [&spec](const QString &text, qint64 fallback) {
        return spec.pacing.readNumber ? spec.pacing.readNumber(text).value_or(fallback) : wholeNumber(text, fallback);
    };
    const qint64 max = std::max<qint64>(0, read(fields.maxGap, spec.pacing.maxFallback));
    const qint64 min = std::min(std::max<qint64>(0, read(fields.minGap, spec.pacing.minFallback)), max);
    const qint64 daily = std::max<qint64>(1, read(fields.daily, spec.pacing.dailyFallback));
    return Pacing{min, max, daily, fields.dayStart, fields.dayEnd, Tools::dateToTimestamp(fields.startDay, clock)};
}

namespace {

bool blankOnly(const QString &content)
{
    const QStringList variants = content.split(QLatin1String("==sep=="));
    return std::all_of(variants.cbegin(), variants.cend(), [](const QString &v) { return v.trimmed().isEmpty(); });
}

} // namespace

std::optional<Refusal> firstRefusal(const Batch::Spec &spec, const Draft &draft)
{
    for (const Batch::Check check : spec.submit.checks) {
        switch (check) {
        case Batch::Check::Window:
            if (draft.dayStart >= draft.dayEnd)
                return Refusal{Refusal::Warn, S::dayStartEnd()};
            break;
        case Batch::Check::Own:
        case Batch::Check::OwnWarn:
            if (spec.own.check)
                if (const QString text = spec.own.check(draft.targets.value_or(0), draft.form); !text.isEmpty())
                    return Refusal{check == Batch::Check::Own ? Refusal::Fail : Refusal::Warn, text};
            break;
        case Batch::Check::TargetMax:
            if (draft.targets > TargetMax)
                return Refusal{Refusal::Fail, S::singleBetchMax(TargetMax)};
            break;
        case Batch::Check::Kind:
            if (!draft.kindLoaded)
                return Refusal{Refusal::Warn, S::pifm()};
            break;
        case Batch::Check::Required:
        case Batch::Check::Complete: {
            const bool contentOk = !spec.submit.contentRequired || !draft.content.isEmpty() || !draft.files.isEmpty();
            const bool windowOk = check != Batch::Check::Complete || draft.dayStart < draft.dayEnd;
            const bool ownOk = !spec.own.complete || spec.own.complete(draft.form);
            if ((spec.submit.nameRequired && draft.jobName.isEmpty()) || draft.ticked == 0 || !draft.kindLoaded || !contentOk || !windowOk || !ownOk)
                return Refusal{Refusal::Warn, S::pifm()};
            break;
        }
        }
    }
    if (spec.own.refusal)
        if (const QString text = spec.own.refusal(draft.form, draft.browsers); !text.isEmpty())
            return Refusal{Refusal::Warn, text};
    // A job that would expand to no task is refused before it is created, never reported as done.
    const bool empty = spec.submit.emptyJob
                           ? spec.submit.emptyJob(draft.targets.value_or(0), draft.ticked, draft.form)
                           : draft.targets == 0
                                 || (spec.submit.contentRequired && draft.files.isEmpty() && blankOnly(draft.content));
    if (empty)
        return Refusal{Refusal::Warn, S::pifm()};
    return std::nullopt;
}

qint64 platformOf(const Batch::Spec &, const QString &command)
{
    return BrowserExt::cmdToTarget(command);
}

qint64 platformOf(const Batch::Spec &spec, const Batch::Opening &opening)
{
    // A phone's leads are messaged from the browser devices of the command's platform; the phone's
    // id names no browser device.
    if (!spec.targets.leadFed || opening.sourcePhone)
        return platformOf(spec, opening.command);
    const std::optional<BrowserModel> source = Boxes::browsers().find(opening.sourceDeviceId);
    return source ? source->target : 0;
}

QList<BrowserModel> listBrowsers(const Batch::Spec &spec, qint64 platform, const QList<qint64> &labelIds)
{
    QList<BrowserModel> out;
    const RecordBox<BrowserModel> box = Boxes::browsers();
    QSet<qint64> seen; // an id listed twice is one device, not two lots of tasks
    for (const qint64 id : Settings::browserIds.get()) {
        if (seen.contains(id))
            continue;
        seen.insert(id);
        const std::optional<BrowserModel> device = box.find(id);
        if (!device)
            continue;
        if (device->target != platform && !spec.chooser.extraTargets.contains(device->target))
            continue;
        if (spec.chooser.dropPubPage && device->pubPage)
            continue;
        if (!labelIds.isEmpty() && !labelIds.contains(device->label))
            continue;
        out << *device;
    }
    return out;
}

QList<BrowserModel> openingBrowsers(const Batch::Spec &spec, qint64 platform, const QList<qint64> &labelIds)
{
    QList<BrowserModel> out = listBrowsers(spec, platform, labelIds);
    if (spec.chooser.firstTicks == Batch::FirstTicks::PersonalOnly)
        out.removeIf([](const BrowserModel &d) { return d.pubPage; });
    return out;
}

QList<AndroidModel> listPhones(qint64 labelId)
{
    QList<AndroidModel> out;
    const RecordBox<AndroidModel> box = Boxes::phones();
    for (const qint64 id : AndroidKeys::androidIds.get()) {
        const std::optional<AndroidModel> phone = box.find(id);
        if (phone && (labelId == 0 || phone->label == labelId))
            out << *phone;
    }
    return out;
}

QString accountName(const BrowserModel &device)
{
    return device.nick.isEmpty() ? device.name : device.nick;
}

QString accountName(const std::optional<BrowserModel> &device)
{
    return device ? accountName(*device) : QString();
}

Batch::OwnTarget accountTarget(qint64 deviceId, qint64 id, const std::optional<BrowserModel> &device)
{
    Batch::OwnTarget t;
    t.deviceId = deviceId;
    t.key = QString::number(id);
    t.subtitle = device ? device->name : QString();
    t.accountName = accountName(device);
    return t;
}

QList<QPair<qint64, QString>> labelItems()
{
    QList<QPair<qint64, QString>> out;
    for (const LabelModel &label : Boxes::labels().all())
        out.append({label.id, label.name});
    return out;
}

QString labelName(qint64 id)
{
    if (id == 0)
        return {};
    const std::optional<LabelModel> label = Boxes::labels().find(id);
    return label ? label->name : QString();
}

QSet<qint64> firstTicks(const Batch::Spec &spec, const QList<BrowserModel> &devices)
{
    QSet<qint64> out;
    for (const BrowserModel &device : devices)
        if (spec.chooser.firstTicks == Batch::FirstTicks::All
            || ((spec.chooser.firstTicks == Batch::FirstTicks::NotPubPage
                 || spec.chooser.firstTicks == Batch::FirstTicks::PersonalOnly)
                && !device.pubPage))
            out.insert(device.id);
    return out;
}

QSet<qint64> firstTicks(const Batch::Spec &spec, const QList<AndroidModel> &phones)
{
    QSet<qint64> out;
    if (spec.chooser.firstTicks == Batch::FirstTicks::None)
        return out;
    for (const AndroidModel &phone : phones)
        out.insert(phone.id);
    return out;
}

} // namespace BatchRules
