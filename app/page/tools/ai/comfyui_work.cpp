// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "comfyui_work.h"

#include "ai_download.h"
#include "api/bus_api_service.h"
#include "model/topic.h"
#include "util/log/logger.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <generated/l10n.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

// Carries a workflow from its catalogue record to saved result files. load() fills the inputs and
// the prompt, which queue() completes with stored values and seeds and submits; status checks then
// fetch the history from which outputs() builds the addresses that save() takes. The task list and
// the selection live in the settings box and are read afresh at each use, so they outlast this
// object. Coroutines that use members after a wait hold a weak pointer to m_alive and test it
// first.
QString ComfyuiWork::fileNameOf(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path.section(QLatin1Char('/'), -1);
}

// "abc|12" gives "abc"; an entry without a bar comes back whole.
QString ComfyuiWork::promptIdOf(const QString &entry)
{
    return entry.section(QLatin1Char('|'), 0, 0);
}

ComfyuiWork::ComfyuiWork(qint64 workflowId, QObject *parent)
    : QObject(parent)
    , m_wid(workflowId)
{
    // Writes to the stored list or selection are announced from here, which is why queue() emits
    // no signal itself.
    Settings::box().listen({Topic::prompt(m_wid), Topic::promptSel(m_wid)}, this, [this] { Q_EMIT outputChanged(); });
}

// Members go in reverse order of declaration: m_alive first, which expires the weak pointers of
// the waiting calls, then m_checks, which drops its queued checks.
ComfyuiWork::~ComfyuiWork() = default;

QStringList ComfyuiWork::tasks() const
{
    // Newest first, since queue() prepends. Nothing stored reads as an empty list.
    return Settings::box().get(Topic::prompt(m_wid)).toStringList();
}

QString ComfyuiWork::selection() const
{
    return Settings::box().get(Topic::promptSel(m_wid)).toString();
}

std::optional<QVariant> ComfyuiWork::configVal(const QString &node) const
{
    const QVariant value = Settings::box().get(Topic::comfyuiNode(m_wid, node));
    // An invalid value means nothing is stored. A stored empty text is valid, and in queue() it
    // takes the place of the workflow's own value.
    if (!value.isValid())
        return std::nullopt;
    return value;
}

void ComfyuiWork::setConfigVal(const QString &node, const QVariant &value)
{
    // The loaded copy follows the store, because setTypedText() judges an input's kind by the
    // value held there.
    for (ComfyuiConfigModel &input : m_inputs)
        if (input.node == node)
            input.value = QJsonValue::fromVariant(value);
    Settings::box().put(Topic::comfyuiNode(m_wid, node), value);
}

void ComfyuiWork::setTypedText(const QString &node, const QString &text)
{
    // A current value of 20 equals its toInteger() and counts as whole; at 7.5 toInteger() falls
    // back to 0, so the test fails.
    const bool integer = std::any_of(m_inputs.cbegin(), m_inputs.cend(), [&node](const ComfyuiConfigModel &i) {
        return i.node == node && i.value.isDouble() && i.value.toDouble() == double(i.value.toInteger());
    });
    // Storing a number also keeps the loaded value whole, so the next edit passes the same test.
    // Text that does not parse gives 0.
    if (integer)
        setConfigVal(node, text.toLongLong());
    else
        setConfigVal(node, text);
}

QCoro::Task<std::optional<QString>> ComfyuiWork::load(qint64 sec)
{
    std::weak_ptr<int> alive = m_alive;
    const auto answer = co_await BusApi::apiSyncComfyUiItemDetail(m_wid, sec);
    // No message and no load: the object is gone, so the members may not be touched.
    if (alive.expired())
        co_return std::nullopt;
    if (!answer.ok || !answer.value)
        co_return answer.msg.isEmpty() ? S::serverErr() : answer.msg;
    const ComfyuiWorkflowModel workflow = *answer.value;
    // Everything is parsed into locals first, so a bad answer leaves the earlier workflow as it
    // was.
    QList<ComfyuiConfigModel> inputs;
    QList<ComfyuiRequireModel> models;
    QList<ComfyuiRequireModel> exts;
    bool readable = true;
    for (const QJsonValue &v : QJsonDocument::fromJson(workflow.config.toUtf8()).array()) {
        const auto input = ComfyuiConfigModel::fromJson(v.toObject());
        // One unreadable element spoils the whole answer, though the loop runs on to the end.
        // Empty text parses to an empty array, which means no inputs and is readable.
        readable = readable && input;
        if (input)
            inputs.append(*input);
    }
    const auto needs = [&readable](const QString &text, QList<ComfyuiRequireModel> &list) {
        for (const QJsonValue &v : QJsonDocument::fromJson(text.toUtf8()).array()) {
            const auto need = ComfyuiRequireModel::fromJson(v.toObject());
            readable = readable && need;
            if (need)
                list.append(*need);
        }
    };
    needs(workflow.models, models);
    needs(workflow.exts, exts);
    if (!readable) {
        // The workflow record came from the server in a form this version cannot use.
        logger().warning(QStringLiteral("workflow %1: its settings cannot be read").arg(m_wid));
        co_return S::netBadAnswer();
    }
    // From here on there is no wait, so no other code sees a mix of two workflows. The prompt
    // starts afresh, without values or seeds that an earlier queue() wrote into it.
    m_workflow = workflow;
    m_prompt = QJsonDocument::fromJson(workflow.workflow.toUtf8()).object();
    m_inputs = inputs;
    m_models = models;
    m_exts = exts;
    co_return std::nullopt;
}

