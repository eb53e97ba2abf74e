// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "hall.h"

#include "client_refresh.h"
#include "head/head_tools.h"
#include "head/tool_head.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/frame_keys.h"
#include "kit/widgets/box_layouts.h"
#include "left_side.h"
#include "page/routes/navigator.h"
#include "sys_caption.h"
#include "util/config/platform.h"
#include "util/config/window_rules.h"

#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The hall's icon fonts, set up before any of it is built (the start-up has usually done so
// already): the head draws Material Icons glyphs, and registering that font at the head's first
// paint set up the menu's and the head's text again in the middle of the hall's first frame.
BranchContainer *withIconFonts(BranchContainer *container)
{
    Icons::setUpFamilies();
    return container;
}

} // namespace

Hall::Hall(BranchContainer *container, QWidget *parent)
    : QWidget(parent)
    , m_container(withIconFonts(container))
    , m_left(new LeftSide(this))
    , m_head(ToolHead::forHall(this))
{
    setObjectName(QStringLiteral("Hall"));
    // The hall paints the pages' ground itself, all of it: what lies under it (the window's own
    // ground, or the frame it started with, that of the sign-in window too) is neither shown nor
    // painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Tools::frameKeys().hall.attach(this);
    Tools::frameKeys().right.attach(container);

    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(m_head);
    right->addWidget(container, 1);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_left);
    row->addLayout(right, 1);

    auto *layout = BoxLayout::column(this, {}, 0);
    layout->addWidget(new SysCaption(this));
    layout->addLayout(row, 1);

    connect(m_left, &LeftSide::languageRequested, this, [this] { HeadTools::openLanguagePicker(m_left); });
    ClientRefresh::initClient();
}

Hall::~Hall() = default;

void Hall::paintEvent(QPaintEvent *event)
{
    QPainter(this).fillRect(event->rect(), Theme::Row);
}

void Hall::frameBuilt()
{
    if (auto *window = Platform::plugin<Mv::Platform::WindowManager>())
        Tools::resizeHallWindow(*window);
}
