// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "waiting_queue.h"

#include "util/store/settings.h"

namespace WaitingQueue {
namespace {

std::function<void()> &noticeSound()
{
    static std::function<void()> play;
    return play;
}

} // namespace

void push(const QString &entry)
{
    QStringList queue = Settings::wattingChat.get();
    if (!queue.isEmpty() && queue.first() == entry)
        return;
    queue.removeAll(entry);
    queue.prepend(entry);
    Settings::wattingChat.set(queue);
    if (noticeSound())
        noticeSound()();
}

void pop(const QString &entry)
{
    QStringList queue = Settings::wattingChat.get();
    if (queue.removeAll(entry) > 0)
        Settings::wattingChat.set(queue);
}

void setNoticeSound(std::function<void()> play)
{
    noticeSound() = std::move(play);
}

bool noticeSoundInstalled()
{
    return bool(noticeSound());
}

} // namespace WaitingQueue
