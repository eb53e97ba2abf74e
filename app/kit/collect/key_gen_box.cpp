// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "key_gen_box.h"

#include "generated/l10n.h"
#include "kit/pick/picker_fields.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "model/country_model.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace KeyGen {

const QList<QString> &sitePresets()
{
    static const QList<QString> sites = {
        QStringLiteral("facebook.com"),  QStringLiteral("tiktok.com"),    QStringLiteral("reddit.com"),
        QStringLiteral("x.com"),         QStringLiteral("youtube.com"),   QStringLiteral("instagram.com"),
        QStringLiteral("pinterest.com"), QStringLiteral("snapchat.com"),  QStringLiteral("linkedin.com"),
        QStringLiteral("threads.com"),   QStringLiteral("vk.com"),
    };
    return sites;
}

QString countKey(const QString &site, const QString &include, const QString &exclude, std::optional<qint64> dialCode)
{
    const QString code = dialCode ? QString::number(*dialCode) : QString();
    QString query;
    if (!site.isEmpty())
        query += QStringLiteral("site:") + site + QLatin1Char(' ');
    QString in = include;
    QStringList pieces = include.split(QLatin1Char(' '));
    if (pieces.contains(ShortLinkHost)) {
        // The dial code goes into the short links themselves.
        if (!code.isEmpty()) {
            for (QString &piece : pieces)
                if (piece == ShortLinkHost)
                    piece = ShortLinkHost + QLatin1Char('/') + code;
            in = pieces.join(QLatin1Char(' '));
        }
    } else if (!code.isEmpty()) {
        in = QStringLiteral("\"+") + code + QStringLiteral("\" ") + include;
    }
    if (!in.isEmpty())
        query += QStringLiteral("intext:") + in + QLatin1Char(' ');
    if (!exclude.isEmpty())
        for (const QString &piece : exclude.split(QLatin1Char(' ')))
            query += QLatin1Char('-') + piece + QLatin1Char(' ');
    return query.trimmed();
}

std::optional<QString> withHost(const QString &include, const QString &host)
{
    if (include.trimmed() == host || include.split(QLatin1Char(' ')).contains(host))
        return std::nullopt;
    return include + QLatin1Char(' ') + host;
}

PickerField *countryField(QWidget *holder, std::function<void(std::optional<qint64>)> chosen)
{
    PickerField *field = PickerFields::country(
        std::nullopt, S::selectCountry(), S::limitCountry(),
        [chosen = std::move(chosen)](const std::optional<CountryModel> &country) {
            chosen(country ? std::optional<qint64>(country->code) : std::nullopt);
        },
        holder);
    Tr::bind(field, "texts", [field] { field->setTexts(S::limitCountry(), S::selectCountry()); });
    field->setRepeatHint(false); // "Choose a country" is the field's own text for no country
    return field;
}

QLineEdit *clearableLine(QWidget *holder, QBoxLayout *column, QString (*label)(), bool centred,
                         std::function<void()> changed)
{
    auto *line = new QHBoxLayout;
    auto *name = new QLabel(holder);
    Tr::text(name, label);
    name->setMinimumWidth(120);
    line->addWidget(name);
    auto *field = new QLineEdit(holder);
    field->setClearButtonEnabled(false);
    if (centred)
        field->setAlignment(Qt::AlignCenter);
    QObject::connect(field, &QLineEdit::textEdited, field, [changed] { changed(); });
    line->addWidget(field, 1);
    auto *clear = new QToolButton(holder);
    clear->setObjectName(QStringLiteral("keyGenClear"));
    clear->setText(QStringLiteral("✕"));
    clear->setAutoRaise(true);
    QObject::connect(clear, &QToolButton::clicked, field, [field, changed] {
        field->clear();
        changed();
    });
    line->addWidget(clear);
    column->addLayout(line);
    return field;
}

HostButtons hostButtons(QWidget *holder, QBoxLayout *column, std::function<void(const QString &host)> chosen)
{
    auto *hosts = new QHBoxLayout;
    hosts->addStretch(1);
    const auto button = [holder, hosts, &chosen](const QString &text, const QString &host) {
        auto *made = new QToolButton(holder);
        made->setText(text);
        made->setToolTip(host);
        made->setAutoRaise(true);
        Theme::setLook(made, Theme::Look::BlueToolButton);
        QObject::connect(made, &QToolButton::clicked, made, [chosen, host] { chosen(host); });
        hosts->addWidget(made);
        return made;
    };
    HostButtons made;
    made.groupLink = button(QStringLiteral("Wa Group Link"), GroupLinkHost);
    made.shortLink = button(QStringLiteral("Wa Link"), ShortLinkHost);
    column->addLayout(hosts);
    return made;
}

