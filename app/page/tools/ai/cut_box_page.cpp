// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "cut_box_page.h"

#include "ai_widgets.h"
#include "api/api_keys.h"
#include "generated/language_notifier.h"
#include "kit/chat/prompt_dialog.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/widgets/box_layouts.h"
#include "page/routes/navigation.h"
#include "util/store/settings.h"

#include <generated/l10n.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using AiWidgets::clearLayout;
using AiWidgets::fieldLabel;
using AiWidgets::primaryButton;

namespace {


struct HomeEntry
{
    QString (*title)();
    int tag; // 0 none, 1 overseas, 2 domestic
    QString key;
    QString location;
    bool push;
    AiGlyphs::Glyph glyph;
};

QString literal(const char *text)
{
    return QString::fromUtf8(text);
}

const QList<HomeEntry> &chatEntries()
{
    static const QList<HomeEntry> list = {
        {[] { return literal("ChatGPT"); }, 1, QStringLiteral("chatgpt"), QStringLiteral("/ai/ChatGPT"), false,
         Icons::Fa::Comment},
        {[] { return literal("DeepSeek"); }, 2, QStringLiteral("deepseek"), QStringLiteral("/ai/DeepSeek"), false,
         Icons::Fa::Comment},
        {[] { return literal("Grok"); }, 1, QStringLiteral("grok"), QStringLiteral("/ai/grok"), false,
         Icons::Fa::Comment},
        {[] { return literal("Gemini"); }, 1, QStringLiteral("gemini"), QStringLiteral("/ai/gemini"), false,
         Icons::Fa::Comment},
        {[] { return literal("Kimi"); }, 2, QStringLiteral("kimi"), QStringLiteral("/ai/Kimi"), false,
         Icons::Fa::Comment},
        {[] { return literal("Doubao"); }, 2, QStringLiteral("doubao"), QStringLiteral("/ai/doubao"), false,
         Icons::Fa::Comment},
        {[] { return literal("WPS 灵犀"); }, 2, QStringLiteral("wps"), QStringLiteral("/ai/wps"), false,
         Icons::Fa::Comment},
        {[] { return literal("Huawei"); }, 2, QStringLiteral("yuanbao"), QStringLiteral("/ai/yuanbao"), false,
         Icons::Fa::Comment},
        {[] { return S::aiAssient(); }, 0, QStringLiteral("ai_chat"), QStringLiteral("/ai/ai_chat"), true,
         AiGlyphs::Robot},
    };
    return list;
}

const QList<HomeEntry> &toolEntries()
{
    static const QList<HomeEntry> list = {
        {[] { return S::globalDomain(); }, 0, QString(), QStringLiteral("/global_search"), true, Icons::Fa::Search},
        {[] { return S::betchCutVideo(); }, 0, QStringLiteral("cutMut"), QStringLiteral("/ai/cutMut"), false,
         Icons::Fa::Video},
        {[] { return S::imgVideo(); }, 0, QStringLiteral("img_video"), QStringLiteral("/ai/img_video"), false,
         Icons::Fa::Image},
        {[] { return S::cookieChange(); }, 0, QStringLiteral("cookie_change"), QStringLiteral("/ai/cookie_change"),
         false, Icons::Fa::Key},
        {[] { return S::cutExportAudio(); }, 0, QStringLiteral("audio_export"), QStringLiteral("/ai/audio_export"),
         false, Icons::Fa::Music},
        // The image and text shells, each opening on its first tool.
        {[] { return S::aiImg(); }, 0, QStringLiteral("ai_img"), QStringLiteral("/ai/ai_img/font2img"), false,
         Icons::Fa::Paintbrush},
        {[] { return S::aitxt(); }, 0, QStringLiteral("ai_text"), QStringLiteral("/ai/ai_text/textchange"), false,
         Icons::Fa::PenToSquare},
        // The listing box and its publishing screens.
        {[] { return S::quentaData(); }, 0, QStringLiteral("quenta_data"), QStringLiteral("/ai/quenta_data"), false,
         Icons::Fa::Building},
    };
    return list;
}

QString withoutScheme(QString address)
{
    address.remove(QStringLiteral("https://"));
    address.remove(QStringLiteral("http://"));
    return address;
}

} // namespace

QStringList CutBoxPage::entryLocations()
{
    QStringList out;
    for (const HomeEntry &entry : chatEntries() + toolEntries())
        out << entry.location;
    return out;
}

