// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "inbox_contact_column.h"

#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "inbox_conversation_card.h"
#include "inbox_send.h"
#include "kit/ask/ask.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/chat/chat_icons.h"
#include "kit/chat/chat_palette.h"
#include "kit/chat/emoji_box.h"
#include "kit/chat/region_capture.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/list/card_list.h"
#include "kit/pick/sys_language_pickers.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/plain_tip.h"
#include "kit/widgets/simple_search.h"
#include "kit/widgets/toggle_switch.h"
#include "model/browser_model.h"
#include "model/topic.h"
#include "transcript.h"
#include "util/box/box.h"
#include "util/config/tools_paths.h"
#include "util/log/logger.h"
#include "util/net/web_links.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/tables/sys_languages.h"
#include "util/text/time_format.h"
#include "websocket/ws_chat.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The message-anyone button's side and its distance from the column's edges.
constexpr int SendToAnySide = 40;
constexpr int SendToAnyMargin = 16;

} // namespace

// Builds the widgets, then connects them, then fills the list once through reloadConversations(),
// so the first load finds every widget in place. The initialiser list moves adapter and spec away,
// so the body has to read m_adapter and m_spec. Which of m_tune, m_sendToAny, m_sync and m_none
// get created depends on the scope, the spec and whether the tune menu has entries; those left out
// stay null, and later code tests for that.
InboxContactColumn::InboxContactColumn(std::shared_ptr<InboxAdapter> adapter, InboxShellSpec spec, Scope scope,
                                       QWidget *parent)
    : QWidget(parent)
    , m_adapter(std::move(adapter))
    , m_spec(std::move(spec))
    , m_scope(scope)
    , m_search(new SimpleSearch({}, this))
{
    auto *delegate = new InboxConversationCard;
    // Asked again at every paint, so a change of choice needs a redraw of the cards but no new
    // rows. With nothing chosen it gives an empty ChatKey.
    delegate->chosen = [this]() -> ChatKey {
        const auto chosen = m_adapter->group<InboxChoices>().selected();
        return chosen ? chosen->key : ChatKey();
    };
    delegate->showDevice = scope == Scope::All;
    // Holds its own share of the adapter rather than this. Until the stored messages are open it
    // gives no preview, and the card then draws the time of the last message in that place.
    delegate->preview = [adapter = m_adapter](const InboxConversation &c) -> std::optional<QString> {
        return adapter->historyOpen() ? adapter->preview(c.key) : std::nullopt;
    };
    m_list = new CardList<InboxConversation>([](const InboxConversation &c) { return c.key.text(); }, delegate, this);
    m_list->redrawOn(&AvatarPictures::instance(), &AvatarPictures::arrived); // a partner's picture came
    auto *column = BoxLayout::column(this, {}, 0);
    // The bar, 42 high: the tune menu's button (current account), then the search field.
    auto *barBox = new QWidget(this);
    barBox->setFixedHeight(42);
    auto *bar = new QHBoxLayout(barBox);
    bar->setContentsMargins(8, 0, 8, 0);
    if (scope == Scope::Device && !m_adapter->group<InboxListActions>().tuneMenu().isEmpty()) {
        m_tune = ChatIcons::button(Icons::Fa::Sliders, this);
        m_tune->setObjectName(QStringLiteral("TuneMenu"));
        connect(m_tune, &QPushButton::clicked, this, &InboxContactColumn::openMenu);
        bar->addWidget(m_tune);
    }
    m_search->setClearButtonEnabled(true);
    // Restored before textChanged is connected below, so the stored text does not set off
    // showFound() on a list that has not been read yet.
    if (Settings::isOpen())
        m_search->setText(Settings::box().get(searchKey()).toString());
    bar->addWidget(m_search, 1);
    column->addWidget(barBox);
    column->addWidget(m_list, 1);
    if (scope == Scope::Device && m_spec.sendToAnyButton) {
        // Small and round, over the list's bottom right corner (placed by resizeEvent).
        m_sendToAny = new QPushButton(this);
        m_sendToAny->setObjectName(QStringLiteral("SendToAny"));
        m_sendToAny->setFixedSize(SendToAnySide, SendToAnySide);
        m_sendToAny->setIcon(Icons::faIcon(Icons::Fa::Message, SendToAnySide / 2, Theme::OnDark));
        m_sendToAny->setIconSize(QSize(SendToAnySide / 2, SendToAnySide / 2));
        m_sendToAny->setCursor(Qt::PointingHandCursor);
        Theme::setLook(m_sendToAny, Theme::Look::FloatingButton, SendToAnySide / 2);
        connect(m_sendToAny, &QPushButton::clicked, this, [this] {
            // The device is looked up at the click, not when the button is made. 0 stands for no
            // chosen device, and the click then does nothing.
            if (const qint64 device = m_adapter->group<InboxDevices>().device(); device != 0)
                m_adapter->group<InboxListActions>().sendToAny(device);
        });
        m_sendToAny->raise();
    }
    if (scope == Scope::All) {
        // The pull of the merged list answers with success straight after mergeAll(). Changed rows
        // reach the list through the keys that reloadConversations() follows, not through this
        // answer.
        m_list->setPull([this]() -> QCoro::Task<ApiResult> {
            m_adapter->group<InboxMergedList>().mergeAll();
            co_return ApiResult{true, {}};
        });
    } else {
        // The device is read at the time of the pull, so it is the one chosen then, and the pull
        // ends with the adapter's own answer.
        m_list->setPull([this]() -> QCoro::Task<ApiResult> {
            const ApiResult answer = co_await m_adapter->group<InboxListActions>().reloadConversations(
                m_adapter->group<InboxDevices>().device());
            co_return answer;
        });
    }
    auto *empty = new QWidget;
    auto *emptyColumn = new QVBoxLayout(empty);
    emptyColumn->addStretch();
    // An empty list offers either the sync button or the plain "no content" label: exactly one of
    // m_sync and m_none exists. The button runs entry 0 of the tune menu, the same entry that
    // retranslate() takes its label from.
    if (scope == Scope::Device && !m_adapter->group<InboxListActions>().tuneMenu().isEmpty()) {
        m_sync = new QPushButton(empty);
        m_sync->setObjectName(QStringLiteral("Primary"));
        m_sync->setIcon(Icons::faIcon(Icons::Fa::ArrowsRotate, 12, Theme::OnDark));
        connect(m_sync, &QPushButton::clicked, this, [this] { runMenuEntry(0); });
        emptyColumn->addWidget(m_sync, 0, Qt::AlignHCenter);
    } else {
        m_none = new QLabel(S::noContent(), empty);
        m_none->setAlignment(Qt::AlignCenter);
        emptyColumn->addWidget(m_none);
    }
    m_loading = new QLabel(empty);
    m_loading->setObjectName(QStringLiteral("Muted"));
    m_loading->setAlignment(Qt::AlignCenter);
    m_loading->hide();
    emptyColumn->addWidget(m_loading);
    emptyColumn->addStretch();
    m_list->setEmptyState(empty);

    // Writes only a text that differs from the stored one, so submitting an unchanged search
    // causes no further write.
    const auto store = [](const QString &text) {
        if (Settings::isOpen() && Settings::box().get(searchKey()).toString() != text)
            Settings::box().put(searchKey(), text);
    };
    // textEdited comes from the user's editing, textChanged also from setText(). A text that
    // arrives from the settings therefore narrows the list without being stored a second time.
    connect(m_search, &QLineEdit::textEdited, this, store);
    connect(m_search, &QLineEdit::textChanged, this, [this] { showFound(); });
    // Submitting stores the text as an edit does and takes the focus away.
    connect(m_search, &QLineEdit::returnPressed, this, [this, store] {
        store(m_search->text());
        m_search->clearFocus();
    });
    connect(m_list, &CardListBase::tapped, this, [this](const QModelIndex &index, const QPoint &) {
        if (const InboxConversation *chosen = m_list->recordAt(index)) {
            // Copied because recordAt() points to a record of the list, and the calls below may
            // lead to new rows being set, after which the pointer could no longer be used.
            const InboxConversation picked = *chosen;
            m_adapter->translate(picked.key);
            m_adapter->group<InboxChoices>().select(picked);
            m_list->redraw();
        }
    });
    if (Settings::isOpen()) {
        // A change of the chosen device needs other rows, so everything is read again; a change of
        // the chosen conversation alters just the highlight, so a redraw is enough.
        Settings::box().listen(m_adapter->group<InboxDevices>().deviceKeys(), this, [this] { reloadConversations(); });
        Settings::box().listen(m_adapter->group<InboxChoices>().selectionKeys(), this, [this] { m_list->redraw(); });
        // A card's latest-message line follows its conversation's messages.
        connect(&Settings::box(), &Box::changed, this, [this](const QStringList &keys) {
            for (const QString &key : keys)
                if (m_previewKeys.contains(key)) {
                    m_list->redraw();
                    return;
                }
        });
        Settings::box().listen({searchKey()}, this, [this] {
            const QString text = Settings::box().get(searchKey()).toString();
            // setText() puts the cursor at the end. Without the comparison, the notice of the
            // user's own typing would move the cursor away from the middle of a word.
            if (m_search->text() != text)
                m_search->setText(text);
        });
    }
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, &InboxContactColumn::retranslate);
    retranslate();
    // Shows what is stored first; the merge or fetch below comes after it, and what that changes
    // under the followed keys brings another reload.
    reloadConversations();
    const qint64 device = m_adapter->group<InboxDevices>().device();
    if (scope == Scope::All) {
        // The merged list as the stored device lists have it now.
        m_adapter->group<InboxMergedList>().mergeAll();
    } else if (device != 0) {
        // The chosen device's conversations as the back-end has them now.
        m_adapter->group<InboxListActions>().fetchConversations(device);
    }
}

