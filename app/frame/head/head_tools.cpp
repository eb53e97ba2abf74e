// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "head_tools.h"

#include "bridge/native_lib.h"
#include "frame/control_pand.h"
#include "frame/customer_dialog.h"
#include "frame/help/help_all_page.h"
#include "frame/help/lang_select_page.h"
#include "generated/l10n.h"
#include "head_tool.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/flag_view.h"
#include "notice.h"
#include "page/routes/navigation.h"
#include "update_check.h"
#include "util/config/config.h"
#include "util/log/logger.h"
#include "util/net/web_links.h"
#include "util/store/settings.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QStyleHints>
#include <QTimer>

#include <memory>

namespace HeadTools {
namespace {

// The last argument is a fixed pixel ratio, as the label has no parent yet and so no window to
// ask. Each caller hands it straight to the HeadTool it builds.
QLabel *glyph(char32_t code)
{
    auto *label = new QLabel;
    label->setFixedSize(20, 20);
    label->setPixmap(Icons::glyphPixmap(Icons::fontAwesome(20), code, 20, Theme::OnDark, 2.0));
    return label;
}

// Keeps the caption in the current language.
void caption(HeadTool *tool, QString (*text)())
{
    // text is a getter, not a string: it is called here and again on each languageChanged. With
    // the tool as context, the connection ends when the tool is destroyed.
    tool->setCaption(text());
    QObject::connect(S::notifier(), &LanguageNotifier::languageChanged, tool,
                     [tool, text] { tool->setCaption(text()); });
}

// Keeps the tip in the current language.
void tip(HeadTool *tool, QString (*text)())
{
    tool->setTip(text());
    QObject::connect(S::notifier(), &LanguageNotifier::languageChanged, tool, [tool, text] { tool->setTip(text()); });
}

// In milliseconds. clientUpdate uses it both as the delay before a check and as the span in which
// a click still belongs to a double click.
int doubleClickInterval()
{
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

// The tool comes as a QPointer by value because the coroutine may outlive both the caller's
// arguments and the tool itself.
QCoro::Task<> checkCompanion(QPointer<HeadTool> tool)
{
    try {
        const QString greeting = NativeLib::instance().greet();
        logger().info(greeting);
        // The coroutine can suspend here and resume after the tool is gone, hence the test before
        // the toast. The port result is only logged; the toast shows the greeting either way.
        const bool free = co_await NativeLib::instance().portIsFree(8081);
        logger().info(QStringLiteral("port 8081 free: %1").arg(free ? QStringLiteral("true") : QStringLiteral("false")));
        if (tool)
            Tools::showInfoToast(greeting, {tool});
    } catch (const std::exception &e) {
        // The caller discards the task, so a failure has to end here, as a log entry.
        logger().error(QStringLiteral("companion check failed: %1").arg(QString::fromUtf8(e.what())));
    }
}

} // namespace

void openLanguagePicker(QWidget *anchor)
{
    LangSelectPage::open(anchor);
}

HeadTool *lang(QWidget *parent)
{
    auto *flag = new FlagView(QSize(22, 16), 1);
    auto *tool = new HeadTool(flag, parent);
    // For a locale name such as zh_CN, section 1 gives the country CN for the flag and section 0
    // the language zh for the caption lookup. A bare en has no section 1 and gets the US flag; a
    // language missing from cnName reads English.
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
    auto *tool = new HeadTool(glyph(Icons::Fa::Globe), parent);
    caption(tool, &S::website);
    // The operator is told when the system cannot open the site.
    QObject::connect(tool, &HeadTool::clicked, tool, [tool] {
        if (const Tools::LaunchResult opened = Tools::launchWebURL(Config::webHost()); !opened.ok)
            Tools::showFailToast(opened.msg, {tool});
    });
    return tool;
}

HeadTool *clientUpdate(QWidget *parent)
{
    auto *tool = new HeadTool(glyph(Icons::Fa::Download), parent);
    caption(tool, &S::update);
    // A click checks for an update once no double click can follow: a double click (whose second
    // click also arrives as a click) checks the companion library only.
    auto *pending = new QTimer(tool);
    // The timer is a child of the tool, so removing the tool also drops a check still waiting.
    pending->setSingleShot(true);
    pending->setInterval(doubleClickInterval());
    auto sinceDouble = std::make_shared<QElapsedTimer>();
    QObject::connect(pending, &QTimer::timeout, tool, [tool] { UpdateCheck::checkNow(tool); });
    // Example with an interval of 400 ms: a click at 0 starts the timer, the double click at 200
    // stops it and starts sinceDouble, and the trailing click at 260 finds 60 ms elapsed and is
    // ignored. Until the first double click sinceDouble is invalid, and each click starts the
    // timer.
    QObject::connect(tool, &HeadTool::clicked, tool, [pending, sinceDouble] {
        if (!sinceDouble->isValid() || sinceDouble->elapsed() >= doubleClickInterval())
            pending->start();
    });
    QObject::connect(tool, &HeadTool::doubleClicked, tool, [tool, pending, sinceDouble] {
        pending->stop();
        sinceDouble->start();
        checkCompanion(tool);
    });
    return tool;
}

HeadTool *managerServer(QWidget *parent)
{
    auto *tool = new HeadTool(glyph(Icons::Fa::Desktop), parent);
    caption(tool, &S::deviceManager);
    QObject::connect(tool, &HeadTool::clicked, tool, [] { Navigation::push(QStringLiteral("/wbox/manager")); });
    return tool;
}

HeadTool *quick(QWidget *parent)
{
    auto *tool = new HeadTool(glyph(Icons::Fa::Sliders), parent);
    caption(tool, &S::quickMenu);
    tip(tool, &S::quickMenuBand);
    QObject::connect(tool, &HeadTool::clicked, tool, [tool] { ControlPand::open(tool); });
    return tool;
}

HeadTool *notice(QWidget *parent)
{
    // NoticeIcon follows the settings itself, so the tool needs no connection for the count.
    auto *tool = new HeadTool(new NoticeIcon, parent);
    caption(tool, &S::notice2);
    QObject::connect(tool, &HeadTool::clicked, tool, [tool] { HelpAllPage::openDialog(tool); });
    return tool;
}

HeadTool *fallBack(QWidget *parent)
{
    auto *tool = new HeadTool(glyph(Icons::Fa::CommentsOutline), parent);
    caption(tool, &S::feedback);
    tip(tool, &S::c96);
    QObject::connect(tool, &HeadTool::clicked, tool, [tool] { Tools::showCustomer(tool); });
    return tool;
}

} // namespace HeadTools