CutBoxPage::CutBoxPage(QWidget *content, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CutBoxPage"));
    QVBoxLayout *column = nullptr;
    QWidget *panel = AiWidgets::sidePanel(this, 280, Theme::Look::AiSidePanel, QStringLiteral("aiSidePanel"), &column);
    m_switch = new AiWidgets::Segments({S::chatai(), S::aiCreate(), S::toolBox()}, 0, panel);
    m_switch->setObjectName(QStringLiteral("sectionSwitch"));
    auto *switchBox = new QWidget(panel);
    auto *switchRow = BoxLayout::row(switchBox, {12, 12, 12, 8});
    switchRow->addWidget(m_switch);
    column->addWidget(switchBox);
    connect(m_switch, &AiWidgets::Segments::chosenChanged, this, [this](int index) { setSection(Section(index)); });

    auto *scroll = new QScrollArea(panel);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *list = new QWidget(scroll);
    list->setObjectName(QStringLiteral("aiHomeList"));
    auto *outer = BoxLayout::column(list, {8, 4, 8, 8});
    m_list = new QVBoxLayout;
    m_list->setSpacing(2);
    outer->addLayout(m_list);
    outer->addStretch();
    scroll->setWidget(list);
    column->addWidget(scroll, 1);

    m_serverBar = new QWidget(panel);
    m_serverBar->setObjectName(QStringLiteral("serverBar"));
    m_serverBar->setAttribute(Qt::WA_StyledBackground);
    Theme::setLook(m_serverBar, Theme::Look::ServerBar);
    auto *serverRow = BoxLayout::row(m_serverBar, {14, 8, 10, 8});
    auto *serverIcon = new QLabel(m_serverBar);
    serverIcon->setPixmap(Icons::faIcon(Icons::Fa::Server, 14, Theme::Primary).pixmap(14, 14));
    m_serverLabel = new QLabel(QStringLiteral("AI Server"), m_serverBar);
    m_server = new QToolButton(m_serverBar);
    m_server->setObjectName(QStringLiteral("serverAddress"));
    m_server->setAutoRaise(true);
    m_server->setCursor(Qt::PointingHandCursor);
    Theme::setLook(m_server, Theme::Look::PrimaryText);
    serverRow->addWidget(serverIcon);
    serverRow->addWidget(m_serverLabel);
    serverRow->addStretch();
    serverRow->addWidget(m_server);
    column->addWidget(m_serverBar);
    connect(m_server, &QToolButton::clicked, this, [this] { editServer(); });

    AiWidgets::besideRule(this, panel, content);

    askAddress = [](QWidget *context, QString initial) -> QCoro::Task<std::optional<QString>> {
        co_return co_await PromptDialog::ask(
            context, Prompts::rpaTextInput(QStringLiteral("AI Server"), Icons::Fa::Server, false, initial));
    };

    Settings::exportAudio.listen(this, [this] { redraw(); });
    Settings::comfyuiSel.listen(this, [this] { redraw(); });
    Settings::box().listen({QStringLiteral("comfyui")}, this, [this] { redraw(); });
    Settings::comfyuiApi.listen(this, [this] { redrawServer(); });
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, [this] {
        m_switch->setLabels({S::chatai(), S::aiCreate(), S::toolBox()});
        redraw();
    });
    redraw();
    redrawServer();
}

void CutBoxPage::setSection(Section section)
{
    m_section = section;
    if (m_switch->chosen() != int(section))
        m_switch->choose(int(section));
    redraw();
}

