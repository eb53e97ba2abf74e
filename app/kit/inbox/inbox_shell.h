// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "inbox_adapter.h"

#include "kit/chat/attachment_dialog.h"
#include "kit/chat/region_capture.h"
#include "kit/list/card_list.h"
#include "util/store/settings_key.h"

#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QElapsedTimer>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class EmojiBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScreen;
class QStackedLayout;
class TranscriptRows;
class TranscriptView;

// What an inbox's screens need beyond its adapter: the chosen conversation and device, the
// header's actions and the platform's texts. The direct-message platforms fill one from their
// table row.
struct InboxShellSpec
{
    // The chosen conversation (none: the invitation shows) and where that choice lives.
    std::function<std::optional<InboxConversation>()> selected;
    std::function<void(const InboxConversation &)> select;
    QStringList selectionKeys; // settings keys the chat pane follows
    // More that the chat pane follows (records outside the settings box): registers `changed` for
    // the life of `context`. The pane is made again when the chosen conversation's stamp changes.
    std::function<void(QObject *context, std::function<void()> changed)> follow;
    std::function<QString(const InboxConversation &)> stamp;
    // The chosen device, its settings key and the platform's devices (ids, in list order).
    std::function<qint64()> device;
    std::function<void(qint64)> selectDevice;
    QStringList deviceKeys;
    std::function<QList<qint64>()> devices;
    // Asks the back-end for a device's conversations again (they arrive in the settings box).
    std::function<void(qint64)> fetchConversations;
    // The same, always asking the back-end and answering its outcome (a pull on the list).
    std::function<QCoro::Task<ApiResult>(qint64)> reloadConversations;
    // The conversations of every device of the platform, merged (the all-accounts tab), the
    // settings keys that list lives under, and how it is merged again.
    std::function<QList<InboxConversation>()> allConversations;
    std::function<QStringList()> allKeys;
    std::function<void()> mergeAll;
    // The tune menu of the current-account tab: each entry's label and what it runs on the chosen
    // device; the first also fills an empty list.
    struct MenuEntry
    {
        QString (*label)() = nullptr;
        std::function<QCoro::Task<ApiResult>(qint64 device)> run;
        QString (*okText)() = nullptr; // the success toast; none: the back-end's message
        // What cannot be undone is asked first (this text, answered with "Delete"); none: run at once.
        QString (*ask)() = nullptr;
    };
    QList<MenuEntry> tuneMenu;
    // Opens the device task that messages any user of the platform (none: no button).
    std::function<void(qint64 device)> sendToAny;
    // The header: shown only when the pane is wider than this.
    int headerMinWidth = 390;
    // The partner's profile link; empty when it cannot be made safely.
    std::function<QString(const InboxConversation &)> profileLink;
    std::function<QCoro::Task<ApiResult>(InboxConversation)> refresh;
    std::function<QCoro::Task<ApiResult>(InboxConversation)> forceSync;
    // The header's own tools, right of the partner's name, in place of the direct-message ones (copy,
    // language, home, refresh, force sync, locate); `shell` is the pane, for overlays and toasts.
    std::function<QList<QWidget *>(const InboxConversation &, QWidget *shell, QWidget *parent)> headerTools;
    // Further tools of the composer's toolbar, after the picture button (a receive-language
    // picker, say).
    std::function<QList<QWidget *>(const InboxConversation &, QWidget *parent)> composerTools;
    // The bar shown instead of the composer when the partner cannot be messaged.
    std::function<QString()> notMessageable;
    // Called when a conversation's transcript is created (a history request of its own, say).
    std::function<void(const InboxConversation &)> opened;
    // The rows of the platform's own message kinds with their controls (none: texts and pictures
    // only, painted).
    std::function<std::shared_ptr<TranscriptRows>(const InboxConversation &)> rows;
    // What a click on the partner's names in the header opens (the partner's own page); none:
    // the names are plain text.
    std::function<void(const InboxConversation &)> openPartner;
    // More of the partner in the header's tile: the tooltip of its name, and the line under the
    // name (a mark in front of its text) in place of the latest message's time. The line alone is
    // made again whenever what `partnerFollow` registers for the conversation changes while the
    // header shows (its messages, say), and when the language changes.
    std::function<QString(const InboxConversation &)> partnerTip;
    std::function<QList<QWidget *>(const InboxConversation &, QWidget *parent)> partnerMarks; // after the name
    std::function<QWidget *(const InboxConversation &, QWidget *parent)> partnerMark;
    std::function<QString(const InboxConversation &)> partnerSubtitle;
    std::function<void(const InboxConversation &, QObject *context, std::function<void()> changed)> partnerFollow;
    // The tile's own width (0: as wide as its names), a control at its right end (a label button,
    // say), and tools right after it, before the free space that leads to `headerTools`.
    int partnerTileWidth = 0;
    std::function<QWidget *(const InboxConversation &, QWidget *shell, QWidget *parent)> partnerTrailing;
    std::function<QList<QWidget *>(const InboxConversation &, QWidget *parent)> headerLead;
    // The platform's own header in place of the template's.
    std::function<QWidget *(const InboxConversation &, QWidget *parent)> header;
    // A bar between the transcript and the composer (the message being answered, say).
    std::function<QWidget *(const InboxConversation &, QWidget *parent)> aboveComposer;
    // The files the composer sends besides pictures, by what a chosen file is sent as: a voice
    // message goes at once, a video or a document after its dialog. None: no file button.
    std::function<InboxOutgoing::Kind(const QString &path)> fileKind;
    // The operator scrolled or clicked the transcript.
    std::function<void(const InboxConversation &)> touched;
    // The language picker of outgoing texts: its largest width, and a blank before each entry.
    int sendLanguageWidth = 110;
    bool sendLanguageBlank = false;
    // Where the composer keeps its text. By default a draft per conversation, loaded on opening. A
    // platform whose composed text is shared with other screens names its key here: the composer
    // then starts empty and mirrors that key both ways.
    std::function<Settings::Key<QString>(const ChatKey &)> sharedText;
    // A send of the conversation on its way as the platform records it (a record that outlives the
    // screens), and the settings keys it lives under. With it the send button shows moving dots
    // while a send is on its way, the record's or this composer's own, and a press then says so.
    std::function<bool(const ChatKey &)> sending;
    std::function<QStringList(const ChatKey &)> sendingKeys;
};

