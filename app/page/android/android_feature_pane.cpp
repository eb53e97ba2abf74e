// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_feature_pane.h"

#include "android_views.h"
#include "api/android_sync.h"
#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/painted_marks.h"
#include "kit/theme/theme.h"
#include "kit/widgets/box_layouts.h"
#include "page/routes/navigation.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

static void initAndroidPlatformIcons()
{
    Q_INIT_RESOURCE(android_platform_icons);
}

namespace {

// Font Awesome's brand glyphs; the platforms it lacks have small pictures of our own.
char32_t platformGlyph(const QString &value)
{
    static const QHash<QString, char32_t> glyphs{
        {QStringLiteral("instagram"), Icons::Brand::Instagram}, {QStringLiteral("facebook"), Icons::Brand::Facebook},
        {QStringLiteral("linkedin"), Icons::Brand::LinkedIn},   {QStringLiteral("youtube"), Icons::Brand::YouTubePlay},
        {QStringLiteral("reddit"), Icons::Brand::Reddit},       {QStringLiteral("vk"), Icons::Brand::Vk},
        {QStringLiteral("google"), Icons::Brand::Google},
    };
    return glyphs.value(value, 0);
}

const QHash<QString, QString> &pictures()
{
    static const QHash<QString, QString> table{
        {QStringLiteral("tiktok"), QStringLiteral(":/android/img/tiktok.svg")},
        {QStringLiteral("threads"), QStringLiteral(":/android/img/threads.svg")},
        {QStringLiteral("twitter"), QStringLiteral(":/head/img/x.svg")},
    };
    return table;
}

// Any value outside the platforms shows the Shopee cards.
bool isShopee(const QString &value)
{
    return platformGlyph(value) == 0 && !pictures().contains(value);
}

QString platformPicture(const QString &value)
{
    return pictures().value(value, QStringLiteral(":/android/img/shopee.svg"));
}

QColor platformColour(const QString &value)
{
    static const QHash<QString, QColor> colours{
        {QStringLiteral("instagram"), Theme::BrandInstagram}, {QStringLiteral("facebook"), Theme::BrandFacebook},
        {QStringLiteral("linkedin"), Theme::BrandLinkedIn},   {QStringLiteral("youtube"), Theme::BrandYouTube},
        {QStringLiteral("reddit"), Theme::BrandReddit},       {QStringLiteral("vk"), Theme::BrandVK},
        {QStringLiteral("google"), Theme::BrandGoogle},
    };
    return colours.value(value, Theme::Ink);
}

// The platform's logo on its disc: white for YouTube, black for Shopee, light for the others.
QPixmap platformLogo(const QString &value, int size, char32_t glyph = 0)
{
    static const bool loaded = (initAndroidPlatformIcons(), true);
    Q_UNUSED(loaded);
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap disc = PaintedMarks::clear(QSize(size, size), ratio);
    QPainter painter(&disc);
    const bool shopee = glyph == 0 && isShopee(value);
    const bool youtube = value == QLatin1String("youtube");
    const QColor ground = youtube ? Theme::Surface : shopee ? Theme::DarkFill : Theme::LogoDisc;
    PaintedMarks::disc(&painter, QRectF(0, 0, size, size), ground);
    const int inner = shopee ? size * 3 / 4 : size * 2 / 3;
    const QRect box((size - inner) / 2, (size - inner) / 2, inner, inner);
    const char32_t drawn = glyph ? glyph : platformGlyph(value);
    const QIcon icon = drawn ? Icons::faIcon(drawn, inner, glyph ? Theme::Ink : platformColour(value))
                             : QIcon(platformPicture(value));
    icon.paint(&painter, box);
    return disc;
}

QWidget *cardRow(const AndroidFeatureCard &card, const QString &platform, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = BoxLayout::row(row, {8, 6, 8, 6});
    auto *logo = new QLabel(row);
    // The Shopee cards show what they work on: the store, or the chat with it.
    char32_t glyph = 0;
    if (isShopee(platform))
        glyph = card.chip == AndroidFeatureCard::Fetch ? Icons::Fa::BagShopping : Icons::Fa::Comment;
    logo->setPixmap(platformLogo(platform, 35, glyph));
    layout->addWidget(logo);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *title = new QLabel(row);
    title->setObjectName(QStringLiteral("AndroidCardTitle"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    // The card's texts are catalogue keys: bound, so they follow the language.
    const QString titleKey = QString::fromLatin1(card.title);
    Tr::bind(title, "card", [title, titleKey] {
        const QString heading = S::text(titleKey);
        // Cut in the font it is drawn in: the style sheet's size, bold.
        title->ensurePolished();
        title->setText(title->fontMetrics().elidedText(heading, Qt::ElideRight, 290));
        title->setToolTip(heading);
    });
    auto *desc = new QLabel(row);
    desc->setObjectName(QStringLiteral("Muted"));
    const QString descKey = QString::fromLatin1(card.desc);
    Tr::bind(desc, "card", [desc, descKey] {
        const QString full = S::text(descKey);
        desc->ensurePolished(); // cut in the style sheet's font, the same at the first build as after a switch
        desc->setText(desc->fontMetrics().elidedText(full, Qt::ElideRight, 290));
        desc->setToolTip(full);
    });
    texts->addWidget(title);
    texts->addWidget(desc);
    layout->addLayout(texts, 1);
    // The kind of function: white on black for the batch screens and robot pages, indigo or
    // green text on a light chip for the lead lists.
    QString (*chip)() = &S::robots;
    QColor colour = Theme::DarkFill;
    QColor ink = Theme::OnDark;
    switch (card.chip) {
    case AndroidFeatureCard::Robots:
        break;
    case AndroidFeatureCard::Fetch:
        chip = &S::fetch;
        colour = Theme::PrimaryPale;
        ink = Theme::Primary;
        break;
    case AndroidFeatureCard::Filter:
        chip = &S::filter;
        colour = Theme::GreenDisc;
        ink = Theme::Online;
        break;
    }
    auto *mark = new AndroidViews::Chip(QString(), colour, row);
    mark->setInk(ink);
    mark->setObjectName(QStringLiteral("AndroidCardChip"));
    Tr::text(mark, chip);
    layout->addWidget(mark);
    return row;
}

} // namespace

AndroidFeaturePane::AndroidFeaturePane(qint64 phoneId, std::function<void(const AndroidFeatureCard &)> openBatch,
                                       QWidget *parent)
    : QWidget(parent)
    , m_phone(phoneId)
    , m_openBatch(std::move(openBatch))
    , m_platforms(new QButtonGroup(this))
    , m_cards(new QListWidget(this))
{
    setObjectName(QStringLiteral("AndroidFeaturePane"));
    auto *column = BoxLayout::column(this, {8, 8, 8, 8});
    auto *switchRow = new QHBoxLayout;
    switchRow->setSpacing(2);
    int index = 0;
    for (const AndroidFeatureCards::Platform &p : AndroidFeatureCards::platforms()) {
        auto *button = new QToolButton(this);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setIcon(QIcon(platformLogo(QLatin1String(p.value), 28)));
        button->setIconSize(QSize(28, 28));
        button->setToolTip(QLatin1String(p.value));
        button->setProperty("platform", QLatin1String(p.value));
        m_platforms->addButton(button, index++);
        switchRow->addWidget(button);
    }
    switchRow->addStretch();
    column->addLayout(switchRow);
    m_cards->setObjectName(QStringLiteral("AndroidFeatureCards"));
    m_cards->setFrameShape(QFrame::NoFrame);
    m_cards->setSelectionMode(QAbstractItemView::NoSelection);
    column->addWidget(m_cards, 1);
    connect(m_platforms, &QButtonGroup::idClicked, this,
            [this](int id) { AndroidKeys::funSel.set(m_platforms->button(id)->property("platform").toString()); });
    connect(m_cards, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        const QList<AndroidFeatureCard> cards = AndroidFeatureCards::cards(AndroidKeys::funSel.get());
        const int row = m_cards->row(item);
        if (row >= 0 && row < cards.size())
            run(cards.at(row));
    });
    AndroidKeys::funSel.listen(this, [this] { rebuild(); });
    rebuild();
}

void AndroidFeaturePane::rebuild()
{
    const QString platform = AndroidKeys::funSel.get();
    for (QAbstractButton *b : m_platforms->buttons())
        b->setChecked(b->property("platform").toString() == platform);
    m_cards->clear();
    for (const AndroidFeatureCard &card : AndroidFeatureCards::cards(platform)) {
        auto *item = new QListWidgetItem(m_cards);
        QWidget *row = cardRow(card, platform, m_cards);
        item->setSizeHint(QSize(460, 60));
        m_cards->setItemWidget(item, row);
    }
}

void AndroidFeaturePane::run(const AndroidFeatureCard &card)
{
    if (card.kind == AndroidFeatureCard::Batch) {
        if (m_openBatch)
            m_openBatch(card);
        return;
    }
    Navigation::go(card.location(m_phone));
}
