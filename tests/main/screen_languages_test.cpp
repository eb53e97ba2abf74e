// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "hall_fixture.h"
#include "kit/theme/theme.h"
#include "kit/widgets/title_row.h"
#include "main/app_root.h"
#include "main/next_start_frame.h"
#include "main/wiring.h"
#include "page/routes/route_back.h"
#include "state.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include <iostream>
#include <map>

// Every routed screen follows a language switch while it is open: opened in English, with a text
// typed and a tab chosen, it is switched to each of the other languages and back. After the switch
// to Chinese every text it shows (labels, buttons, tabs, placeholders, tool tips, headings, combo
// entries) is the text the same screen shows when it is built in Chinese; after each later switch
// no text of the Chinese catalogue is left, no Chinese text stands that is neither one of the
// product's fixed texts nor data, and no English text stands where that language has its own;
// back in English it shows what it showed at first; and the typed text and the tab stay. In
// every language, with the window at its least width, the screen's titles read whole: the page
// title and the texts of its tool bar (see Titles below). A failure names the screen, the widget
// and both texts (or the widths).
namespace {

const char *const OtherLanguages[] = {"zh", "vi", "ms", "ko"};

// A parameter of a route pattern, filled with a value the stand-in's demo company knows where it
// matters (its browser devices are 301.., its phones 401..).
QString fill(const QString &pattern)
{
    QStringList parts = pattern.split(QLatin1Char('/'));
    const bool phone = pattern.startsWith(QLatin1String("/android"));
    for (QString &part : parts) {
        if (!part.startsWith(QLatin1Char(':')))
            continue;
        const QString name = part.mid(1);
        if (name == QLatin1String("id") || name == QLatin1String("deviceId"))
            part = phone ? QStringLiteral("401") : pattern.startsWith(QLatin1String("/browser")) ? QStringLiteral("301")
                                                                                                : QStringLiteral("7");
        else if (name == QLatin1String("cmd"))
            part = QStringLiteral("DEZE_TIKTOK_COMMENT");
        else if (name == QLatin1String("ids"))
            part = QStringLiteral("1,2");
        else if (name == QLatin1String("room"))
            part = QStringLiteral("r1");
        else
            part = QStringLiteral("4");
    }
    return parts.join(QLatin1Char('/'));
}

// The texts a widget tree shows, by the widget's place in the tree and the kind of text: the same
// screen built twice has its widgets in the same places.
using Texts = std::map<QString, QString>;

QString place(QWidget *widget, QWidget *root)
{
    QStringList steps;
    for (QWidget *w = widget; w && w != root; w = w->parentWidget()) {
        QWidget *parent = w->parentWidget();
        int index = 0;
        if (parent)
            for (QObject *sibling : parent->children()) {
                if (sibling == w)
                    break;
                if (sibling->isWidgetType() && sibling->metaObject() == w->metaObject())
                    ++index;
            }
        QString step = QString::fromLatin1(w->metaObject()->className());
        if (!w->objectName().isEmpty())
            step += QLatin1Char('\'') + w->objectName() + QLatin1Char('\'');
        steps.prepend(step + QLatin1Char('#') + QString::number(index));
    }
    return steps.join(QLatin1Char('/'));
}

// A text without a letter (a count, a time, a glyph) is in no language: counts made a moment later
// may differ between two builds.
void put(Texts &out, const QString &where, const QString &role, const QString &text)
{
    if (std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); }))
        out[where + QLatin1Char(' ') + role] = text;
}

void actionTexts(Texts &out, const QString &where, const QList<QAction *> &actions, const QString &role)
{
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const QAction *action = actions.at(i);
        if (!action->isVisible())
            continue;
        put(out, where, role + QString::number(i), action->text());
        if (action->toolTip() != action->text().remove(QLatin1Char('&')))
            put(out, where, role + QString::number(i) + QStringLiteral(" tip"), action->toolTip());
    }
}

