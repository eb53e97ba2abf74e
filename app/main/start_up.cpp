// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "start_up.h"

#include "bridge/native_lib.h"
#include "main/placeholder_view.h"
#include "util/deployment.h"
#include "util/logger.h"
#include "util/tools_paths.h"
#include "util/window_rules.h"

#include <host.h>
#include <plugins.h>

#include <QCoreApplication>
#include <QPointer>
#include <QVBoxLayout>

#include <QCoro/QCoroSignal>

#include <cstdio>

namespace {

QCoro::Task<> showWhenReady(Mv::Platform::WindowManager &window)
{
    if (!window.isReady())
        co_await qCoro(&window, &Mv::Platform::WindowManager::ready);
    window.center();
    window.show();
    window.focus();
    window.setAlwaysOnTop(false);
}

} // namespace

QCoro::Task<> startUp(MvHost *host)
{
    using namespace Mv::Platform;
    try {
        Deployment::setCurrent(Deployment::load(QCoreApplication::applicationDirPath()));
        co_await NativeLib::instance().init();
        co_await Tools::init(*host->registry);

        auto *window = host->registry->get<WindowManager>();
        if (!window)
            throw std::runtime_error("the window-manager plug-in is missing");
        window->setMinimumSize(Tools::LoginWindowSize);
        window->setTitleBarHidden(true);

        auto *layout = new QVBoxLayout(host->view);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new PlaceholderView(host->view));
        co_await showWhenReady(*window);
        logger().info(QStringLiteral("start-up done"));
    } catch (const std::exception &e) {
        const QString message = QStringLiteral("start-up failed: %1").arg(QString::fromUtf8(e.what()));
        logger().error(message);
        logger().flush();
        std::fprintf(stderr, "morvane: %s\n", qPrintable(message));
        QCoreApplication::exit(1);
    }
}