void ComfyuiWork::forgetValues()
{
    // This empties the store and leaves m_inputs alone; the loaded values change back with the
    // next load().
    for (const ComfyuiConfigModel &input : std::as_const(m_inputs))
        Settings::box().remove(Topic::comfyuiNode(m_wid, input.node));
}

QCoro::Task<ApiResult> ComfyuiWork::envCheck()
{
    // Copies, since the loops run across waits. No member is used after the first wait, so this
    // coroutine needs no test of m_alive.
    const QList<ComfyuiRequireModel> models = m_models;
    const QList<ComfyuiRequireModel> exts = m_exts;
    // The embeddings call serves as the online probe: its content is not looked at, just whether
    // it was answered.
    const auto online = co_await ComfyuiApi::apiComfUiEmbeddings();
    if (!online.ok)
        co_return ApiResult{false, S::serverDisonline()};
    // One request per model, for the folder in its path; the first one missing ends the check and
    // is named in the message.
    for (const ComfyuiRequireModel &model : models) {
        const auto list = co_await ComfyuiApi::apiComfUiModels(model.path);
        if (!list.ok)
            co_return ApiResult{false, S::serverErr()};
        if (!list.value.contains(model.name))
            co_return ApiResult{false, S::needModel(model.name)};
    }
    const auto extensions = co_await ComfyuiApi::apiComfUiExtensions();
    if (!extensions.ok)
        co_return ApiResult{false, S::serverErr()};
    for (const ComfyuiRequireModel &ext : exts)
        if (!extensions.value.contains(ext.name))
            co_return ApiResult{false, S::needModel(ext.name)};
    co_return ApiResult{true, S::allOk()};
}

bool ComfyuiWork::writeAt(QJsonObject &prompt, const QString &path, const QJsonValue &value)
{
    // "3.inputs.seed" gives three pieces. Splitting an empty path gives one empty piece, so that
    // and a path ending in a dot are refused by the test below.
    const QStringList pieces = path.split(QLatin1Char('.'));
    if (pieces.isEmpty() || pieces.last().isEmpty())
        return false;
    // Down the members, then the changed objects written back up.
    QList<QJsonObject> chain{prompt};
    for (int i = 0; i + 1 < pieces.size(); ++i) {
        const QJsonValue next = chain.last().value(pieces.at(i));
        // Returning here leaves the prompt unchanged, as only copies have been touched.
        if (!next.isObject())
            return false;
        chain.append(next.toObject());
    }
    // The last member need not exist: insert() adds it or replaces it.
    chain.last().insert(pieces.last(), value);
    // Backwards, so that a child is complete before it is put into its parent: "inputs" into "3",
    // then "3" into the prompt.
    for (int i = int(chain.size()) - 1; i > 0; --i)
        chain[i - 1].insert(pieces.at(i - 1), chain.at(i));
    prompt = chain.first();
    return true;
}