void collect(QWidget *widget, QWidget *root, Texts &out)
{
    const QString where = place(widget, root);
    put(out, where, QStringLiteral("tip"), widget->toolTip());
    if (widget == root)
        put(out, where, QStringLiteral("title"), widget->windowTitle());
    if (auto *label = qobject_cast<QLabel *>(widget))
        put(out, where, QStringLiteral("text"), label->text());
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        put(out, where, QStringLiteral("text"), button->text());
        if (auto *push = qobject_cast<QPushButton *>(widget); push && push->menu())
            actionTexts(out, where, push->menu()->actions(), QStringLiteral("menu"));
        if (auto *tool = qobject_cast<QToolButton *>(widget); tool && tool->menu())
            actionTexts(out, where, tool->menu()->actions(), QStringLiteral("menu"));
    }
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        put(out, where, QStringLiteral("placeholder"), edit->placeholderText());
    if (auto *edit = qobject_cast<QTextEdit *>(widget))
        put(out, where, QStringLiteral("placeholder"), edit->placeholderText());
    if (auto *edit = qobject_cast<QPlainTextEdit *>(widget))
        put(out, where, QStringLiteral("placeholder"), edit->placeholderText());
    if (auto *box = qobject_cast<QGroupBox *>(widget))
        put(out, where, QStringLiteral("title"), box->title());
    if (auto *tabs = qobject_cast<QTabBar *>(widget))
        for (int i = 0; i < tabs->count(); ++i) {
            put(out, where, QStringLiteral("tab%1").arg(i), tabs->tabText(i));
            put(out, where, QStringLiteral("tab%1 tip").arg(i), tabs->tabToolTip(i));
        }
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        for (int i = 0; i < std::min(combo->count(), 60); ++i)
            put(out, where, QStringLiteral("item%1").arg(i), combo->itemText(i));
    if (auto *header = qobject_cast<QHeaderView *>(widget); header && header->model())
        for (int i = 0; i < std::min(header->count(), 40); ++i)
            if (!header->isSectionHidden(i))
                put(out, where, QStringLiteral("heading%1").arg(i),
                    header->model()->headerData(i, header->orientation()).toString());
    if (!qobject_cast<QLabel *>(widget) && !qobject_cast<QAbstractButton *>(widget) && !qobject_cast<QLineEdit *>(widget)
        && widget->metaObject()->className()[0] != 'Q')
        if (const int text = widget->metaObject()->indexOfProperty("text"); text >= 0)
            put(out, where, QStringLiteral("text"), widget->metaObject()->property(text).read(widget).toString());
    actionTexts(out, where, widget->actions(), QStringLiteral("action"));
    for (QObject *child : widget->children())
        if (child->isWidgetType()) {
            auto *w = static_cast<QWidget *>(child);
            if (!w->isWindow() && w->isVisibleTo(root))
                collect(w, root, out);
        }
}

Texts textsOf(QWidget *screen)
{
    Texts out;
    if (screen)
        collect(screen, screen, out);
    return out;
}

// What was typed and which tab was chosen, to choose the same on the screen built afresh and to
// find again after a switch.
struct Choice
{
    QString edit;   // the place of the edit typed into, or ""
    QString tabBar; // the place of the tab bar whose tab was chosen, or ""
    int tab = -1;
};

QWidget *findAt(QWidget *root, const QString &where)
{
    if (where.isEmpty())
        return nullptr;
    for (QWidget *w : root->findChildren<QWidget *>())
        if (place(w, root) == where)
            return w;
    return nullptr;
}

constexpr auto Typed = "Walk 4711";

// Types into the first shown edit that takes text, and chooses the second tab of the first shown
// tab bar that has one.
Choice choose(QWidget *screen)
{
    Choice choice;
    for (auto *edit : screen->findChildren<QLineEdit *>()) {
        if (edit->isVisibleTo(screen) && edit->isEnabled() && !edit->isReadOnly() && !edit->validator()
            && edit->echoMode() == QLineEdit::Normal && !qobject_cast<QComboBox *>(edit->parentWidget())) {
            choice.edit = place(edit, screen);
            break;
        }
    }
    for (auto *bar : screen->findChildren<QTabBar *>()) {
        if (bar->isVisibleTo(screen) && bar->count() > 1 && bar->isTabEnabled(1)) {
            choice.tabBar = place(bar, screen);
            choice.tab = 1;
            break;
        }
    }
    return choice;
}

void apply(QWidget *screen, const Choice &choice)
{
    if (auto *bar = qobject_cast<QTabBar *>(findAt(screen, choice.tabBar)))
        bar->setCurrentIndex(choice.tab);
    if (auto *edit = qobject_cast<QLineEdit *>(findAt(screen, choice.edit))) {
        edit->setText(QString::fromLatin1(Typed));
        Q_EMIT edit->textEdited(edit->text());
    }
}

// Texts the stand-in's demo data or the user brings in (the edit typed into): never compared.
void dropChosen(Texts &texts, const Choice &choice)
{
    if (!choice.edit.isEmpty())
        texts.erase(choice.edit + QStringLiteral(" text"));
}

// The keys whose text the catalogues give word for word in one language only, shown as that
// language's text in every interface language: a visible text of the Chinese catalogue in another
// language is one of these, or it was left over from before a switch.
const char *const OneLanguageKeys[] = {"myt", "block", "winInModel", "winModel", "androidNameFormat",
                                       "betchWebBlock", "betchWindow", "loadass"};

// Texts of the product shown in Chinese in every interface language, by a name of the test's own:
// the words of a fixed list (the marketplace's categories, conditions and stock states, the AI
// writer's styles, which go into its prompt as they are), and labels that are no catalogue text.
// A Chinese text that a screen shows in every language is one of these, a text of a one-language
// key, or the stand-in's data.
const std::pair<const char *, const char *> FixedChineseTexts[] = {
    {"advAdmin", "代理中心"},
    {"advChartTab", "投放数据"},
    {"advTotals", "总览 广告花费 展示数 点击数 点击均价 转化数 转化率 平均转化成本"},
    {"advFigures", "广告花费 点击均价 平均转化成本 展示次数 点击次数 转化次数"},
    {"advRanking", "排名 推广任务 广告花费($) 转化数(次)"},
    {"advRows", "推广任务 日期 广告花费 展示数 点击数 点击率 点击均价 转化数 转化率 平均转化成本 创建时间"},
    {"marketCategories", "工具 家具 生活用品 园艺 电器 电子游戏 书籍、电影和音乐 行李箱包 女士服装和鞋类 男装男鞋 珠宝与配饰 "
                         "保健/美容 宠物用品 婴幼儿用品 玩具与游戏 电子/电脑 手机 自行车 艺术与工艺品 运动/户外 汽车零件 乐器 "
                         "古董与收藏 二手货甩卖 其他"},
    {"marketConditions", "全新 二手 - 几乎全新 二手 - 成色好 二手 - 成色尚可"},
    {"marketStock", "仅此一件 有货"},
    {"aiTextStyles", "正常 活泼 幽默 热情 可爱 严肃 崇敬 愤怒 讽刺"},
    {"robotStart", "开始养号"},
    {"wpsTitle", "WPS 灵犀"},
    {"shuntLink", "分流链接: "},
};

