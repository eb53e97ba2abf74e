// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "quenta_data_box_page.h"

#include "kit/ask/ask.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/plain_tip.h"
#include "page/routes/navigation.h"
#include "page/tools/ai/ai_widgets.h"
#include "util/log/logger.h"
#include "util/store/quenta_boxes.h"
#include "util/store/settings.h"
#include "util/text/time_format.h"

#include <generated/l10n.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

using AiWidgets::clearLayout;

namespace QuentaDataModelExt {
QCoro::Task<> syncData()
{
    co_return;
}
} // namespace QuentaDataModelExt

namespace {

const QString Base = QStringLiteral("/ai/quenta_data");

QPushButton *action(const QString &text, AiGlyphs::Glyph glyph, QWidget *parent)
{
    auto *button = new QPushButton(AiGlyphs::icon(glyph, 12, Theme::Primary), QStringLiteral(" ") + text, parent);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QString thirtyLines(const QString &text)
{
    QStringList lines = text.trimmed().split(QLatin1Char('\n'));
    if (lines.size() <= 30)
        return lines.join(QLatin1Char('\n'));
    lines = lines.mid(0, 30);
    lines.last() += QStringLiteral("…");
    return lines.join(QLatin1Char('\n'));
}

QCoro::Task<QuentaDataBoxPage::EditAnswer> editDialog(QWidget *context, QString text)
{
    auto *dialog = new QDialog(context);
    dialog->setWindowTitle(QStringLiteral("Edit"));
    auto *column = new QVBoxLayout(dialog);
    column->addWidget(new QLabel(QStringLiteral("QuentaInfo"), dialog));
    const QPointer<QPlainTextEdit> field = new QPlainTextEdit(text, dialog);
    field->setMinimumSize(520, 300);
    column->addWidget(field);
    auto *buttons = new QDialogButtonBox(dialog);
    Tr::text(buttons->addButton(QString(), QDialogButtonBox::RejectRole), &S::cancel);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    column->addWidget(buttons);
    const bool ok = co_await Ask::dialog(context, dialog) == QDialog::Accepted;
    co_return QuentaDataBoxPage::EditAnswer{field ? field->toPlainText() : text, ok && field};
}

} // namespace

QuentaDataBoxPage::QuentaDataBoxPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("QuentaDataBoxPage"));
    editText = editDialog;
    auto *column = BoxLayout::column(this, {}, 0);
    QHBoxLayout *bar = nullptr;
    column->addWidget(AiWidgets::headingBar(QStringLiteral("Quenta"), this, &bar));
    struct Action
    {
        const char *text;
        AiGlyphs::Glyph glyph;
        std::function<void()> run;
    };
    const QList<Action> actions = {
        {"Ins Auto", AiGlyphs::Robot,
         [] { Navigation::go(Base + QStringLiteral("/auto_puiblish/DEZE_INSTAGRAM_POST")); }},
        {"X Auto", AiGlyphs::Robot, [] { Navigation::go(Base + QStringLiteral("/auto_puiblish/DEZE_TWITTER_POST")); }},
        {"Ins Hand", Icons::Fa::Newspaper, [this] { handPublish(QStringLiteral("DEZE_INSTAGRAM_POST")); }},
        {"X Hand", Icons::Fa::Newspaper, [this] { handPublish(QStringLiteral("DEZE_TWITTER_POST")); }},
        {"FB Hand", Icons::Fa::Newspaper, [this] { handPublish(QStringLiteral("DEZE_FACEBOOK_POST")); }},
        {"FB Auto", AiGlyphs::Robot, [] { Navigation::go(Base + QStringLiteral("/auto_puiblish/DEZE_FACEBOOK_POST")); }},
        {"FB Group Hand", Icons::Fa::Users, [this] { handPublishGroup(); }},
        {"FB Group Auto", AiGlyphs::Robot, [] { Navigation::go(Base + QStringLiteral("/auto_puiblish_group")); }},
    };
    for (const Action &a : actions) {
        QPushButton *button = action(QString::fromLatin1(a.text), a.glyph, this);
        button->setObjectName(QStringLiteral("quenta_") + QString::fromLatin1(a.text).remove(QLatin1Char(' ')));
        connect(button, &QPushButton::clicked, this, a.run);
        bar->addWidget(button);
    }
    m_sync = action(S::sync(), Icons::Fa::ArrowsRotate, this);
    m_sync->setObjectName(QStringLiteral("quentaSync"));
    bar->addWidget(m_sync);
    // The binding reads the flag, so it is made again in the new language whether or not a
    // sync runs; a change of the flag sets it again at once.
    auto showSync = [this] {
        Tr::text(m_sync, [] { return QStringLiteral(" ") + (Settings::quentaSync.get() ? S::syncing() : S::sync()); });
    };
    Settings::quentaSync.listen(this, showSync);
    showSync();
    connect(m_sync, &QPushButton::clicked, this, [] {
        if (!Settings::quentaSync.get())
            QuentaDataModelExt::syncData();
    });

    m_keyword = new QLineEdit(this);
    m_keyword->setObjectName(QStringLiteral("quentaKeyword"));
    m_keyword->setFixedWidth(230);
    Tr::placeholder(m_keyword, &S::keyword);
    m_keyword->hide();

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *inner = new QWidget(scroll);
    m_body = BoxLayout::column(inner, {12, 8, 12, 12}, 8);
    scroll->setWidget(inner);
    column->addWidget(scroll, 1);

    Boxes::quentaData().listen({}, this, [this] { initData(); });
    initData();
}

