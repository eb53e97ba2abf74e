// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Search visits: each account searches a keyword, opens the result that matches, runs a short
// script of browser steps there, and does it again a number of times. The last keyword,
// confirmation, script and switches are remembered per command.
#include "batch_frame.h"
#include "batch_rules.h"
#include "batch_spec.h"
#include "kit/chat/chat_icons.h"
#include "kit/chat/prompt_dialog.h"
#include "kit/theme/icon_fonts.h"
#include "model/platform_code.h"
#include "util/store/settings_key.h"

#include <generated/l10n.h>
#include <generated/language_notifier.h>

#include <QJsonArray>
#include <QPlainTextEdit>

#include <algorithm>
#include <memory>

namespace Batch {
namespace {

// The settings keys of the remembered inputs, one set per command.
Settings::Key<QString> seoScriptKey(const QString &command)
{
    return {QStringLiteral("rpa_") + command, QString()};
}
Settings::Key<QString> seoSubmitKey(const QString &command)
{
    return {QStringLiteral("rpa_submit_") + command, QString()};
}
Settings::Key<QString> seoSearchKey(const QString &command)
{
    return {QStringLiteral("rpa_search_") + command, QString()};
}
Settings::Key<bool> seoHardKey(const QString &command)
{
    return {QStringLiteral("rpa_hard_change_") + command, true};
}
Settings::Key<bool> seoNetKey(const QString &command)
{
    return {QStringLiteral("rpa_net_change_") + command, true};
}

QStringList seoStepsOf(const QJsonValue &script)
{
    QStringList out;
    for (const QJsonValue &step : script.toArray())
        out << step.toString();
    return out;
}

// The confirmation as the robots read it: the mode, "=>" and the text.
QString seoConfirmationOf(const QJsonObject &form)
{
    return form.value(QStringLiteral("mode")).toString(QStringLiteral("keyword")) + QStringLiteral("=>")
           + form.value(QStringLiteral("matchText")).toString();
}

qint64 seoTimesOf(const QJsonObject &form)
{
    return BatchRules::wholeNumber(form.value(QStringLiteral("perTimes")).toString(), 1);
}

// How a step reads in the list; a step of no known kind reads as nothing.
QString seoStepText(const QString &step)
{
    const QStringList parts = step.split(QLatin1Char(':'));
    const QString first = parts.value(1);
    const QString second = parts.value(2);
    if (step.startsWith(QLatin1String("click")))
        return S::click(first);
    if (step.startsWith(QLatin1String("scroll")))
        return S::scrollRap(first);
    if (step.startsWith(QLatin1String("watting_hide")))
        return S::wattingHideText(first, second);
    if (step.startsWith(QLatin1String("watting_show")))
        return S::wattingShowText(first, second);
    if (step.startsWith(QLatin1String("sleep")))
        return S::sleepRap(first);
    return {};
}

// A number as typed, 1 when it is not one.
QString seoNumberText(const QString &typed)
{
    return QString::number(BatchRules::wholeNumber(typed, 1));
}

enum class SeoStep { Click, Sleep, Show, Hide, Scroll };

// Asks for one step; nothing when the dialog is left or returns an empty text.
QCoro::Task<QString> seoAskStep(QWidget *context, SeoStep kind)
{
    PromptDialog *dialog = nullptr;
    switch (kind) {
    case SeoStep::Click:
        dialog = Prompts::rpaTextInput(&S::inputClickText, Icons::Fa::Pen, false);
        break;
    case SeoStep::Sleep:
        dialog = Prompts::rpaTextInput(&S::inputSleepTime, Icons::Fa::Clock, true);
        break;
    case SeoStep::Scroll:
        dialog = Prompts::rpaTextInput(&S::inputScroll, Icons::Fa::Pen, true);
        break;
    case SeoStep::Show:
    case SeoStep::Hide:
        dialog = Prompts::rpaTextTimeInput(&S::inputShowText);
        break;
    }
    dialog->setObjectName(QStringLiteral("seoStepDialog"));
    const std::optional<QString> answer = co_await PromptDialog::ask(context, dialog);
    if (!answer || answer->isEmpty())
        co_return QString();
    switch (kind) {
    case SeoStep::Click:
        co_return QStringLiteral("click:") + *answer;
    case SeoStep::Sleep:
        co_return QStringLiteral("sleep:") + seoNumberText(*answer);
    case SeoStep::Scroll:
        co_return QStringLiteral("scroll:") + seoNumberText(*answer);
    case SeoStep::Show:
        co_return QStringLiteral("watting_show:") + *answer;
    case SeoStep::Hide:
        co_return QStringLiteral("watting_hide:") + *answer;
    }
    co_return QString();
}

// The script card: the five step buttons on the left, the steps on the right.
BatchRows::StepList seoScript()
{
    BatchRows::StepList list{.objectName = QStringLiteral("seoScript"),
                             .stepsName = QStringLiteral("seoSteps"),
                             .note = &S::webRpaDesc,
                             .kinds = {},
                             .stepText = seoStepText};
    const std::pair<SeoStep, MessageText> kinds[] = {{SeoStep::Click, &S::cmdClick},
                                                     {SeoStep::Sleep, &S::cmdSleep},
                                                     {SeoStep::Show, &S::cmdShowText},
                                                     {SeoStep::Hide, &S::cmdHideText},
                                                     {SeoStep::Scroll, &S::cmdScroll}};
    for (const auto &[kind, label] : kinds)
        list.kinds << BatchRows::StepKind{label, QStringLiteral("seoStep%1").arg(int(kind)),
                                          [kind](QWidget *context) { return seoAskStep(context, kind); }};
    return list;
}

QJsonObject seoRecall(const QString &command)
{
    QJsonObject out;
    const QString script = seoScriptKey(command).get();
    out.insert(QStringLiteral("script"),
               QJsonArray::fromStringList(script.isEmpty() ? QStringList() : script.split(QLatin1Char('|'))));
    const QStringList submit = seoSubmitKey(command).get().split(QStringLiteral("=>"));
    if (submit.size() == 2) {
        out.insert(QStringLiteral("mode"), submit.at(0));
        out.insert(QStringLiteral("matchText"), submit.at(1));
    }
    out.insert(QStringLiteral("keyword"), seoSearchKey(command).get());
    out.insert(QStringLiteral("reset"), seoHardKey(command).get());
    out.insert(QStringLiteral("ip"), seoNetKey(command).get());
    return out;
}

void seoRemember(const QString &command, const QJsonObject &form)
{
    seoScriptKey(command).set(seoStepsOf(form.value(QStringLiteral("script"))).join(QLatin1Char('|')));
    seoSubmitKey(command).set(seoConfirmationOf(form));
    seoSearchKey(command).set(form.value(QStringLiteral("keyword")).toString());
}

// A switch kept under its key as soon as it is flipped.
void seoStoreSwitch(const FormRow &row, const QString &id, Settings::Key<bool> key)
{
    FormState *state = row.state;
    QObject::connect(state, &FormState::fieldChanged, row.editor, [state, id, key](const QString &changed) {
        if (changed == id)
            key.set(state->value(id).toBool());
    });
}

// "Hardware switching" and "Network switching" side by side, each kept under its key.
FieldSpec seoSwitches(const QString &command)
{
    FieldSpec pair =
        BatchRows::switchPair({QStringLiteral("reset"), &S::greset}, true, {QStringLiteral("ip"), &S::ipreset}, true);
    const std::function<void(const FormRow &)> drawn = pair.decorate;
    pair.decorate = [drawn, hard = seoHardKey(command), net = seoNetKey(command)](const FormRow &row) {
        if (drawn)
            drawn(row);
        seoStoreSwitch(row, QStringLiteral("reset"), hard);
        seoStoreSwitch(row, QStringLiteral("ip"), net);
    };
    return pair;
}

QList<FormSection> seoSections(qint64, const QString &command)
{
    FieldSpec matchText{.id = QStringLiteral("matchText"),
                        .kind = FieldKind::MultilineText,
                        .placeholder = &S::inputMatchText,
                        .lines = 2,
                        .span = true};
    // The hint follows the mode.
    matchText.decorate = [](const FormRow &row) {
        FormState *state = row.state;
        auto *editor = qobject_cast<QPlainTextEdit *>(row.editor);
        if (!editor)
            editor = row.editor->findChild<QPlainTextEdit *>();
        if (!editor)
            return;
        const auto hint = [state, editor] {
            const bool url = state->value(QStringLiteral("mode")).toString() == QLatin1String("url");
            editor->setPlaceholderText(url ? S::inputMatchUrl() : S::inputMatchText());
        };
        hint();
        QObject::connect(state, &FormState::fieldChanged, editor, hint);
        QObject::connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, editor, hint);
    };
    return {
        {{}, {BatchRows::glyphLine(QStringLiteral("keyword"), &S::searchKey, Icons::Fa::Key)}},
        {&S::searchMatch,
         {FieldSpec{.id = QStringLiteral("mode"),
                    .kind = FieldKind::Segments,
                    .options = {{QStringLiteral("keyword"), &S::keywordMatch}, {QStringLiteral("url"), &S::urlMatch}},
                    .def = QStringLiteral("keyword"),
                    .span = true},
          matchText}},
        {&S::webRpa, {BatchRows::stepList(QStringLiteral("script"), seoScript())}},
        {{},
         {FieldSpec{.id = QStringLiteral("perTimes"),
                    .labelKey = &S::perTimes,
                    .kind = FieldKind::Text,
                    .def = QStringLiteral("200")},
          seoSwitches(command)}},
    };
}

Expand seoVisits()
{
    return [](const Job &job, const BetchEnv &env) {
        Betch::SeoRecord visit;
        visit.keyword = job.form.value(QStringLiteral("keyword")).toString();
        visit.submit = seoConfirmationOf(job.form);
        visit.operates = seoStepsOf(job.form.value(QStringLiteral("script"))).join(QLatin1Char('|'));
        visit.count = seoTimesOf(job.form);
        visit.reset = job.form.value(QStringLiteral("reset")).toBool(true);
        visit.ipRandom = job.form.value(QStringLiteral("ip")).toBool(true);
        const QList<Betch::Device> devices = Betch::devicesOf(job.browsers);
        return TBetchExpand::importCommonSeoFromData(job.kind, job.jobId, visit, devices, job.pacing.min,
                                                     job.pacing.max, env);
    };
}

} // namespace

