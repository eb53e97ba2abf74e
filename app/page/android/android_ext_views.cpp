// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_ext_views.h"

#include "android_views.h"
#include "generated/l10n.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "page/routes/navigation.h"

#include <generated/l10n.h>

#include <QEvent>
#include <QPointer>
#include <QWidget>

void AndroidNotice::show(QWidget *context) const
{
    if (kind == None || !context)
        return;
    const Tools::ToastOptions options{.context = context};
    switch (kind) {
    case Ok:
        Tools::showOkToast(text, options);
        break;
    case Fail:
        // A failure never reads "Success": an empty message gets the generic failure word.
        Tools::showFailToast(text.isEmpty() ? S::fail() : text, options);
        break;
    case Info:
        Tools::showInfoToast(text, options);
        break;
    case Warn:
        Tools::showWarnToast(text, options);
        break;
    case None:
        break;
    }
}

QCoro::Task<> AndroidNotice::tellAfterLoading(QWidget *screen, std::function<QCoro::Task<AndroidNotice>()> step)
{
    const QPointer<QWidget> guard(screen);
    Tools::showLoading({.context = screen});
    const AndroidNotice notice = co_await step();
    Tools::dismissLoading();
    if (guard)
        notice.show(guard);
}

namespace AndroidExt {
namespace {

// Opens the phone's settings when its label chip is released.
class LabelTap : public QObject
{
public:
    LabelTap(qint64 phoneId, QObject *parent)
        : QObject(parent)
        , m_id(phoneId)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            Navigation::go(QStringLiteral("/android/%1/setting").arg(m_id));
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    qint64 m_id;
};

} // namespace

QWidget *labelItem(const AndroidModel &phone, QWidget *parent, bool small)
{
    const std::optional<LabelModel> known = label(phone);
    if (!known) {
        auto *empty = new QWidget(parent);
        empty->setFixedSize(0, 0);
        return empty;
    }
    auto *chip = new AndroidViews::Chip(known->name, Theme::Primary, parent);
    chip->setObjectName(QStringLiteral("AndroidLabel"));
    Tr::toolTip(chip, &S::label);
    chip->setProperty("small", small); // the style sheet sizes its text
    chip->setFixedHeight(small ? 15 : 18);
    chip->setContentsMargins(6, 0, 6, 0);
    chip->setCursor(Qt::PointingHandCursor);
    chip->installEventFilter(new LabelTap(phone.id, chip));
    return chip;
}

} // namespace AndroidExt