void QuentaDataBoxPage::initData()
{
    m_state.keyword = m_keyword->text();
    m_state.load(Boxes::quentaData().all());
    redraw();
}

void QuentaDataBoxPage::setFilter(const QString &label)
{
    m_state.filter = label;
    initData();
}

void QuentaDataBoxPage::handPublish(const QString &cmd)
{
    const QString ids = selectedIds();
    if (ids.isEmpty()) {
        Tools::showInfoToast(S::pleaseSel(), {this});
        return;
    }
    Navigation::go(Base + QStringLiteral("/hand_puiblish/") + ids + QLatin1Char('/') + cmd);
}

void QuentaDataBoxPage::handPublishGroup()
{
    const QString ids = selectedIds();
    if (ids.isEmpty()) {
        Tools::showInfoToast(S::pleaseSel(), {this});
        return;
    }
    Navigation::go(Base + QStringLiteral("/hand_puiblish_group/") + ids);
}

QCoro::Task<> QuentaDataBoxPage::edit(qint64 id)
{
    // The listing as the screen holds it: text typed in an edit that was cancelled shows again.
    const QuentaDataModel *shown = m_state.listed(id);
    if (!shown)
        co_return;
    const QPointer<QuentaDataBoxPage> self(this);
    const auto ask = editText;
    const EditAnswer answer = co_await ask(this, shown->quentaInfo);
    if (!self)
        co_return;
    // The dialog writes into the held listing whatever its button; only OK stores it.
    QuentaDataModel *listing = m_state.listed(id);
    if (!listing)
        co_return;
    listing->quentaInfo = answer.text;
    if (answer.ok) {
        Boxes::quentaData().put(id, *listing);
        co_return;
    }
    redraw();
}

