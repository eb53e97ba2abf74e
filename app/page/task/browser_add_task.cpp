// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_add_task.h"

#include "api/task_api.h"
#include "kit/toast/call_then_toast.h"
#include "page/routes/page_route.h"
#include "task_editor_page.h"
#include "util/store/settings.h"

#include <QPointer>

namespace {

constexpr qint64 KindCacheSeconds = 10;
constexpr qint64 BrowserTarget = 2;

} // namespace

namespace Tools {

QCoro::Task<TaskEditorPage *> goBrowserAddTask(QWidget *element, QString command, qint64 deviceId, QString settings)
{
    QPointer<QWidget> where = element;
    const auto detail = [command] { return TaskApi::apiTaskDetail(command, KindCacheSeconds); };
    const auto kind = co_await CallToast::answer(element, detail, {.onOk = CallToast::Toast::None});
    if (!kind.done())
        co_return nullptr;
    const qint64 company = Settings::userId();
    auto *editor = TaskEditorPage::commonTask(kind.answer.value, company, deviceId, BrowserTarget, settings);
    // A page over the element's page, with its back arrow; a submitted editor closes it.
    QObject::connect(editor, &TaskEditorPage::finished, editor, [editor] { Tools::closePageRoute(editor); });
    defaultPageRoute(where, editor);
    co_return editor;
}

} // namespace Tools