// Runs of Chinese characters: a text is the stand-in's data when each of its runs is one of the
// demo's.
QSet<QString> hanRuns(const QString &text)
{
    static const QRegularExpression run(QStringLiteral("\\p{Han}+"));
    QSet<QString> out;
    for (auto it = run.globalMatch(text); it.hasNext();)
        out.insert(it.next().captured());
    return out;
}

// The texts of a catalogue by key: its "messages" object.
QJsonObject catalogue(const char *locale)
{
    QFile file(QStringLiteral(MV_SOURCE_DIR "/app/generated/messages_%1.json").arg(QLatin1String(locale)));
    const QJsonObject messages = file.open(QIODevice::ReadOnly)
                                     ? QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("messages")).toObject()
                                     : QJsonObject();
    // An empty catalogue would make every check of the walk pass unseen.
    EXPECT_GT(messages.size(), 1000) << "the catalogue " << locale << " was not read";
    return messages;
}

QString localeOf(const QString &lang)
{
    return lang == QLatin1String("zh")   ? QStringLiteral("zh_CN")
           : lang == QLatin1String("vi") ? QStringLiteral("vi_VN")
           : lang == QLatin1String("ms") ? QStringLiteral("ms_MY")
           : lang == QLatin1String("ko") ? QStringLiteral("ko_KR")
                                         : QStringLiteral("en");
}

// A screen's titles at the window's least width: the page title and the texts of the controls in
// its row (its tool bar) read whole. A control may give way in the form the kit draws: its text cut
// with an ellipsis or down to its icon, the whole text in a plain tool tip. A title of outside
// text (a device's name) may be cut so too; a catalogue text may not.
namespace Titles {

QString ellipsis()
{
    return QStringLiteral("\u2026");
}

bool lettered(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// The width of `widget` left showing inside its parents, up to `root`.
int shownWidth(QWidget *widget, QWidget *root)
{
    QRect shown = widget->rect();
    for (QWidget *w = widget; w && w != root && w->parentWidget(); w = w->parentWidget()) {
        shown = shown.translated(w->pos()) & w->parentWidget()->rect();
        if (shown.isEmpty())
            return 0;
    }
    return shown.width();
}

// The box layout among `layout` and its children that holds `widget` as one of its items.
QBoxLayout *holding(QLayout *layout, QWidget *widget)
{
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget)
            return qobject_cast<QBoxLayout *>(layout);
        if (QBoxLayout *found = holding(item->layout(), widget))
            return found;
    }
    return nullptr;
}

void widgetsOf(QLayout *layout, QList<QWidget *> &out)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget())
            out << item->widget();
        else if (item->layout())
            widgetsOf(item->layout(), out);
    }
}

// What a row shows: its widgets and theirs.
QList<QWidget *> shownIn(QLayout *row, QWidget *title)
{
    QList<QWidget *> items;
    widgetsOf(row, items);
    QList<QWidget *> out;
    for (QWidget *item : std::as_const(items)) {
        if (item == title)
            continue;
        out << item;
        for (QWidget *inner : item->findChildren<QWidget *>())
            out << inner;
    }
    return out;
}

// The title and the controls of its row: the horizontal box that holds it and what that box
// shows. A title that stands in a column (over a line of its own) takes the buttons of the row
// that holds the column.
QList<QWidget *> rowOf(QLabel *title)
{
    QList<QWidget *> out{title};
    QWidget *parent = title->parentWidget();
    QBoxLayout *box = parent ? holding(parent->layout(), title) : nullptr;
    bool climbed = false;
    if (box && box->direction() != QBoxLayout::LeftToRight) {
        box = qobject_cast<QBoxLayout *>(box->parent());
        climbed = true;
    }
    if (!box || box->direction() != QBoxLayout::LeftToRight)
        return out;
    for (QWidget *widget : shownIn(box, title))
        if (!climbed || qobject_cast<QAbstractButton *>(widget))
            out << widget;
    return out;
}

} // namespace Titles