void QuentaDataBoxPage::redraw()
{
    m_keyword->setParent(this);
    m_keyword->hide();
    clearLayout(m_body);
    const QList<QuentaDataModel> &listed = m_state.listings();
    if (!listed.isEmpty()) {
        // Nothing listed, for an empty box or a filter that matches nothing: the notice alone.
        auto *header = new QHBoxLayout;
        auto *all = new QCheckBox(m_body->parentWidget());
        all->setObjectName(QStringLiteral("quentaSelectAll"));
        // The box shows its own flag: only the box changes it, ticks on the cards do not.
        all->setChecked(m_state.selectAll());
        connect(all, &QCheckBox::toggled, this, [this](bool on) {
            m_state.setAll(on);
            redraw();
        });
        header->addWidget(all);
        // "All" follows the language; the listing kinds read as the listings name them.
        const QList<QPair<Tr::Make, QString>> labels = {{&S::all, QStringLiteral("All")},
                                                        {[] { return QStringLiteral("Sale"); }, QStringLiteral("Sale")},
                                                        {[] { return QStringLiteral("Rent"); }, QStringLiteral("Rent")},
                                                        {[] { return QStringLiteral("Rent && Sale"); }, QStringLiteral("Rent and Sale")}};
        QList<Tr::Make> texts;
        int chosen = 0;
        for (int i = 0; i < labels.size(); ++i) {
            texts.append(labels.at(i).first);
            if (labels.at(i).second == m_state.filter)
                chosen = i;
        }
        auto *segments = new AiWidgets::Segments(texts, chosen, m_body->parentWidget());
        segments->setObjectName(QStringLiteral("quentaLabels"));
        connect(segments, &AiWidgets::Segments::chosenChanged, this,
                [this, labels](int index) { setFilter(labels.at(index).second); });
        header->addWidget(segments);
        header->addSpacing(12);
        header->addWidget(m_keyword);
        m_keyword->show();
        auto *search = new QToolButton(m_body->parentWidget());
        search->setObjectName(QStringLiteral("quentaSearch"));
        search->setIcon(Icons::faIcon(Icons::Fa::Search, 14, Theme::Primary));
        search->setAutoRaise(true);
        connect(search, &QToolButton::clicked, this, [this] { initData(); });
        header->addWidget(search);
        header->addStretch();
        auto *total = new QLabel(QStringLiteral("Total : %1").arg(listed.size()), m_body->parentWidget());
        total->setObjectName(QStringLiteral("quentaTotal"));
        header->addWidget(total);
        m_body->addLayout(header);
    }
    if (listed.isEmpty()) {
        auto *row = new QHBoxLayout;
        row->addStretch();
        auto *leaf = new QLabel(m_body->parentWidget());
        leaf->setPixmap(QPixmap(QStringLiteral(":/assets/img/leaf.png")).scaled(50, 50, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        auto *text = new QLabel(m_body->parentWidget());
        Tr::text(text, &S::empty);
        text->setObjectName(QStringLiteral("quentaEmpty"));
        row->addWidget(leaf);
        row->addWidget(text);
        row->addStretch();
        m_body->addStretch();
        m_body->addLayout(row);
        m_body->addStretch();
        return;
    }
    for (const QuentaDataModel &listing : listed)
        m_body->addWidget(card(listing));
    m_body->addStretch();
}

QWidget *QuentaDataBoxPage::card(const QuentaDataModel &listing)
{
    auto *card = new QFrame(m_body->parentWidget());
    card->setObjectName(QStringLiteral("listing_%1").arg(listing.id));
    card->setFixedHeight(130);
    Theme::setLook(card, Theme::Look::ListingCard);
    auto *row = new QHBoxLayout(card);
    auto *left = new QWidget(card);
    left->setFixedWidth(650);
    auto *leftColumn = BoxLayout::column(left, {});
    auto *top = new QHBoxLayout;
    auto *tick = new QCheckBox(left);
    tick->setObjectName(QStringLiteral("tick"));
    tick->setChecked(m_state.isSelected(listing.id));
    const qint64 id = listing.id;
    connect(tick, &QCheckBox::toggled, this, [this, id](bool on) { setSelected(id, on); });
    top->addWidget(tick);
    top->addWidget(new QLabel(QStringLiteral("ID : <b>%1</b>").arg(listing.id), left));
    top->addSpacing(10);
    top->addWidget(new QLabel(QStringLiteral("PropertyId : <b>%1</b>").arg(listing.propertyId.toHtmlEscaped()), left));
    top->addSpacing(10);
    top->addWidget(new QLabel(QStringLiteral("Label : <b>%1</b>").arg(listing.propertyLabel.toHtmlEscaped()), left));
    top->addStretch();
    auto *time = new QLabel(Tools::timestampToStr(listing.updateAt), left);
    Tr::toolTip(time, &S::updateTime);
    Theme::setLook(time, Theme::Look::GreyText);
    top->addWidget(time);
    auto *remove = new QToolButton(left);
    remove->setObjectName(QStringLiteral("delete"));
    remove->setIcon(Icons::faIcon(Icons::Fa::Trash, 13, Theme::Danger));
    remove->setAutoRaise(true);
    connect(remove, &QToolButton::clicked, this, [id] { Boxes::quentaData().remove(id); });
    top->addWidget(remove);
    leftColumn->addLayout(top);
    leftColumn->addWidget(AiWidgets::rule(Qt::Horizontal, left));
    auto *info = new QPushButton(thirtyLines(listing.quentaInfo), left);
    info->setObjectName(QStringLiteral("info"));
    info->setFlat(true);
    Theme::setLook(info, Theme::Look::InfoText);
    info->setCursor(Qt::PointingHandCursor);
    connect(info, &QPushButton::clicked, this, [this, id] { edit(id); });
    leftColumn->addWidget(info, 1, Qt::AlignTop | Qt::AlignLeft);
    row->addWidget(left);
    row->addWidget(AiWidgets::rule(Qt::Vertical, card));
    auto *media = new QHBoxLayout;
    const auto open = [](const QString &path) {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
            logger().warning(QStringLiteral("can not open ") + path);
    };
    for (const QString &path : listing.imageListPath) {
        auto *thumb = new QToolButton(card);
        thumb->setIcon(QIcon(QPixmap(path)));
        thumb->setIconSize(QSize(100, 100));
        thumb->setAutoRaise(true);
        connect(thumb, &QToolButton::clicked, this, [open, path] { open(path); });
        media->addWidget(thumb);
    }
    for (const QString &path : listing.videoListPath) {
        auto *tile = new QToolButton(card);
        tile->setIcon(Icons::faIcon(Icons::Fa::Film, 40, Theme::Primary));
        tile->setIconSize(QSize(40, 40));
        tile->setFixedWidth(100);
        tile->setAutoRaise(true);
        tile->setToolTip(PlainTip::of(path));
        connect(tile, &QToolButton::clicked, this, [open, path] { open(path); });
        media->addWidget(tile);
    }
    media->addStretch();
    row->addLayout(media, 1);
    return card;
}