QCoro::Task<ApiResult> ComfyuiWork::queue()
{
    // Needs a load() that succeeded; before that there is no prompt to send.
    if (!m_workflow)
        co_return ApiResult{false, S::serverErr()};
    std::weak_ptr<int> alive = m_alive;
    // A copy, because load() or setConfigVal() may change m_inputs while an upload is waited for.
    const QList<ComfyuiConfigModel> inputs = m_inputs;
    for (const ComfyuiConfigModel &input : inputs) {
        const std::optional<QVariant> stored = configVal(input.node);
        QJsonValue value;
        if (input.type != QLatin1String("input")) {
            // Only a file the operator picked is uploaded, never a path the workflow names itself.
            const QString file = stored ? stored->toString() : QString();
            const auto uploaded = co_await ComfyuiApi::apiComfUiUploadImage(file);
            if (alive.expired())
                co_return ApiResult{false, QString()};
            if (!uploaded.ok)
                co_return ApiResult{false, uploaded.msg};
            // The prompt gets the bare name: "C:\pics\cat.png" becomes "cat.png".
            value = fileNameOf(file);
        } else {
            value = stored ? QJsonValue::fromVariant(*stored) : input.value;
        }
        // A path that leads nowhere is logged and passed over; the task is still queued with the
        // remaining inputs.
        if (!writeAt(m_prompt, input.node, value))
            logger().warning(QStringLiteral("workflow %1: the input path %2 leads nowhere").arg(m_wid).arg(input.node));
    }
    // A comma-separated list of paths: "3.inputs.seed, 7.inputs.seed" sets two members, with the
    // blanks around a path trimmed off.
    for (const QString &piece : m_workflow->seeds.split(QLatin1Char(','))) {
        if (piece.trimmed().isEmpty())
            continue; // an empty piece names no member
        // bounded() excludes its upper limit, so seeds run from 995705032703 to 999999999998. They
        // stay twelve digits long and well within what a JSON double holds exactly.
        const qint64 seed = qint64(QRandomGenerator::global()->bounded(Q_UINT64_C(4294967296))) + 995'705'032'703LL;
        writeAt(m_prompt, piece.trimmed(), seed);
    }
    const std::optional<LoginModel> user = Settings::user.find();
    const QString clientId = user ? QString::number(user->id) : QStringLiteral("morvane");
    // Copied before the wait: the lines after it must work without this object, so they use wid
    // and the settings and no member.
    const qint64 wid = m_wid;
    const auto queued = co_await ComfyuiApi::apiComfUiQueuePrompt(clientId, m_prompt);
    if (!queued.ok || !queued.value)
        co_return ApiResult{false, alive.expired() ? QString() : queued.msg};
    // The server runs the task now: it is listed even when the screen closed meanwhile, so that
    // its results are found when the workflow is opened again.
    const QString entry = queued.value->promptId + QLatin1Char('|') + QString::number(queued.value->number);
    // Read after the wait, so a change to the list made meanwhile is not overwritten.
    QStringList list = Settings::box().get(Topic::prompt(wid)).toStringList();
    list.prepend(entry);
    Settings::box().put(Topic::prompt(wid), list);
    Settings::box().put(Topic::promptSel(wid), entry);
    co_return ApiResult{true, S::genTaskPushSucc()};
}

QCoro::Task<> ComfyuiWork::checkSelected()
{
    // The selection is taken at the time of the call. An empty one ends at once in ask(), as does
    // a task whose check is already under way.
    co_await m_checks.ask(selection());
}

QCoro::Task<> ComfyuiWork::checkTask(QString entry)
{
    std::weak_ptr<int> alive = m_alive;
    const auto history = co_await ComfyuiApi::apiComfUiHistory(promptIdOf(entry));
    if (alive.expired())
        co_return;
    // A failed request says nothing about the task, so the task stays listed.
    if (!history.ok) {
        logger().info(QStringLiteral("workflow %1 poll: %2").arg(m_wid).arg(history.msg));
        co_return;
    }
    // The answer is the asked task's: it shows only while that task is still the selected one.
    if (selection() == entry) {
        m_history = history.value;
        Q_EMIT outputChanged();
    }
    // A history means the task has finished, and the queue need not be asked.
    if (history.value)
        co_return;
    const auto queue = co_await ComfyuiApi::apiComfUiQueue();
    // An unanswered queue request must not pass for an empty queue, or the task would be dropped
    // below.
    if (alive.expired() || !queue.ok || !queue.value)
        co_return;
    const QList<QueueItem> items = queue.value->pending + queue.value->running;
    const bool waiting = std::any_of(items.begin(), items.end(), [&](const QueueItem &item) {
        // An entry begins with its prompt id, so a prefix test finds it. Every text starts with
        // the empty one, so an item without an id would otherwise match any task.
        return !item.prompt.isEmpty() && entry.startsWith(item.prompt);
    });
    if (waiting)
        co_return;
    // Neither finished nor waiting: the server no longer knows the task.
    QStringList list = tasks();
    list.removeOne(entry);
    Settings::box().put(Topic::prompt(m_wid), list);
    // Compared again after the waits: another task may have been chosen meanwhile, and that
    // selection must stay.
    if (selection() == entry)
        Settings::box().put(Topic::promptSel(m_wid), QString());
}