// The composer of one conversation: a tool row (emoji, picture, send language, automatic
// translation, send) over the text field. Its draft is kept per conversation; Enter sends; the
// text is cleared only once the message was taken.
class InboxComposer : public QWidget
{
    Q_OBJECT
public:
    InboxComposer(InboxAdapter *adapter, InboxConversation conversation, const InboxShellSpec &spec,
                  QWidget *parent = nullptr);

    QPlainTextEdit *field() const { return m_field; }
    QPushButton *sendButton() const { return m_send; }
    // The send button's label while a send is on its way (phase: the step of its motion).
    static QString waitingDots(int phase);
    QCheckBox *translateSwitch() const { return m_translate; }
    QComboBox *languageBox() const { return m_language; }
    QWidget *toolRow() const { return m_tools; }
    void append(const QString &text);

    QCoro::Task<> sendText();
    QCoro::Task<> sendPicture(QString path, QString caption);
    // A voice message, a video or a document.
    QCoro::Task<> sendFile(QString path, InboxOutgoing::Kind kind);

    // Tests and the demo replace the system's file picker.
    static void setFilePicker(std::function<QString()> picker);
    // Tests replace the still picture of the screen a screenshot starts from.
    static void setScreenGrabber(std::function<QPixmap(QScreen *)> grabber);

    QPushButton *emojiButton() const { return m_emoji; }
    QPushButton *screenshotButton() const { return m_shot; }
    QPushButton *pictureButton() const { return m_picture; }
    // The button that sends a file (platforms that take files only).
    QPushButton *fileButton() const { return m_file; }
    // The file about to be sent, while its dialog is open.
    AttachmentDialog *fileDialog() const { return m_fileDialog; }
    // The region picker of a screenshot, while it is open.
    RegionCapture *capture() const { return m_capture; }
    // The picture about to be sent with its caption, while its dialog is open.
    ImageSend *imageDialog() const { return m_imageDialog; }
    // Opens the region picker over a still picture of the screen; the part picked is shown in the
    // picture dialog, whose Send sends it with the caption typed there.
    void takeScreenshot();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QCoro::Task<> selectPicture();
    QCoro::Task<> selectFile();
    // Shows the picture with a caption field; its Send sends both.
    void confirmPicture(const QString &path);
    void retranslate();
    void refreshTools();
    // Whether a send of the conversation is on its way; the button's label follows.
    bool busy() const;
    void refreshSendButton();
    // Holds the send button as wide as its widest label, so that the row does not jump.
    void fitSendButton();
    // The answer to a send while another is on its way.
    void sayWaiting();

    InboxAdapter *m_adapter;
    InboxConversation m_conversation;
    int m_languageWidth;
    bool m_languageBlank;
    std::function<Settings::Key<QString>(const ChatKey &)> m_sharedText;
    QWidget *m_tools;
    QWidget *m_toolItems;
    QPushButton *m_emoji;
    QPushButton *m_shot;
    QPushButton *m_picture;
    QPushButton *m_file = nullptr;
    std::function<InboxOutgoing::Kind(const QString &)> m_fileKind;
    QComboBox *m_language;
    QCheckBox *m_translate;
    QPushButton *m_send;
    QPlainTextEdit *m_field;
    std::function<bool(const ChatKey &)> m_sending;
    class QTimer *m_dots = nullptr;
    int m_dotPhase = 0;
    QPointer<RegionCapture> m_capture;
    QPointer<ImageSend> m_imageDialog;
    QPointer<AttachmentDialog> m_fileDialog;
};

// The chat pane of an inbox: the chosen conversation's header, its transcript, its composer (or
// the bar saying the partner cannot be messaged) and the emoji panel; an invitation while none is
// chosen. A new conversation gets a fresh transcript and composer.
class InboxShell : public QWidget
{
    Q_OBJECT
public:
    InboxShell(std::shared_ptr<InboxAdapter> adapter, InboxShellSpec spec, QWidget *parent = nullptr);

