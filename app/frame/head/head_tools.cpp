// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "head_tools.h"

#include "head_tool.h"

#include "bridge/native_lib.h"
#include "frame/flag_view.h"
#include "generated/l10n.h"
#include "page/routes/navigation.h"
#include "util/config.h"
#include "util/logger.h"
#include "util/platform.h"
#include "util/settings.h"
#include "util/view/icon_fonts.h"
#include "util/view/toasts.h"

#include <QLabel>
#include <QMenu>
#include <QPointer>

namespace HeadTools {
namespace {

QLabel *glyph(char32_t code)
{
    auto *label = new QLabel;
    label->setFixedSize(20, 20);
    label->setPixmap(Icons::glyphPixmap(Icons::fontAwesome(20), code, 20, Qt::white, 2.0));
    return label;
}

// Keeps the caption in the current language.
void caption(HeadTool *tool, QString (*text)())
{
    tool->setCaption(text());
    QObject::connect(S::notifier(), &LanguageNotifier::languageChanged, tool, [tool, text] { tool->setCaption(text()); });
}

QCoro::Task<> checkCompanion(QPointer<HeadTool> tool)
{
    try {
        const QString greeting = NativeLib::instance().greet();
        logger().info(greeting);
        const bool free = co_await NativeLib::instance().portIsFree(8081);
        logger().info(QStringLiteral("port 8081 free: %1").arg(free ? QStringLiteral("true") : QStringLiteral("false")));
        if (tool)
            Tools::showInfoToast(greeting, {tool});
    } catch (const std::exception &e) {
        logger().error(QStringLiteral("companion check failed: %1").arg(QString::fromUtf8(e.what())));
    }
}

} // namespace

void openLanguagePicker(QWidget *anchor)
{
    auto *menu = new QMenu(anchor);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString current = Settings::lang.get();
    for (const MessageLocale &locale : S::supportedLocales()) {
        const QString code = locale.languageCode;
        QAction *action = menu->addAction(Config::cnName().value(code, code));
        action->setCheckable(true);
        action->setChecked(code == current);
        QObject::connect(action, &QAction::triggered, menu, [code] { Settings::lang.set(code); });
    }
    menu->popup(anchor->mapToGlobal(QPoint(anchor->width(), 0)));
}

HeadTool *lang(QWidget *parent)
{
    auto *flag = new FlagView(QSize(22, 16), 1);
    auto *tool = new HeadTool(flag, parent);
    auto refresh = [tool, flag] {
        const QString name = S::currentLocaleName();
        const QString country = name.section(QLatin1Char('_'), 1, 1);
        flag->setCountry(country.isEmpty() ? QStringLiteral("US") : country);
        tool->setCaption(Config::cnName().value(name.section(QLatin1Char('_'), 0, 0), QStringLiteral("English")));
    };
    refresh();
    QObject::connect(S::notifier(), &LanguageNotifier::languageChanged, tool, refresh);
    QObject::connect(tool, &HeadTool::clicked, tool, [tool] { openLanguagePicker(tool); });
    return tool;
}

HeadTool *website(QWidget *parent)
{
    auto *tool = new HeadTool(glyph(0xF0AC), parent);
    caption(tool, &S::website);
    QObject::connect(tool, &HeadTool::clicked, tool, [] {
        if (auto *opener = Platform::plugin<Mv::Platform::LinkOpener>())
            opener->openUrl(QUrl(Config::webHost()));
    });
    return tool;
}

HeadTool *clientUpdate(QWidget *parent)
{
    auto *tool = new HeadTool(glyph(0xF019), parent);
    caption(tool, &S::update);
    QObject::connect(tool, &HeadTool::clicked, tool, [] {
        if (auto *updater = Platform::plugin<Mv::Platform::AutoUpdater>())
            updater->checkForUpdates();
    });
    QObject::connect(tool, &HeadTool::doubleClicked, tool, [tool] { checkCompanion(tool); });
    return tool;
}

HeadTool *managerServer(QWidget *parent)
{
    auto *tool = new HeadTool(glyph(0xF108), parent);
    caption(tool, &S::deviceManager);
    QObject::connect(tool, &HeadTool::clicked, tool, [] { Navigation::push(QStringLiteral("/wbox/manager")); });
    return tool;
}

} // namespace HeadTools