class ScreenLanguages : public HallTest::HallFixture
{
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        // The product's look: the titles are measured in the fonts the window draws them in.
        Theme::apply(*static_cast<QApplication *>(QCoreApplication::instance()));
        Wiring::registerScreens(ScreenRegistry::instance());
        english = catalogue("en");
        chinese = catalogue("zh_CN");
        for (const char *lang : {"en", "zh", "vi", "ms", "ko"})
            catalogues[QString::fromLatin1(lang)] = catalogue(localeOf(QString::fromLatin1(lang)).toLatin1().constData());
        for (auto it = english.constBegin(); it != english.constEnd(); ++it)
            if (it.value().isString())
                englishKeys.insert(it.value().toString(), it.key());
        for (const auto &[lang, texts] : catalogues)
            readTexts(lang, texts);
        for (auto it = chinese.constBegin(); it != chinese.constEnd(); ++it)
            if (it.value().isString() && it.value().toString().contains(QRegularExpression(QStringLiteral("\\p{Han}"))))
                chineseKeys.insert(it.value().toString(), it.key());
        // The keys whose English text is Chinese (the Chinese catalogue lacks most of them).
        for (auto it = english.constBegin(); it != english.constEnd(); ++it)
            if (it.value().isString() && !hanRuns(it.value().toString()).isEmpty() && !chineseKeys.contains(it.value().toString()))
                chineseKeys.insert(it.value().toString(), it.key());
        demoRuns = hanRuns(QString::fromUtf8(QJsonDocument(Standin::State::demoData()).toJson()));
        for (const auto &[name, texts] : FixedChineseTexts)
            fixedRuns += hanRuns(QString::fromUtf8(texts));
    }

    void TearDown() override
    {
        switchTo("en");
        HallFixture::TearDown();
    }

    void switchTo(const QString &lang)
    {
        Settings::lang.set(lang);
        AppRoot::applyLanguage();
        settle();
    }

    // The work a navigation or a switch started has ended: every request is answered and the event
    // loop has run a while without a new one.
    void settle() { settleScreenWork(); }

    // The screen of the page on top of the current navigator: inside its section frame and its
    // way-back bar.
    QWidget *screenShown() const
    {
        QWidget *page = view->currentNavigator()->top();
        for (int depth = 0; page && depth < 8; ++depth) {
            if (auto *back = qobject_cast<RouteBack *>(page)) {
                page = back->screen();
                continue;
            }
            auto *inner = qobject_cast<Navigator *>(page->property("mvInnerNavigator").value<QObject *>());
            if (!inner)
                break;
            page = inner->top();
        }
        if (!frameClass.isEmpty())
            for (QWidget *w = page; w; w = w->parentWidget())
                if (w->metaObject()->className() == frameClass)
                    return w;
        return page;
    }

    // When set, the screen is read with the frame of this class around it (its columns).
    QByteArray frameClass;
    // When set, builds the screen afresh where opening it again would show the one kept.
    std::function<void()> rebuild;

    void open(const QString &location, const QString &parking)
    {
        router->go(parking);
        settle();
        router->go(location);
        settle();
        // Many screens start their first loads after a one-shot delay of up to 300 ms (the batch
        // screens, the job creation dialog, the robot panel): what they show is read after it.
        MvTest::spin(std::chrono::milliseconds(350));
        settle();
    }

    // Counts may stand at another value in a build made a moment later.
    static bool sameBesideCounts(QString one, QString other)
    {
        static const QRegularExpression number(QStringLiteral("\\d+"));
        return one.replace(number, QStringLiteral("#")) == other.replace(number, QStringLiteral("#"));
    }

    // Compares what the screen kept shows with what a screen built afresh shows; returns the
    // differences, one line each.
    static QStringList differences(const Texts &kept, const Texts &fresh)
    {
        QStringList out;
        for (const auto &[where, text] : fresh) {
            const auto found = kept.find(where);
            if (found == kept.end())
                continue; // shown by one build only: data that came in another order
            if (!sameBesideCounts(found->second, text))
                out << QStringLiteral("%1: shows \"%2\", built afresh \"%3\"").arg(where, found->second, text);
        }
        return out;
    }

    // Chinese texts shown in another language. A text that the place did not show in English at
    // first was left over from before a switch, where that language has a text of its own (a
    // one-language key shows its Chinese text everywhere). A text it showed in English at first
    // too is shown so in every language: that is a fixed text of the list above, a text of a
    // one-language key, or the stand-in's data.
    QStringList leftOver(const Texts &texts, const Texts &atFirst, const QString &lang) const
    {
        QStringList out;
        if (lang == QLatin1String("zh"))
            return out;
        const QJsonObject &own = catalogues.at(lang);
        for (const auto &[where, text] : texts) {
            const QSet<QString> runs = hanRuns(text);
            if (runs.isEmpty())
                continue;
            const QString key = chineseKeys.value(text);
            bool oneLanguage = false;
            for (const char *fixed : OneLanguageKeys)
                oneLanguage = oneLanguage || key == QLatin1String(fixed);
            // The key's text in this language (or English, which stands where it has none) may be
            // Chinese itself.
            const QString expected = key.isEmpty() ? QString() : own.value(key).toString(english.value(key).toString());
            if (oneLanguage || (!key.isEmpty() && expected == text))
                continue;
            const auto first = atFirst.find(where);
            const bool shownAtFirst = first != atFirst.end() && sameBesideCounts(first->second, text);
            if (!key.isEmpty() && !shownAtFirst) {
                out << QStringLiteral("%1: Chinese \"%2\" (key %3) where %4 shows \"%5\"").arg(where, text, key, lang, expected);
            } else if (!(fixedRuns + demoRuns).contains(runs)) {
                out << QStringLiteral("%1: Chinese \"%2\"%3 in %4: neither a fixed text nor data")
                           .arg(where, text, key.isEmpty() ? QString() : QStringLiteral(" (key %1)").arg(key), lang);
            }
        }
        return out;
    }

    // English catalogue texts shown in another language at a place whose text does follow the
    // language (it showed something else in Chinese: not data), where that language has a text of
    // its own for every key with that English text.
    QStringList englishLeft(const Texts &texts, const Texts &inChinese, const QString &lang) const
    {
        QStringList out;
        const QJsonObject &own = catalogues.at(lang);
        for (const auto &[where, text] : texts) {
            const auto chinese = inChinese.find(where);
            if (chinese == inChinese.end() || chinese->second == text)
                continue;
            const QStringList keys = englishKeys.values(text);
            // The same word may be this language's own text of another key (Malay "Fail", a file).
            if (keys.isEmpty() || catalogueTexts.at(lang).contains(text.trimmed()))
                continue;
            const bool ownText = std::all_of(keys.cbegin(), keys.cend(), [&](const QString &key) {
                return own.contains(key) && own.value(key).toString() != text;
            });
            if (ownText)
                out << QStringLiteral("%1: English \"%2\" (key %3) where %4 shows \"%5\"")
                           .arg(where, text, keys.constFirst(), lang, own.value(keys.constFirst()).toString());
        }
        return out;
    }

    // The texts of a language's catalogue (and of English, which stands where a text is missing),
    // and one pattern for the texts made of parts (a part given at run time matches anything).
    void readTexts(const QString &lang, const QJsonObject &messages)
    {
        QSet<QString> &texts = catalogueTexts[lang];
        QStringList patterns;
        for (auto it = messages.constBegin(); it != messages.constEnd(); ++it) {
            if (it.value().isString()) {
                texts.insert(it.value().toString().trimmed());
                continue;
            }
            QString pattern;
            for (const QJsonValue &part : it.value().toArray())
                pattern += part.isString() ? QRegularExpression::escape(part.toString()) : QStringLiteral(".*");
            if (!pattern.isEmpty())
                patterns << pattern;
        }
        cataloguePatterns[lang] = QRegularExpression(QStringLiteral("^(?:%1)$").arg(patterns.join(QLatin1Char('|'))),
                                                     QRegularExpression::DotMatchesEverythingOption);
    }

    // A text of the catalogues, as the language shows it or as English does, a count after it
    // ("Log (59)") or a colon aside.
    bool fromCatalogue(QString text, const QString &lang) const
    {
        static const QRegularExpression count(QStringLiteral("\\s*[(\uFF08]\\d+[)\uFF09]$"));
        static const QRegularExpression colon(QStringLiteral("[:\uFF1A]$"));
        text = text.remove(QLatin1Char('&')).remove(count).remove(colon).trimmed();
        for (const QString &which : {lang, QStringLiteral("en")}) {
            if (catalogueTexts.at(which).contains(text) || catalogueTexts.at(which).contains(text + QLatin1Char(':'))
                || cataloguePatterns.at(which).match(text).hasMatch())
                return true;
        }
        return false;
    }

    // The titles of the screen that do not read whole at the window's least width, one line each.
    QStringList cutTitles(QWidget *screen, const QString &lang) const
    {
        QStringList out;
        // A window made wider by a screen shown before stays so: back to its least, which only
        // this screen can now widen.
        const int least = StartFrame::forSession(Session::signedIn()).size.width();
        view->resize(least, view->height());
        for (int round = 0; round < 10; ++round) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
        if (view->width() != least)
            out << QStringLiteral("the window is %1 px wide at its least, not %2").arg(view->width()).arg(least);
        // The rows of the page titles, and the kit's title rows (a list's tool bar) whatever
        // stands in them.
        QList<QList<QWidget *>> rows;
        for (QLabel *title : screen->findChildren<QLabel *>(QStringLiteral("PageTitle")))
            if (title->isVisibleTo(screen))
                rows << Titles::rowOf(title);
        for (TitleRow *bar : screen->findChildren<TitleRow *>())
            if (bar->isVisibleTo(screen))
                rows << Titles::shownIn(bar->layout(), nullptr); // both of its lines
        QList<QWidget *> seen;
        for (const QList<QWidget *> &row : std::as_const(rows)) {
            for (QWidget *widget : row) {
                if (seen.contains(widget) || !widget->isVisibleTo(screen))
                    continue;
                seen << widget;
                const QString fault = cutOf(widget, screen, lang);
                if (!fault.isEmpty())
                    out << fault;
            }
        }
        return out;
    }

    // Why the text of a label or a button does not read whole, or "".
    QString cutOf(QWidget *widget, QWidget *screen, const QString &lang) const
    {
        auto *label = qobject_cast<QLabel *>(widget);
        auto *button = qobject_cast<QAbstractButton *>(widget);
        if (!label && !button)
            return {};
        const QString text = label ? label->text() : button->text();
        const QString tip = widget->toolTip();
        const QFontMetrics metrics = widget->fontMetrics();
        const int has = Titles::shownWidth(widget, screen);
        const QString what = QStringLiteral("%1 \"%2\" (%3)").arg(QString::fromLatin1(widget->metaObject()->className()),
                                                                  text.isEmpty() ? tip : text, place(widget, screen));
        // Cut by the screen, in the kit's form: drawn to an ellipsis or to the icon, the whole
        // text in the tip. A title may be cut so only when it is not a catalogue text.
        const auto givesWay = [&](const QString &whole, const QString &shown) {
            if (tip.isEmpty() || (tip != whole && tip != whole.toHtmlEscaped()))
                return false;
            if (!shown.isEmpty() && !(shown.endsWith(Titles::ellipsis()) && whole.startsWith(shown.chopped(1))))
                return false;
            return !label || !fromCatalogue(whole, lang);
        };
        if (!Titles::lettered(text) && !Titles::lettered(tip))
            return {};
        if (text.endsWith(Titles::ellipsis()) && !tip.isEmpty() && !fromCatalogue(text, lang))
            return givesWay(tip, text) ? QString() : what + QStringLiteral(": cut without its whole text in the tip");
        if (button && text.isEmpty())
            return {}; // an icon alone
        if (auto *action = qobject_cast<TitleAction *>(widget); action && action->shownText() != text && has >= action->width() - 1)
            return givesWay(text, action->shownText()) ? QString() : what + QStringLiteral(": cut without its whole text in the tip");
        if (auto *title = qobject_cast<TitleLabel *>(widget); title && title->shownText() != text && has >= title->width() - 1)
            return givesWay(text, title->shownText()) ? QString() : what + QStringLiteral(": a catalogue title cut");
        int need = widget->sizeHint().width();
        if (label && label->wordWrap()) {
            // Its lines have room, and so has its longest word.
            if (label->minimumSizeHint().width() > has + 1)
                return what + QStringLiteral(": a word needs %1 px, shows %2").arg(label->minimumSizeHint().width()).arg(has);
            if (label->heightForWidth(label->width()) <= label->height() + 1 && has >= label->width() - 1)
                return {};
            return what + QStringLiteral(": wrapped into more lines than it has room for");
        }
        if (label && label->textFormat() != Qt::RichText && !Qt::mightBeRichText(text))
            need = std::min(need, metrics.horizontalAdvance(text) + label->width() - label->contentsRect().width());
        if (need <= has + 1)
            return {};
        return what + QStringLiteral(": needs %1 px, shows %2").arg(need).arg(has);
    }

    // One screen of the walk: where it opens, and what it showed in each language.
    struct Walked
    {
        QString screen;
        QString location;
        QString parking;
        Choice choice;
        Texts inChinese; // the kept screen's texts after the switch to Chinese
        QStringList faults;
    };

    // Opens the screen in English, types and chooses, switches it through the other languages and
    // back; what it shows after each switch is checked against the catalogues and, back in
    // English, against what it showed at first.
    Walked walkOne(const QString &screenName, const QString &location, const QString &parking)
    {
        Walked walked{screenName, location, parking, {}, {}, {}};
        switchTo(QStringLiteral("en"));
        // The window at its least size, where the titles have the least room.
        view->resize(StartFrame::forSession(Session::signedIn()).size);
        open(location, parking);
        QWidget *screen = screenShown();
        if (!screen) {
            walked.faults << QStringLiteral("no screen shown");
            return walked;
        }
        walked.choice = choose(screen);
        const Choice &choice = walked.choice;
        apply(screen, choice);
        settle();
        Texts english = textsOf(screen);
        dropChosen(english, choice);

        QStringList &faults = walked.faults;
        for (const QString &line : cutTitles(screen, QStringLiteral("en")))
            faults << QStringLiteral("en: ") + line;
        QPointer<QWidget> guard(screen);
        const auto checkState = [&](const QString &lang) {
            if (!guard) {
                faults << lang + QStringLiteral(": the screen was closed by the switch");
                return;
            }
            if (auto *edit = qobject_cast<QLineEdit *>(findAt(screen, choice.edit)); !choice.edit.isEmpty()
                && (!edit || edit->text() != QLatin1String(Typed)))
                faults << lang + QStringLiteral(": the text typed into %1 was lost").arg(choice.edit);
            if (auto *bar = qobject_cast<QTabBar *>(findAt(screen, choice.tabBar)); !choice.tabBar.isEmpty()
                && (!bar || bar->currentIndex() != choice.tab))
                faults << lang + QStringLiteral(": the tab chosen in %1 was lost").arg(choice.tabBar);
        };
        for (const char *other : OtherLanguages) {
            const QString lang = QString::fromLatin1(other);
            switchTo(lang);
            checkState(lang);
            if (!guard)
                return walked;
            Texts kept = textsOf(screen);
            dropChosen(kept, choice);
            for (const QString &line : cutTitles(screen, lang))
                faults << lang + QStringLiteral(": ") + line;
            for (const QString &line : leftOver(kept, english, lang))
                faults << lang + QStringLiteral(": ") + line;
            if (lang == QLatin1String("zh"))
                walked.inChinese = kept;
            else
                for (const QString &line : englishLeft(kept, walked.inChinese, lang))
                    faults << lang + QStringLiteral(": ") + line;
        }
        switchTo(QStringLiteral("en"));
        checkState(QStringLiteral("back in en"));
        if (!guard)
            return walked;
        Texts back = textsOf(screen);
        dropChosen(back, choice);
        for (const QString &line : differences(back, english))
            faults << QStringLiteral("back in en: ") + line;
        for (const QString &line : leftOver(back, english, QStringLiteral("en")))
            faults << QStringLiteral("back in en: ") + line;
        return walked;
    }

    // Walks the screens of the route patterns given, each opened at its location with the parking
    // location of its branch taken in between. Then, in Chinese, each screen is built afresh with the
    // same tab and text and compared with what the kept screen showed after its switch: a text that
    // missed a switch shows there, and one that followed the first switch but not the later ones is
    // caught by the catalogue checks of the walk (the Chinese text left in another language, an
    // English text where that language has its own, the English screen changed after the round).
    void walk(const QList<QPair<QString, QString>> &screens, const std::function<QString(const QString &)> &parkingFor)
    {
        QList<Walked> walked;
        for (const auto &[pattern, screenName] : screens) {
            const QString location = fill(pattern);
            SCOPED_TRACE((screenName + QLatin1Char(' ') + location).toStdString());
            walked << walkOne(screenName, location, parkingFor(location));
        }
        switchTo(QStringLiteral("zh"));
        for (Walked &one : walked) {
            if (one.inChinese.empty())
                continue;
            open(one.location, one.parking);
            if (rebuild) {
                rebuild();
                settle();
            }
            QWidget *fresh = screenShown();
            if (!fresh)
                continue;
            apply(fresh, one.choice);
            settle();
            Texts built = textsOf(fresh);
            dropChosen(built, one.choice);
            for (const QString &line : differences(one.inChinese, built))
                one.faults << QStringLiteral("zh: ") + line;
        }
        switchTo(QStringLiteral("en"));
        for (Walked &one : walked) {
            if (one.faults.isEmpty())
                continue;
            one.faults.removeDuplicates();
            const QString name = one.screen + QStringLiteral(" (") + one.location + QLatin1Char(')');
            const std::string report = name.toStdString() + ":\n  " + one.faults.join(QStringLiteral("\n  ")).toStdString();
            ADD_FAILURE() << report;
        }
    }

    QJsonObject english;
    QJsonObject chinese;
    QHash<QString, QString> chineseKeys; // Chinese text -> its key
    QSet<QString> fixedRuns;             // the runs of Chinese characters in the fixed texts
    QSet<QString> demoRuns;              // the runs of Chinese characters in the stand-in's data
    QMultiHash<QString, QString> englishKeys; // English text -> its keys
    std::map<QString, QJsonObject> catalogues; // language -> its catalogue
    std::map<QString, QSet<QString>> catalogueTexts;           // language -> its texts
    std::map<QString, QRegularExpression> cataloguePatterns; // language -> its texts made of parts
};