QCoro::Task<> ComfyuiWork::choose(QString entry)
{
    std::weak_ptr<int> alive = m_alive;
    Settings::box().put(Topic::promptSel(m_wid), entry);
    // Dropped before the wait, so the former task's outputs do not stand under the new selection.
    m_history.reset();
    // With another check under way this returns at once and the entry waits its turn; its history
    // then arrives with a later signal.
    co_await checkSelected();
    if (alive.expired())
        co_return;
    m_ticked.clear();
    Q_EMIT outputChanged();
}

QCoro::Task<ApiResult> ComfyuiWork::deleteSelected()
{
    // Kept across the wait, so the entry removed from the list is the one the server was asked to
    // delete.
    const QString selected = selection();
    std::weak_ptr<int> alive = m_alive;
    const ApiResult result = co_await ComfyuiApi::apiComfUiHistoryDelete({promptIdOf(selected)});
    // The stored list changes after the server has agreed; on failure the task stays listed and
    // can be deleted again.
    if (alive.expired() || !result.ok)
        co_return result;
    QStringList list = tasks();
    list.removeAll(selected);
    Settings::box().put(Topic::prompt(m_wid), list);
    Settings::box().put(Topic::promptSel(m_wid), QString());
    m_history.reset();
    Q_EMIT outputChanged();
    co_return ApiResult{true, S::success()};
}

QCoro::Task<ApiResult> ComfyuiWork::clearTasks()
{
    QStringList ids;
    // The server knows tasks by prompt id alone, so the numbers are cut off.
    for (const QString &entry : tasks())
        ids.append(promptIdOf(entry));
    std::weak_ptr<int> alive = m_alive;
    const ApiResult result = co_await ComfyuiApi::apiComfUiHistoryDelete(ids);
    // As with a single task, a refusal leaves the stored list and the history as they are.
    if (alive.expired() || !result.ok)
        co_return result;
    Settings::box().put(Topic::prompt(m_wid), QStringList());
    Settings::box().put(Topic::promptSel(m_wid), QString());
    m_history.reset();
    Q_EMIT outputChanged();
    co_return ApiResult{true, S::success()};
}

QStringList ComfyuiWork::outputs() const
{
    QStringList addresses;
    if (!m_history)
        return addresses;
    // Node by node in the history's order, and within a node in the order of its images; a node
    // without images adds nothing. save() takes an output's number from this order.
    for (const auto &[node, entry] : m_history->outputs)
        for (const ImageInfo &image : entry.images.value_or(QList<ImageInfo>()))
            addresses.append(ComfyuiApi::apiComfUiImageView(image, true));
    return addresses;
}

void ComfyuiWork::tick(const QString &address, bool ticked)
{
    // Removed first in either case, so an address is listed once at most; ticking it again moves
    // it to the end.
    m_ticked.removeAll(address);
    if (ticked)
        m_ticked.append(address);
    Q_EMIT outputChanged();
}

QCoro::Task<ComfyuiWork::Saved> ComfyuiWork::save(QStringList addresses, QString folder, EachSaved each)
{
    std::weak_ptr<int> alive = m_alive;
    Saved saved;
    // Saved under the server's names; one that is hidden or unusable (".bashrc") under a name made
    // of the task's number and the output's place.
    const QStringList all = outputs();
    // The part after the bar: "abc|12" gives "comfyui_12".
    const QString task = QStringLiteral("comfyui_") + selection().section(QLatin1Char('|'), 1, 1);
    for (const QString &address : addresses) {
        const QString serverName = QUrlQuery(QUrl(address)).queryItemValue(QStringLiteral("filename"), QUrl::FullyDecoded);
        // Counted from 1; an address that is not among the outputs gives -1 + 1 = 0, and its place
        // in the request is used below.
        const int place = int(all.indexOf(address)) + 1;
        const QString name =
            AiDownload::keptName(serverName, task, place > 0 ? place : int(addresses.indexOf(address)) + 1);
        const std::optional<QString> error = co_await AiDownload::save(address, folder, name);
        // The transfer that has just ended is then neither counted nor reported.
        if (alive.expired())
            break;
        // A failure does not stop the rest, so the result can hold both a count and an error.
        if (error)
            saved.error = error;
        else
            ++saved.count;
        if (each)
            each(error);
    }
    co_return saved;
}
