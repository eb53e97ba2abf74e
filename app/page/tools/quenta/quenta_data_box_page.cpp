// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "quenta_data_box_page.h"

#include "kit/ask/ask.h"
#include "kit/list/file_pictures.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/plain_tip.h"
#include "page/routes/navigation.h"
#include "page/tools/ai/ai_widgets.h"
#include "quenta_cards.h"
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
#include <QSignalBlocker>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace QuentaDataModelExt {
// Runs the listing page: records are read from Boxes::quentaData(), pass through m_state, which
// holds keyword, filter and ticks, and become the rows of the card list. A click on a card comes
// back through tap, which asks the delegate for the card's layout to learn what was hit. Storing
// and deleting go to the box alone and leave the redrawing to the listener set at the end of the
// constructor. That listener runs initData, which reads the keyword field and fills the cards, so
// both must exist first.
QCoro::Task<> syncData()
{
    co_return;
}
} // namespace QuentaDataModelExt

namespace {

const QString Base = QStringLiteral("/ai/quenta_data");

// The space before the text keeps it off the icon; the label binding of the sync button adds the
// same space again because it replaces the whole text.
QPushButton *action(const QString &text, AiGlyphs::Glyph glyph, QWidget *parent)
{
    auto *button = new QPushButton(AiGlyphs::icon(glyph, 12, Theme::Primary), QStringLiteral(" ") + text, parent);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// The leaf and "No content yet, please add", centred.
QWidget *quentaEmptyState()
{
    auto *empty = new QWidget;
    auto *column = BoxLayout::column(empty, {});
    // Made without a parent: addLayout below hands it to the column, and its widgets already
    // belong to `empty`.
    auto *row = new QHBoxLayout;
    row->addStretch();
    auto *leaf = new QLabel(empty);
    leaf->setPixmap(
        QPixmap(QStringLiteral(":/assets/img/leaf.png")).scaled(50, 50, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto *text = new QLabel(empty);
    Tr::text(text, &S::empty);
    text->setObjectName(QStringLiteral("quentaEmpty"));
    row->addWidget(leaf);
    row->addWidget(text);
    row->addStretch();
    column->addStretch();
    column->addLayout(row);
    column->addStretch();
    return empty;
}

// The text is taken by value, so the coroutine owns a copy while it waits, whatever happens to the
// listing it came from.
QCoro::Task<QuentaDataBoxPage::EditAnswer> editDialog(QWidget *context, QString text, QuentaDataBoxPage::Typed typed)
{
    auto *dialog = new QDialog(context);
    dialog->setWindowTitle(QStringLiteral("Edit"));
    auto *column = new QVBoxLayout(dialog);
    column->addWidget(new QLabel(QStringLiteral("QuentaInfo"), dialog));
    // Guarded because the field is the dialog's child and may be destroyed with it before the wait
    // below ends.
    const QPointer<QPlainTextEdit> field = new QPlainTextEdit(text, dialog);
    field->setMinimumSize(520, 300);
    // An empty `typed` would throw when called, so it is not connected. The field already has its
    // text here, so only later changes are told.
    if (typed)
        QObject::connect(field, &QPlainTextEdit::textChanged, field, [field, typed] { typed(field->toPlainText()); });
    column->addWidget(field);
    auto *buttons = new QDialogButtonBox(dialog);
    Tr::text(buttons->addButton(QString(), QDialogButtonBox::RejectRole), &S::cancel);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    column->addWidget(buttons);
    const bool ok = co_await Ask::dialog(context, dialog) == QDialog::Accepted;
    // With the field gone the starting text is answered and ok is false, even if the dialog was
    // accepted.
    co_return QuentaDataBoxPage::EditAnswer{field ? field->toPlainText() : text, ok && field};
}

} // namespace

QuentaDataBoxPage::QuentaDataBoxPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("QuentaDataBoxPage"));
    // Both callables are plain members that can be replaced; edit and tap copy them when they run,
    // so a replacement counts from the next use.
    editText = editDialog;
    openFile = [](const QString &path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    auto *column = BoxLayout::column(this, {}, 0);
    QHBoxLayout *bar = nullptr;
    column->addWidget(AiWidgets::headingBar(QStringLiteral("Quenta"), this, &bar));
    struct Action
    {
        const char *text;
        AiGlyphs::Glyph glyph;
        std::function<void()> run;
    };
    // The hand actions capture the page because they need its ticked ids; the auto ones only open
    // a fixed route.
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
        // The spaces are dropped for the object name: "FB Group Hand" becomes
        // "quenta_FBGroupHand".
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
        // While the flag is set a click does nothing, so no second sync is started beside a
        // running one.
        if (!Settings::quentaSync.get())
            QuentaDataModelExt::syncData();
    });