// The hall's screens, one branch at a time, the larger branches in slices that run side by side:
// the branch's first location parks a screen that leaves, another screen of the branch parks its
// first.
struct Slice
{
    int branch;
    int index;
    int of;
};

void PrintTo(const Slice &slice, std::ostream *out)
{
    *out << "branch " << slice.branch << ", slice " << slice.index + 1 << " of " << slice.of;
}

std::vector<Slice> slices()
{
    // Branches of many screens (batch control, the browser devices; the phones, the AI tools and
    // the user centre) in slices of twenty or so screens.
    const int many[RouteBox::HallBranches] = {1, 4, 1, 4, 2, 1, 1, 1, 1, 2, 2};
    std::vector<Slice> out;
    for (int branch = 0; branch < RouteBox::HallBranches; ++branch)
        for (int index = 0; index < many[branch]; ++index)
            out.push_back({branch, index, many[branch]});
    return out;
}

class HallLanguages : public ScreenLanguages, public ::testing::WithParamInterface<Slice>
{
};

TEST_P(HallLanguages, Screens)
{
    openHall();
    const Slice slice = GetParam();
    QList<QPair<QString, QString>> screens;
    QString other;
    const QString first = RouteBox::branchLocation(slice.branch);
    int index = 0;
    for (const auto &[pattern, node] : router->tree().screens()) {
        if (node->screen.isEmpty())
            continue;
        const RouteMatch match = router->tree().match(fill(pattern));
        if (match.branch != slice.branch || match.top != router->tree().match(first).top)
            continue;
        if (other.isEmpty() && fill(pattern) != first)
            other = fill(pattern);
        if (index++ % slice.of == slice.index)
            screens.append({pattern, node->screen});
    }
    ASSERT_FALSE(screens.isEmpty());
    walk(screens, [&](const QString &location) { return location == first ? other : first; });
}

