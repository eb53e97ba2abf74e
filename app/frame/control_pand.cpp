// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "control_pand.h"

#include "api/browser_ext_jobs.h"
#include "api/bus_api_batch.h"
#include "api/task_api.h"
#include "control_pand_state.h"
#include "frame/head/im_platform.h"
#include "generated/l10n.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/painted_marks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Report = ControlPandState::JobReport;

// The jobs, row by row: button name, platform badge, label and operation.
struct Job
{
    const char *name;
    const char *badge; // icon file of the platform
    QString (*label)();
    ControlPandState::Operation operation;
    Report report;
};

QList<QList<Job>> jobTable()
{
    using namespace BrowserExt;
    const char *fb = "facebook";
    return {
        {{"syncAllFbGroup", fb, &S::syncAllFbGroup, syncAllFBGroup, Report::Plain},
         {"syncAllFbPage", fb, &S::syncAllFbPage, syncAllFBPage, Report::Plain}},
        {{"syncAllFbPost", fb, &S::syncAllFbPost, syncAllFBPost, Report::Plain},
         {"syncAllFbChat", fb, &S::syncAllFbChat, syncAllFBGroupChat, Report::Plain}},
        {{"syncTalkUser", fb, &S::syncTalkUser, [] { return syncAllContacts(Facebook); }, Report::TaskQueued},
         {"syncFriendUser", fb, &S::syncFriendUser, syncAllFriends, Report::TaskQueued},
         {"syncContact3", "instagram", &S::syncContact, [] { return syncAllContacts(Instagram); }, Report::TaskQueued}},
        {{"syncContact9", "x", &S::syncContact, [] { return syncAllContacts(Twitter); }, Report::TaskQueued},
         {"syncContact12", "vk", &S::syncContact, [] { return syncAllContacts(Vk); }, Report::TaskQueued}},
        {{"agreeFriend2", fb, &S::agreeFriend, [] { return agreeAllContacts(Facebook); }, Report::TaskQueued},
         {"agreeFriend12", "vk", &S::agreeFriend, [] { return agreeAllContacts(Vk); }, Report::TaskQueued}},
    };
}

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    Theme::setLook(line, Theme::Look::ControlDivider);
    return line;
}

QPushButton *smallButton(const QString &name, Tr::Make text, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    Tr::text(button, std::move(text));
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    Theme::setLook(button, Theme::Look::ControlChipButton);
    return button;
}

// A round platform badge beside the job's label.
QPushButton *jobButton(const Job &job, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    Tr::text(button, job.label);
    button->setObjectName(QString::fromLatin1(job.name));
    button->setCursor(Qt::PointingHandCursor);
    QPixmap badge = PaintedMarks::clear(QSize(20, 20), parent->devicePixelRatioF());
    {
        QPainter painter(&badge);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Theme::Ring);
        painter.setBrush(Theme::Surface);
        painter.drawEllipse(QRectF(0.5, 0.5, 19, 19));
        painter.drawPixmap(QRect(3, 3, 14, 14), ImPlatform::platformIcon(QString::fromLatin1(job.badge), 14));
    }
    button->setIcon(QIcon(badge));
    // Labels are shown whole; the row's stretches give way first.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setIconSize(QSize(20, 20));
    Theme::setLook(button, Theme::Look::ControlMenuButton);
    return button;
}

} // namespace

ControlPand::ControlPand(QWidget *parent)
    : QWidget(parent)
    , m_state(new ControlPandState(this, this))
{
    setObjectName(QStringLiteral("ControlPand"));
    auto *title = new QLabel(this);
    Tr::text(title, &S::quickMenuBand);
    Theme::setLook(title, Theme::Look::ControlTitle);

    auto *area = new QWidget(this);
    area->setObjectName(QStringLiteral("ControlArea"));
    area->setAttribute(Qt::WA_StyledBackground);
    Theme::setLook(area, Theme::Look::ControlArea);
    auto *areaLayout = BoxLayout::column(area, {10, 10, 10, 10}, 8);
    areaLayout->addWidget(switchRows());
    areaLayout->addWidget(divider(area));
    areaLayout->addWidget(jobRows());
    areaLayout->addWidget(divider(area));
    areaLayout->addWidget(bulkButtons());

    auto *layout = BoxLayout::column(this, {}, 8);
    layout->addWidget(title);
    layout->addWidget(divider(this));
    layout->addWidget(area, 1);

    connect(m_state, &ControlPandState::succeeded, this, [this](const QString &m) { Tools::showOkToast(m, {this}); });
    connect(m_state, &ControlPandState::failed, this, [this](const QString &m) { Tools::showFailToast(m, {this}); });
    connect(m_state, &ControlPandState::closeRequested, this, &ControlPand::closeRequested);
}