void InboxContactColumn::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_sendToAny) {
        // Keeps the button in the bottom right corner: in a column 300 wide and 600 high its top
        // left lies at 300 - 40 - 16 = 244 and 600 - 40 - 16 = 544.
        m_sendToAny->move(width() - SendToAnySide - SendToAnyMargin, height() - SendToAnySide - SendToAnyMargin);
        m_sendToAny->raise();
    }
}

void InboxContactColumn::showLoading(bool loading)
{
    // The flag tells reloadConversations() that a callback is already waiting for the stored
    // messages.
    m_awaitingHistory = loading;
    m_loading->setVisible(loading);
    if (m_none)
        m_none->setVisible(!loading);
    // The sync button acts on a device, so it comes back after loading only if one is chosen.
    if (m_sync)
        m_sync->setVisible(!loading && m_adapter->group<InboxDevices>().device() != 0);
}

void InboxContactColumn::retranslate()
{
    m_search->setPlaceholderText(S::searchContactFilter());
    m_loading->setText(S::loading());
    if (m_none)
        m_none->setText(S::noContent());
    if (m_tune)
        m_tune->setToolTip(S::syncContact());
    if (m_sendToAny)
        m_sendToAny->setToolTip(S::sendToAny());
    if (m_sync) {
        const QList<InboxMenuEntry> menu = m_adapter->group<InboxListActions>().tuneMenu();
        if (!menu.isEmpty())
            m_sync->setText(menu.first().label());
    }
}