INSTANTIATE_TEST_SUITE_P(All, HallLanguages, ::testing::ValuesIn(slices()),
                         [](const ::testing::TestParamInfo<Slice> &info) {
                             const Slice &s = info.param;
                             return "Branch" + std::to_string(s.branch)
                                    + (s.of > 1 ? "_" + std::to_string(s.index + 1) + "of" + std::to_string(s.of) : "");
                         });

// The walk's own checks, on texts made up for them: a Chinese text left from before a switch, a
// Chinese text in every language that is neither fixed nor data, and an English text where the
// language has its own are flagged; the fixed texts, the one-language keys, the demo's data, the
// keys a catalogue lacks and a word the language shares with English are not.
TEST_F(ScreenLanguages, ChecksFlagTextsOfAnotherLanguage)
{
    // The Chinese text of a key: the English one where the Chinese catalogue lacks it.
    const auto zh = [&](const char *key) {
        return chinese.value(QLatin1String(key)).toString(english.value(QLatin1String(key)).toString());
    };
    const QString at = QStringLiteral("QLabel#0 text");
    struct Case
    {
        const char *lang;
        QString shown;
        QString atFirst;
        bool flagged;
    };
    const Case chineseCases[] = {
        {"vi", zh("cancel"), QStringLiteral("Cancel"), true},     // left from the switch
        {"ms", zh("cancel"), QStringLiteral("Cancel"), true},     // English stands in Malay, not Chinese
        {"ko", QStringLiteral("未知文字"), QStringLiteral("未知文字"), true}, // fixed, but not listed
        {"ms", QStringLiteral("工具"), QStringLiteral("工具"), false},         // a marketplace category
        {"vi", QStringLiteral("手机"), QStringLiteral("手机"), false},         // one, though a key's text too
        {"vi", QStringLiteral("你好"), QStringLiteral("你好"), false},         // the demo's data
        {"ko", zh("block"), zh("block"), false},                               // a one-language key
        {"en", zh("betchCutVideo"), zh("betchCutVideo"), false},               // English's own text
    };
    for (const Case &c : chineseCases) {
        SCOPED_TRACE((QLatin1String(c.lang) + QLatin1Char(' ') + c.shown).toStdString());
        ASSERT_FALSE(c.shown.isEmpty());
        EXPECT_EQ(leftOver({{at, c.shown}}, {{at, c.atFirst}}, QString::fromLatin1(c.lang)).size(), c.flagged ? 1 : 0);
    }
    const Case englishCases[] = {
        {"vi", QStringLiteral("Cancel"), zh("cancel"), true},
        {"ms", QStringLiteral("Cancel"), zh("cancel"), false}, // Malay has no text of its own for it
        {"vi", QStringLiteral("Fail"), zh("fail"), true},
        {"ms", QStringLiteral("Fail"), zh("file"), false},     // Malay's own word for a file
        {"ko", QStringLiteral("Cancel"), QStringLiteral("Cancel"), false}, // the same in Chinese: data
    };
    for (const Case &c : englishCases) {
        SCOPED_TRACE((QLatin1String(c.lang) + QLatin1Char(' ') + c.shown).toStdString());
        EXPECT_EQ(englishLeft({{at, c.shown}}, {{at, c.atFirst}}, QString::fromLatin1(c.lang)).size(), c.flagged ? 1 : 0);
    }
}