QWidget *ControlPand::switchRows()
{
    auto *box = new QWidget(this);
    auto *rows = BoxLayout::column(box, {}, 6);
    const auto addRow = [&](char32_t glyph, Tr::Make label, const QList<QPushButton *> &buttons) {
        auto *row = new QHBoxLayout;
        row->setSpacing(4);
        auto *icon = new QLabel(box);
        icon->setPixmap(Icons::glyphPixmap(Icons::fontAwesome(15), glyph, 18, Theme::Primary, devicePixelRatioF()));
        auto *text = new QLabel(box);
        Tr::text(text, std::move(label));
        Theme::setLook(text, Theme::Look::ControlText);
        text->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        row->addWidget(icon);
        row->addWidget(text);
        row->addStretch(1);
        for (QPushButton *b : buttons)
            row->addWidget(b);
        rows->addLayout(row);
    };
    using Refresh = ControlPandState::Refresh;
    const auto switchButton = [&](const QString &name, Tr::Make text, ControlPandState::Operation op,
                                  Refresh refresh) {
        QPushButton *b = smallButton(name, std::move(text), box);
        connect(b, &QPushButton::clicked, this, [this, op, refresh] { m_state->runSwitch(op, refresh); });
        return b;
    };
    addRow(Icons::Fa::Envelope, &S::msgRead,
           {switchButton(
                QStringLiteral("msgOn"), &S::openAll, [] { return BusApi::apiMsgAll(true); }, Refresh::Browsers),
            switchButton(
                QStringLiteral("msgOff"), &S::closeAll, [] { return BusApi::apiMsgAll(false); }, Refresh::Browsers)});
    addRow(Icons::Fa::ListCheck, &S::taskExecToggle,
           {switchButton(
                QStringLiteral("taskOn"), &S::openAll, [] { return BusApi::apiTaskAll(true); },
                Refresh::BrowsersAndPhones),
            switchButton(
                QStringLiteral("taskOff"), &S::closeAll, [] { return BusApi::apiTaskAll(false); },
                Refresh::BrowsersAndPhones)});
    QList<QPushButton *> intervals;
    for (const qint64 seconds : ControlPandState::intervals())
        intervals << switchButton(QStringLiteral("during%1").arg(seconds), [seconds] { return QStringLiteral("%1s").arg(seconds); },
                                  [seconds] { return BusApi::apiMsgDuringAll(seconds); }, Refresh::Browsers);
    addRow(Icons::Fa::Clock, &S::betchMsgDuring, intervals);
    return box;
}

QWidget *ControlPand::jobRows()
{
    auto *box = new QWidget(this);
    auto *rows = BoxLayout::column(box, {}, 2);
    for (const QList<Job> &jobs : jobTable()) {
        auto *row = new QHBoxLayout;
        row->setSpacing(4);
        for (const Job &job : jobs) {
            QPushButton *b = jobButton(job, box);
            const ControlPandState::Operation op = job.operation;
            const Report report = job.report;
            connect(b, &QPushButton::clicked, this, [this, op, report] { m_state->runJob(op, report); });
            row->addWidget(b);
            row->addStretch(1);
        }
        rows->addLayout(row);
    }
    return box;
}

QWidget *ControlPand::bulkButtons()
{
    auto *box = new QWidget(this);
    auto *column = BoxLayout::column(box, {}, 10);
    auto *leave = new QPushButton(box);
    Tr::text(leave, &S::closeAllLeaveBrowser);
    leave->setObjectName(QStringLiteral("closeLeave"));
    leave->setCursor(Qt::PointingHandCursor);
    Theme::setLook(leave, Theme::Look::ControlLeaveButton);
    connect(leave, &QPushButton::clicked, this,
            [this] { m_state->runSwitch([] { return BusApi::apiTaskAllCloseAndLeave(); }, ControlPandState::Refresh::Browsers); });
    auto *clean = new QPushButton(box);
    Tr::text(clean, &S::cleanAllWatting);
    clean->setObjectName(QStringLiteral("cleanWatting"));
    clean->setCursor(Qt::PointingHandCursor);
    Theme::setLook(clean, Theme::Look::ControlCleanButton);
    connect(clean, &QPushButton::clicked, this,
            [this] { m_state->runSwitch([] { return TaskApi::apiDelAllWattingTask(); }, ControlPandState::Refresh::None); });
    column->addWidget(leave, 0, Qt::AlignHCenter);
    column->addWidget(clean, 0, Qt::AlignHCenter);
    return box;
}

QPushButton *ControlPand::button(const QString &name) const
{
    return findChild<QPushButton *>(name);
}

void ControlPand::open(QWidget *context)
{
    auto *panel = new ControlPand;
    PopupDialog *dialog = PopupDialog::open(context, panel, QSize(600, 480));
    if (dialog)
        QObject::connect(panel, &ControlPand::closeRequested, dialog, &PopupDialog::closeDialog);
}