    InboxAdapter *adapter() const { return m_adapter.get(); }
    const InboxShellSpec &spec() const { return m_spec; }
    std::optional<InboxConversation> shown() const { return m_shown; }
    TranscriptView *transcript() const { return m_transcript; }
    InboxComposer *composer() const { return m_composer; }
    QLabel *blockedBar() const { return m_blocked; }
    QWidget *header() const { return m_header; }
    QWidget *headerContent() const { return m_headerContent; }
    QList<QPushButton *> headerButtons() const { return m_buttons; }
    // The partner's name and, with `partnerSubtitle`, the line under it.
    QLabel *partnerName() const { return m_partnerName; }
    QLabel *partnerLine() const { return m_partnerLine; }
    // The conversation's device at the head of the header (none without its record).
    QPushButton *deviceButton() const { return m_deviceButton; }
    EmojiBox *emojiPanel() const { return m_emojiBox; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void reloadMessages();
    void reloadMessagesSoon();
    void refreshEmoji();
    void retranslate();
    QWidget *buildHeader(const InboxConversation &conversation);
    void refreshPartnerLine(QLabel *line, const InboxConversation &conversation);
    // A header action on the shown conversation, its outcome told over the pane while it is there.
    QCoro::Task<> runAction(std::function<QCoro::Task<ApiResult>(InboxConversation)> action, QString (*success)());

    std::shared_ptr<InboxAdapter> m_adapter;
    InboxShellSpec m_spec;
    std::optional<InboxConversation> m_shown;
    QString m_shownStamp;
    QElapsedTimer m_lastReload;
    qint64 m_lastReloadCost = 0; // milliseconds the last reading of the chat took
    class QTimer *m_reloadSoon = nullptr;
    QStackedLayout *m_stack;
    QWidget *m_empty;
    QLabel *m_hint;
    QWidget *m_chat = nullptr;
    QWidget *m_header = nullptr;
    QWidget *m_headerContent = nullptr;
    QList<QPushButton *> m_buttons;
    QPushButton *m_deviceButton = nullptr;
    QLabel *m_partnerName = nullptr;
    QLabel *m_partnerLine = nullptr;
    TranscriptView *m_transcript = nullptr;
    InboxComposer *m_composer = nullptr;
    QLabel *m_blocked = nullptr;
    QWidget *m_emojiSlot = nullptr;
    EmojiBox *m_emojiBox = nullptr;
};

// One conversation card: the partner's initial (with the device's over it in the merged list),
// name and the time of the latest message; the chosen one highlighted.
class InboxConversationCard : public CardDelegate<InboxConversation>
{
    Q_OBJECT
public:
    explicit InboxConversationCard(QObject *parent = nullptr);

    std::function<ChatKey()> chosen;
    std::function<QString(const InboxConversation &)> preview; // the line under the name
    bool showDevice = false;

protected:
    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const InboxConversation &c) const override;
};

// One list of an inbox's conversations as painted cards, newest first, with a search by name
// (the text shared by every inbox, "search_contact_chat"). The current-account list shows the
// chosen device's conversations under a tune menu; the all-accounts list the platform's merged
// list, each card with its device's mark. A click chooses the conversation and asks for the
// translations of its texts.
class InboxContactColumn : public QWidget
{
    Q_OBJECT
public:
    enum class Scope { Device, All };

    InboxContactColumn(std::shared_ptr<InboxAdapter> adapter, InboxShellSpec spec, Scope scope = Scope::Device,
                       QWidget *parent = nullptr);

    Scope scope() const { return m_scope; }
    CardList<InboxConversation> *list() const { return m_list; }
    class QLineEdit *searchField() const { return m_search; }
    // The tune menu's button (current-account list with a menu only).
    QPushButton *tuneButton() const { return m_tune; }
    // The button that messages any user (current-account list only).
    QPushButton *sendToAnyButton() const { return m_sendToAny; }
    // The button of an empty current-account list that synchronises the device's contacts.
    QPushButton *syncButton() const { return m_sync; }
    // The conversation keys shown, in order.
    QStringList shownKeys() const;
    // Runs an entry of the tune menu on the chosen device.
    QCoro::Task<> runMenuEntry(int entry);

    // The conversation search text shared by every inbox.
    static QString searchKey() { return QStringLiteral("search_contact_chat"); }
    // Orders the merged list: newest message first, then the higher conversation id.
    static void sortMerged(QList<InboxConversation> &rows);

private:
    void reloadConversations();
    void openMenu();
    void retranslate();

    std::shared_ptr<InboxAdapter> m_adapter;
    InboxShellSpec m_spec;
    Scope m_scope;
    class QLineEdit *m_search;
    QPushButton *m_tune = nullptr;
    QPushButton *m_sync = nullptr;
    QPushButton *m_sendToAny = nullptr;
    CardList<InboxConversation> *m_list;
    QMetaObject::Connection m_followed;
    QSet<QString> m_previewKeys; // the settings keys of the shown conversations' messages
};