// The workspace shows the inbox of the platform chosen in its menu, so each direct-message inbox
// and the website inbox are walked in turn at the workspace's location.
TEST_F(ScreenLanguages, WorkspaceInboxes)
{
    openHall();
    frameClass = "WorkspaceFrame"; // the inbox's device and contact columns beside its chat pane
    // The demo's first site chosen, so that its visitors' column shows beside the sites.
    Settings::Key<qint64>(QStringLiteral("browser_website_sel"), 0).set(21);
    for (const char *platform : {"facebook", "instagram", "tiktok", "twitter", "vk", "website"}) {
        SCOPED_TRACE(platform);
        Settings::imPlatform.set(QString::fromLatin1(platform));
        // The frame and the workspace keep their inbox while the platform stays: another
        // platform in between builds it afresh.
        rebuild = [this, platform] {
            Settings::imPlatform.set(QStringLiteral("whatsapp"));
            settle();
            Settings::imPlatform.set(QString::fromLatin1(platform));
        };
        walk({{QStringLiteral("/workspace"), QStringLiteral("WorkspaceInbox ") + QLatin1String(platform)}},
             [](const QString &) { return QStringLiteral("/betch/facebook"); });
    }
    Settings::imPlatform.set(QStringLiteral("whatsapp"));
}

// The phone of the demo whose page shows every action of its title bar (its camera too).
TEST_F(ScreenLanguages, PhoneWithEveryAction)
{
    openHall();
    walk({{QStringLiteral("/android/403"), QStringLiteral("AndroidInfoPage")}},
         [](const QString &) { return QStringLiteral("/android_info"); });
}

// The sign-in window's screens, before anyone signs in.
TEST_F(ScreenLanguages, SignInScreens)
{
    QList<QPair<QString, QString>> screens;
    for (const auto &[pattern, node] : router->tree().screens())
        if (pattern.startsWith(QLatin1String("/wbox/")) && pattern != QLatin1String("/wbox/manager"))
            screens.append({pattern, node->screen});
    walk(screens, [](const QString &location) {
        return location == QLatin1String("/wbox/login") ? QStringLiteral("/wbox/reg") : QStringLiteral("/wbox/login");
    });
}

} // namespace