KeywordCard keywordCard(QWidget *holder, QBoxLayout *column, std::function<void()> copy)
{
    auto *card = new QFrame(holder);
    card->setObjectName(QStringLiteral("keyGenCard"));
    card->setFrameShape(QFrame::StyledPanel);
    card->setMinimumHeight(60);
    auto *cardLine = new QVBoxLayout(card);
    KeywordCard made;
    made.shown = new QLabel(card);
    made.shown->setObjectName(QStringLiteral("keyGenQuery"));
    made.shown->setWordWrap(true);
    made.shown->setTextFormat(Qt::PlainText);
    made.shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cardLine->addWidget(made.shown);
    column->addWidget(card);
    made.copy = new QToolButton(holder);
    made.copy->setObjectName(QStringLiteral("keyGenCopy"));
    made.copy->setIcon(Icons::faIcon(Icons::Fa::Copy, 18, Theme::Primary));
    made.copy->setIconSize(QSize(22, 22));
    Tr::toolTip(made.copy, &S::copy);
    QObject::connect(made.copy, &QToolButton::clicked, made.copy, [copy = std::move(copy)] { copy(); });
    column->addWidget(made.copy, 0, Qt::AlignHCenter);
    return made;
}

void copyKeyword(QWidget *builder, const QString &keyword)
{
    Tools::showOkToast(S::copySuccess(), {.context = builder});
    if (keyword.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(keyword);
    QPointer<QWidget> self(builder);
    QTimer::singleShot(0, builder, [self] {
        if (self && self->isVisible())
            Tools::showOkToast(S::success(), {.context = self.data()});
    });
}

} // namespace KeyGen

namespace {

struct KeyGenLogo
{
    const char *mark;
    QColor colour;
};

// The platforms' marks, in the order of the presets.
const KeyGenLogo KeyGenLogos[] = {
    {"f", Theme::BrandFacebook},  {"♪", Theme::BrandTikTok},   {"r", Theme::BrandReddit},
    {"X", Theme::BrandX},         {"▶", Theme::BrandYouTube},  {"◎", Theme::BrandInstagram},
    {"P", Theme::BrandPinterest}, {"👻", Theme::BrandSnapchat}, {"in", Theme::BrandLinkedIn},
    {"@", Theme::BrandThreads},   {"vk", Theme::BrandVK}};

} // namespace

KeyGenBox::KeyGenBox(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("KeyGenBox"));
    auto *outer = new QHBoxLayout(this);
    auto *holder = new QWidget(this);
    holder->setFixedWidth(460);
    auto *column = new QVBoxLayout(holder);
    outer->addWidget(holder);
    outer->addStretch(1);

    QPointer<KeyGenBox> self(this);
    m_country = KeyGen::countryField(holder, [self](std::optional<qint64> code) {
        if (self)
            self->setDialCode(code);
    });
    column->addWidget(m_country);

    const auto row = [this, holder, column](QString (*label)(), QLineEdit *&field, bool centred) {
        field = KeyGen::clearableLine(holder, column, label, centred, [this] { compose(); });
    };
    row(&S::limitWebsite, m_site, true);

    auto *logos = new QScrollArea(holder);
    logos->setFrameShape(QFrame::NoFrame);
    logos->setFixedHeight(48);
    logos->setWidgetResizable(true);
    logos->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *logoRow = new QWidget;
    auto *logoLine = BoxLayout::row(logoRow, {0, 2, 0, 2});
    logoLine->addStretch(1);
    for (qsizetype i = 0; i < KeyGen::sitePresets().size(); ++i) {
        const QString site = KeyGen::sitePresets().at(i);
        auto *logo = new QToolButton(logoRow);
        logo->setObjectName(QStringLiteral("keyGenSite"));
        logo->setText(QString::fromUtf8(KeyGenLogos[i].mark));
        logo->setToolTip(site);
        logo->setFixedSize(32, 32);
        logo->setCursor(Qt::PointingHandCursor);
        const QColor &colour = KeyGenLogos[i].colour;
        // The yellow logo takes a dark letter; the others a white one.
        Theme::setLook(logo, colour == Theme::BrandSnapchat ? Theme::Look::LogoButtonDark : Theme::Look::LogoButton,
                       colour);
        connect(logo, &QToolButton::clicked, this, [this, site] {
            m_site->setText(site);
            compose();
        });
        logoLine->addWidget(logo);
        m_sites << logo;
    }
    logos->setWidget(logoRow);
    column->addWidget(logos);

    row(&S::includeTxt, m_include, false);
    const KeyGen::HostButtons hosts =
        KeyGen::hostButtons(holder, column, [this](const QString &host) { addHost(host); });
    m_groupLink = hosts.groupLink;
    m_shortLink = hosts.shortLink;
    row(&S::exincludeTxt, m_exclude, false);

    const KeyGen::KeywordCard card = KeyGen::keywordCard(holder, column, [this] { copy(); });
    m_queryLabel = card.shown;
    m_copy = card.copy;
    column->addStretch(1);
}

void KeyGenBox::setDialCode(std::optional<qint64> code)
{
    m_dialCode = code;
    compose();
}

void KeyGenBox::compose()
{
    m_query = KeyGen::countKey(m_site->text(), m_include->text(), m_exclude->text(), m_dialCode);
    m_queryLabel->setText(m_query);
}

void KeyGenBox::addHost(const QString &host)
{
    const std::optional<QString> include = KeyGen::withHost(m_include->text(), host);
    if (!include)
        return;
    m_include->setText(*include);
    compose();
}

void KeyGenBox::copy()
{
    KeyGen::copyKeyword(this, m_query);
}