void InboxContactColumn::sortMerged(QList<InboxConversation> &rows)
{
    // With (last, id) of (50, 3), (60, 1) and (50, 7) the order becomes (60, 1), (50, 7), (50, 3).
    // Rows equal in both keep the order they came in.
    std::stable_sort(rows.begin(), rows.end(), [](const InboxConversation &a, const InboxConversation &b) {
        if (a.last != b.last)
            return a.last > b.last;
        return a.key.conversationId() > b.key.conversationId();
    });
}

// Reads the conversations anew and follows the keys they come from, so a later change calls this
// again. The search is applied afterwards by showFound(), which works on the rows kept here.
void InboxContactColumn::reloadConversations()
{
    if (!m_adapter->historyOpen()) {
        // The list and its previews read the stored messages: they are shown once those are in.
        if (!m_awaitingHistory) {
            showLoading(true);
            afterHistoryOpens(m_adapter, this, [this] {
                // Clears the waiting flag before the second call, so that call could register a
                // new wait if it had to. Further calls during the wait return without adding a
                // callback.
                showLoading(false);
                reloadConversations();
            });
        }
        return;
    }
    const qint64 device = m_adapter->group<InboxDevices>().device();
    // The followed keys depend on the device, so the old connection goes before a new one is made.
    // Left in place, connections would pile up and one change would reload the list several times.
    if (m_followed)
        disconnect(m_followed);
    QList<InboxConversation> rows;
    if (m_scope == Scope::All) {
        if (const QStringList keys = m_adapter->group<InboxMergedList>().allKeys();
            Settings::isOpen() && !keys.isEmpty())
            m_followed = Settings::box().listen(keys, this, [this] { reloadConversations(); });
        // Without a chosen device the rows stay empty in both scopes, though the merged list's
        // keys are followed even then.
        if (device != 0) {
            rows = m_adapter->group<InboxMergedList>().allConversations();
            sortMerged(rows);
        }
    } else {
        if (Settings::isOpen() && device != 0)
            m_followed =
                Settings::box().listen(m_adapter->conversationKeys(device), this, [this] { reloadConversations(); });
        if (device != 0)
            rows = m_adapter->conversations(device);
    }
    if (m_sync)
        m_sync->setVisible(device != 0);
    // m_messageKeys runs parallel to m_all: entry i holds the message keys of conversation i. It
    // is filled before rows is moved away, and showFound() relies on the matching positions.
    m_messageKeys.clear();
    m_messageKeys.reserve(rows.size());
    for (const InboxConversation &c : std::as_const(rows))
        m_messageKeys.append(m_adapter->messageKeys(c.key));
    m_all = std::move(rows);
    showFound();
}