void CutBoxPage::redraw()
{
    clearLayout(m_list);
    m_cards.clear();
    m_serverBar->setVisible(m_section == Section::Comfyui);
    if (m_section == Section::Comfyui) {
        const qint64 chosen = Settings::comfyuiSel.get();
        for (const ComfyuiItemModel &item : ApiKeys::comfyui()) {
            auto *card = new AiWidgets::EntryCard(0, this);
            card->setObjectName(QStringLiteral("workflow_%1").arg(item.id));
            card->setTexts(item.name, item.desc);
            card->setTrailing(Icons::Fa::Tree);
            card->setCurrent(item.id == chosen);
            const QString location = QStringLiteral("/ai/comfyui/%1").arg(item.id);
            card->onTap = [location] { Navigation::go(location); };
            m_list->addWidget(card);
            m_cards.append(card);
        }
        return;
    }
    const QString current = Settings::exportAudio.get();
    for (const HomeEntry &entry : m_section == Section::Ai ? chatEntries() : toolEntries()) {
        auto *card = new AiWidgets::EntryCard(entry.glyph, this);
        card->setObjectName(QStringLiteral("entry_") + (entry.key.isEmpty() ? QStringLiteral("global_search") : entry.key));
        card->setTexts(entry.title());
        if (entry.tag == 1)
            card->setTag(S::overseas(), Theme::TagOverseas);
        else if (entry.tag == 2)
            card->setTag(S::domestic(), Theme::TagDomestic);
        card->setCurrent(!entry.key.isEmpty() && entry.key == current);
        const QString location = entry.location;
        const bool push = entry.push;
        card->onTap = [location, push] { push ? Navigation::push(location) : Navigation::go(location); };
        m_list->addWidget(card);
        m_cards.append(card);
    }
}

void CutBoxPage::redrawServer()
{
    m_server->setText(withoutScheme(Settings::comfyuiApi.get()));
}

std::optional<QString> CutBoxPage::serverAddress(const QString &typed)
{
    if (typed.isEmpty())
        return std::nullopt;
    if (!typed.startsWith(QLatin1String("http")))
        return QStringLiteral("http://") + typed;
    return typed;
}

QCoro::Task<> CutBoxPage::editServer()
{
    std::weak_ptr<int> alive = m_alive;
    const std::optional<QString> typed = co_await askAddress(this, Settings::comfyuiApi.get());
    if (alive.expired() || !typed)
        co_return;
    if (const std::optional<QString> address = serverAddress(*typed))
        Settings::comfyuiApi.set(*address);
}

AiToolShell::AiToolShell(Kind kind, QWidget *content, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
{
    setObjectName(kind == Kind::Image ? QStringLiteral("AiImgBoxPage") : QStringLiteral("AiTextBoxPage"));
    QVBoxLayout *column = nullptr;
    QWidget *panel = AiWidgets::sidePanel(this, 300, Theme::Look::AiSidePanel, QStringLiteral("aiSidePanel"), &column);
    auto *heading = new QWidget(panel);
    auto *headRow = BoxLayout::row(heading, {16, 14, 12, 6});
    m_heading = new QLabel(heading);
    AiWidgets::makeHeading(m_heading);
    headRow->addWidget(m_heading);
    column->addWidget(heading);
    m_list = new QVBoxLayout;
    m_list->setContentsMargins(8, 0, 8, 8);
    m_list->setSpacing(4);
    column->addLayout(m_list);
    column->addStretch();
    AiWidgets::besideRule(this, panel, content);
    Settings::aiTabSel.listen(this, [this] { redraw(); });
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, [this] { redraw(); });
    redraw();
}

void AiToolShell::redraw()
{
    struct Tab
    {
        QString title;
        QString description;
        QString key;
    };
    QList<Tab> tabs;
    if (m_kind == Kind::Image) {
        m_heading->setText(S::aiImg());
        tabs = {{S::font2img(), {}, QStringLiteral("font2img")},
                {S::img2img(), {}, QStringLiteral("img2img")},
                {S::imgChange(), {}, QStringLiteral("imgchange")}};
    } else {
        m_heading->setText(S::aiTemplate());
        tabs = {{S::textChange(), S::textChangeDesc(), QStringLiteral("textchange")},
                {S::prointro(), S::prointrodesc(), QStringLiteral("prointro")},
                {S::productSale(), S::productSaleDesc(), QStringLiteral("productSale")}};
    }
    clearLayout(m_list);
    m_cards.clear();
    const QString current = Settings::aiTabSel.get();
    const QString base = m_kind == Kind::Image ? QStringLiteral("/ai/ai_img/") : QStringLiteral("/ai/ai_text/");
    for (const Tab &tab : tabs) {
        auto *card = new AiWidgets::EntryCard(0, this);
        card->setObjectName(QStringLiteral("tab_") + tab.key);
        card->setTexts(tab.title, tab.description);
        card->setTrailing(Icons::Fa::ChevronRight);
        card->setCurrent(tab.key == current);
        const QString location = base + tab.key;
        card->onTap = [location] { Navigation::go(location); };
        m_list->addWidget(card);
        m_cards.append(card);
    }
}