const QList<Spec> &browserSeoSpecs()
{
    static const QList<Spec> rows = [] {
        Spec seo;
        seo.screen = "BrowserBetchSeoPage";
        seo.pacing.gapTimers = false;
        seo.commands = {"DEZE_GOOGLE_SEO", "DEZE_YANDEX_SEO"};
        seo.pacing.minGap = QStringLiteral("15");
        seo.pacing.maxGap = QStringLiteral("30");
        seo.pacing.minFallback = 15;
        seo.pacing.maxFallback = 30;
        seo.targets.rows.removeAll(TargetsRow::Editor);
        seo.pacing.rows = {PacingRow::Gaps};
        seo.chooser.selectAll = true;
        seo.chooser.firstTicks = FirstTicks::All;
        seo.chooser.refreshTicks = RefreshTicks::None;
        seo.chooser.buttons.removeAll(ChooserButton::SelectAllCaption); // the box alone
        seo.chooser.iconTargets = {PlatformCode::Browser};
        seo.chooser.hostLine = true;
        seo.own.sections = seoSections;
        seo.own.recall = seoRecall;
        seo.own.remember = seoRemember;
        seo.own.complete = [](const QJsonObject &form) {
            return !form.value(QStringLiteral("keyword")).toString().isEmpty()
                   && !form.value(QStringLiteral("matchText")).toString().isEmpty();
        };
        // The robots read the script cut at "|" and the confirmation cut at "=>", with no way to
        // escape either: a step or a text holding one would be read as something else.
        seo.own.refusal = [](const QJsonObject &form, const QList<BrowserModel> &) {
            const QStringList steps = seoStepsOf(form.value(QStringLiteral("script")));
            const bool barInStep = std::any_of(steps.cbegin(), steps.cend(),
                                               [](const QString &s) { return s.contains(QLatin1Char('|')); });
            return barInStep || form.value(QStringLiteral("matchText")).toString().contains(QLatin1String("=>"))
                       ? S::seoSeparator()
                       : QString();
        };
        seo.submit.emptyJob = [](qsizetype, qsizetype ticked, const QJsonObject &form) {
            return ticked == 0 || seoTimesOf(form) < 1;
        };
        seo.submit.checks = {Check::Required};
        seo.submit.builderOnce = "importDezeTaskSeoFromData";
        seo.submit.expand = seoVisits();
        seo.submit.count = [](const Job &job) {
            return BatchRules::tasksOf(Betch::devicesOf(job.browsers).size(), seoTimesOf(job.form));
        };
        return QList<Spec>{seo};
    }();
    return rows;
}

} // namespace Batch