    // The field belongs to the page and is only lent to the header, so its text outlives every
    // header that is taken down.
    m_keyword = new QLineEdit(this);
    m_keyword->setObjectName(QStringLiteral("quentaKeyword"));
    m_keyword->setFixedWidth(230);
    Tr::placeholder(m_keyword, &S::keyword);
    m_keyword->hide();

    m_column = column;
    // Three pixels less than the tile on each side: 100 - 6 gives pictures of at most 94 by 94.
    m_pictures = new FilePictures(QSize(ListingCardLayout::Tile - 6, ListingCardLayout::Tile - 6), 48 * 1024, this);
    // The delegate asks m_state through this callback instead of keeping ticks itself, so a
    // changed tick needs a repaint and nothing else.
    m_delegate = new ListingCardDelegate(m_pictures, [this](qint64 id) { return m_state.isSelected(id); });
    // The key is the id in decimal, 42 as "42"; tap must build the same string to refresh a single
    // card.
    m_cards =
        new CardList<QuentaDataModel>([](const QuentaDataModel &l) { return QString::number(l.id); }, m_delegate, this);
    m_cards->view()->setObjectName(QStringLiteral("listingCards"));
    m_cards->view()->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_cards->setEmptyState(quentaEmptyState());
    followCardPointer(m_cards->view(), m_delegate);
    // A picture read off the window's thread: the cards in view paint again.
    connect(m_pictures, &FilePictures::arrived, m_cards, [this] { m_cards->view()->viewport()->update(); });
    connect(m_cards, &CardListBase::tapped, this, &QuentaDataBoxPage::tap);
    column->addWidget(m_cards, 1);

    Boxes::quentaData().listen({}, this, [this] { initData(); });
    initData();
}

// The keyword is read only here, so typing filters nothing until the search button, a filter
// change or a change of the box leads here. Keyword and filter must be set before load, which
// takes just the records.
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

// The ids and then the command become path segments after Base. Without the early return an empty
// id list would leave an empty segment between two slashes.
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

// The id is what lasts across the wait. A pointer from listed() holds only until the next reload,
// so the listing is looked up again after the dialog and on every change of the text.
QCoro::Task<> QuentaDataBoxPage::edit(qint64 id)
{
    // The listing as the screen holds it: text typed in an edit that was cancelled shows again.
    const QuentaDataModel *shown = m_state.listed(id);
    if (!shown)
        co_return;
    const QPointer<QuentaDataBoxPage> self(this);
    // A copy, so the callable stays alive until its coroutine ends, even if the page is destroyed
    // or the member replaced meanwhile.
    const auto ask = editText;
    // What is typed goes into the held listing at once, and its card shows it.
    const auto typed = [self, id](const QString &text) {
        if (!self)
            return;
        // A reload may have taken the listing out of the list while the dialog is open; the typed
        // text then has no card to go to.
        if (QuentaDataModel *held = self->m_state.listed(id)) {
            held->quentaInfo = text;
            self->m_cards->model()->update(*held);
        }
    };
    const EditAnswer answer = co_await ask(this, shown->quentaInfo, typed);
    // The page may have been destroyed during the wait, so this test must come before any use of a
    // member.
    if (!self)
        co_return;
    // The dialog writes into the held listing whatever its button; only OK stores it.
    QuentaDataModel *listing = m_state.listed(id);
    if (!listing)
        co_return;
    listing->quentaInfo = answer.text;
    if (answer.ok) {
        // No redraw here: the change reaches the box's listener, which reloads the list. `listing`
        // may point into the old list by then and must not be used after this call.
        Boxes::quentaData().put(id, *listing);
        co_return;
    }
    // A cancelled edit leaves the box alone, so its listener stays quiet and the cards are set
    // from the held listings here.
    redraw();
}

void QuentaDataBoxPage::redraw()
{
    showHeader();
    m_cards->setRows(m_state.listings());
}