void InboxContactColumn::showFound()
{
    if (!m_adapter->historyOpen())
        return; // shown once the stored messages are in (reloadConversations)
    // Names are matched as written (capitals count), the text untrimmed.
    const QString needle = m_search->text();
    QList<InboxConversation> rows;
    rows.reserve(m_all.size());
    // Rebuilt with the rows found, so a new message in a conversation the search hides causes no
    // redraw.
    m_previewKeys.clear();
    for (qsizetype i = 0; i < m_all.size(); ++i) {
        const InboxConversation &c = m_all.at(i);
        if (!needle.isEmpty() && !c.name.contains(needle))
            continue;
        rows.append(c);
        for (const QString &key : m_messageKeys.at(i))
            m_previewKeys.insert(key);
    }
    m_list->setRows(std::move(rows));
}

void InboxContactColumn::openMenu()
{
    auto *menu = new QMenu(this);
    const bool tall = m_spec.tuneMenu == InboxShellSpec::TuneMenu::Tall;
    if (tall)
        Theme::setLook(menu, Theme::Look::TallMenu);
    const QList<InboxMenuEntry> entries = m_adapter->group<InboxListActions>().tuneMenu();
    for (int i = 0; i < entries.size(); ++i) {
        // The action keeps the entry's position, not the entry; runMenuEntry() fetches the menu
        // again and checks the position against it.
        QAction *action = menu->addAction(entries.at(i).label(), this, [this, i] { runMenuEntry(i); });
        if (tall)
            action->setIcon(Icons::faIcon(Icons::Fa::ArrowsRotate, 16, Theme::Icon));
    }
    // m_menu is a QPointer, so openedMenu() gives null once the menu has been deleted.
    m_menu = menu;
    Ask::menu(this, menu, m_tune->mapToGlobal(QPoint(0, m_tune->height())));
}

QMenu *InboxContactColumn::openedMenu() const
{
    return m_menu;
}

QCoro::Task<> InboxContactColumn::runMenuEntry(int entry)
{
    // Read once, before any waiting: the entry runs on the device chosen at the start, even if
    // another is chosen while the question is open.
    const qint64 device = m_adapter->group<InboxDevices>().device();
    const QList<InboxMenuEntry> entries = m_adapter->group<InboxListActions>().tuneMenu();
    if (entry < 0 || entry >= entries.size() || device == 0 || !entries.at(entry).run)
        co_return;
    const InboxMenuEntry item = entries.at(entry);
    // An entry without an offered check runs on any device, and one without a question runs
    // without asking.
    if (item.offered && !item.offered(device))
        co_return;
    if (item.ask) {
        // The column can be destroyed while the question is open. The pointer is tested before
        // this is used again for the toast.
        const QPointer<InboxContactColumn> self(this);
        const bool yes = co_await ConfirmDialog::ask(this, item.label, item.ask, &S::delete_);
        if (!self || !yes)
            co_return;
    }
    const auto call = [item, device] { return item.run(device); };
    co_await CallToast::run(this, call, {.okText = item.okText});
}

QStringList InboxContactColumn::shownKeys() const
{
    QStringList keys;
    for (const InboxConversation &c : m_list->rows())
        keys << c.key.text();
    return keys;
}
