// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "launch.h"

#include "client_refresh.h"
#include "head/head_tool.h"
#include "head/head_tools.h"
#include "head/tool_head.h"
#include "kit/toast/frame_keys.h"
#include "kit/widgets/box_layouts.h"
#include "page/routes/navigator.h"
#include "sys_caption.h"
#include "util/config/platform.h"
#include "util/config/window_rules.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

Launch::Launch(BranchContainer *container, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Launch"));
    Tools::frameKeys().login.attach(this);

    auto *bar = new ToolHead(this);
    bar->tools()->addWidget(HeadTools::lang(bar));
    bar->tools()->addWidget(HeadTools::website(bar));
    bar->tools()->addWidget(HeadTools::clientUpdate(bar));
    bar->tools()->addStretch();
    bar->tools()->addWidget(HeadTools::managerServer(bar));
    bar->tools()->addWidget(HeadTools::fallBack(bar));

    auto *layout = BoxLayout::column(this, {}, 0);
    layout->addWidget(new SysCaption(this));
    layout->addWidget(bar);
    layout->addWidget(container, 1);

    ClientRefresh::fetchCountries();
}

void Launch::frameBuilt()
{
    if (auto *window = Platform::plugin<Mv::Platform::WindowManager>())
        Tools::resizeLoginWindow(*window);
}