// Keeps one rule: the header exists exactly while something is listed. It is built or taken down
// when that changes; otherwise only the flag and the total are refreshed.
void QuentaDataBoxPage::showHeader()
{
    const QList<QuentaDataModel> &listed = m_state.listings();
    // Nothing listed, for an empty box or a filter that matches nothing: the notice alone.
    if (listed.isEmpty()) {
        if (m_header) {
            // The field must leave the header first, or it would be destroyed with it as a child.
            m_keyword->setParent(this);
            m_keyword->hide();
            // Deleted later because a click on the header's own search button or label segments
            // can lead here, and the sender must survive its signal. The pointers are cleared at
            // once, so a redraw before the deletion builds a new header.
            m_header->deleteLater();
            m_header = nullptr;
            m_selectAll = nullptr;
            m_total = nullptr;
        }
        return;
    }
    if (!m_header) {
        m_header = new QWidget(this);
        auto *header = BoxLayout::row(m_header, {12, 8, 12, 4});
        m_selectAll = new QCheckBox(m_header);
        m_selectAll->setObjectName(QStringLiteral("quentaSelectAll"));
        connect(m_selectAll, &QCheckBox::toggled, this, [this](bool on) {
            m_state.setAll(on);
            m_cards->redraw();
        });
        header->addWidget(m_selectAll);
        // "All" follows the language; the listing kinds read as the listings name them.
        const QList<QPair<Tr::Make, QString>> labels = {{&S::all, QStringLiteral("All")},
                                                        {[] { return QStringLiteral("Sale"); }, QStringLiteral("Sale")},
                                                        {[] { return QStringLiteral("Rent"); }, QStringLiteral("Rent")},
                                                        {[] { return QStringLiteral("Rent && Sale"); }, QStringLiteral("Rent and Sale")}};
        QList<Tr::Make> texts;
        // A new header must show the filter already in force: "Rent" gives 2, and a filter that
        // matches no entry falls back to 0, "All". The stored value is compared, not the shown
        // text, since "Rent && Sale" stands for "Rent and Sale".
        int chosen = 0;
        for (int i = 0; i < labels.size(); ++i) {
            texts.append(labels.at(i).first);
            if (labels.at(i).second == m_state.filter)
                chosen = i;
        }
        auto *segments = new AiWidgets::Segments(texts, chosen, m_header);
        segments->setObjectName(QStringLiteral("quentaLabels"));
        connect(segments, &AiWidgets::Segments::chosenChanged, this,
                [this, labels](int index) { setFilter(labels.at(index).second); });
        header->addWidget(segments);
        header->addSpacing(12);
        m_keyword->setParent(m_header);
        header->addWidget(m_keyword);
        // Needed because setParent hides a widget.
        m_keyword->show();
        auto *search = new QToolButton(m_header);
        search->setObjectName(QStringLiteral("quentaSearch"));
        search->setIcon(Icons::faIcon(Icons::Fa::Search, 14, Theme::Primary));
        search->setAutoRaise(true);
        connect(search, &QToolButton::clicked, this, [this] { initData(); });
        header->addWidget(search);
        header->addStretch();
        m_total = new QLabel(m_header);
        m_total->setObjectName(QStringLiteral("quentaTotal"));
        header->addWidget(m_total);
        // Place 1 lies between the heading bar at 0 and the cards.
        m_column->insertWidget(1, m_header);
    }
    // The box shows its own flag: only the box changes it, ticks on the cards do not.
    const QSignalBlocker quiet(m_selectAll);
    // Unblocked, setting the flag would run the toggled handler, and its setAll would overwrite
    // the single ticks.
    m_selectAll->setChecked(m_state.selectAll());
    // Counts what passed the filter and keyword: 3 matches among 40 stored listings read "Total :
    // 3".
    m_total->setText(QStringLiteral("Total : %1").arg(listed.size()));
}

void QuentaDataBoxPage::tap(const QModelIndex &index, const QPoint &pos)
{
    const QuentaDataModel *shown = m_cards->recordAt(index);
    if (!shown)
        return;
    // A copy, because deleting or editing below can reload the list and free the record `shown`
    // points to.
    const QuentaDataModel listing = *shown;
    const ListingCardLayout::Hit hit = m_delegate->layoutOf(m_cards->view()->visualRect(index), listing).at(pos);
    const auto open = [opener = openFile](const QString &path) {
        if (!opener || !opener(path))
            logger().warning(QStringLiteral("can not open ") + path);
    };
    switch (hit.part) {
    case ListingCardLayout::Part::Tick:
        setSelected(listing.id, !m_state.isSelected(listing.id));
        // Ticking changes only m_state, so the card is told to paint again by its key.
        m_cards->cardModel()->refreshKeys({QString::number(listing.id)});
        break;
    case ListingCardLayout::Part::Delete:
        // The card goes away through the box's listener, not here.
        Boxes::quentaData().remove(listing.id);
        break;
    case ListingCardLayout::Part::Info:
        edit(listing.id);
        break;
    case ListingCardLayout::Part::Picture:
        // value() gives an empty path for an index outside the list, where at() would assert.
        open(listing.imageListPath.value(hit.index));
        break;
    case ListingCardLayout::Part::Video:
        open(listing.videoListPath.value(hit.index));
        break;
    case ListingCardLayout::Part::Time:
    case ListingCardLayout::Part::None:
        break;
    }
}
