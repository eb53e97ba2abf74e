// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ai_box_page.h"

#include "ai_chat.h"
#include "ai_model_list.h"
#include "ai_widgets.h"
#include "generated/language_notifier.h"
#include "kit/chat/prompt_dialog.h"
#include "kit/chat/seed_avatar.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/inbox/transcript.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/painted_marks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/spinners.h"
#include "kit/widgets/tool_buttons.h"
#include "page/routes/navigation.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "util/text/time_format.h"
#include "websocket/ws_chat.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using AiWidgets::clearLayout;
using AiWidgets::fieldLabel;
using AiWidgets::primaryButton;

namespace {


QToolButton *iconButton(char32_t glyph, const QString &tip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(Icons::faIcon(glyph, 16, Theme::Primary));
    button->setToolTip(tip);
    return button;
}

// The robot beside the assistant's runs: its glyph on a disc of the primary colour.
QPixmap robotFace(qreal ratio)
{
    const int size = TranscriptDelegate::PictureSize;
    QPixmap face = PaintedMarks::clear(QSize(size, size), ratio);
    QPainter painter(&face);
    PaintedMarks::disc(&painter, QRectF(0, 0, size, size), Theme::Primary);
    const int glyph = 16;
    const QPixmap mark = AiGlyphs::icon(AiGlyphs::Robot, glyph, Theme::OnDark).pixmap(QSize(glyph, glyph), ratio);
    painter.drawPixmap(QPoint((size - glyph) / 2, (size - glyph) / 2), mark);
    return face;
}

// The operator's face: drawn from the signed-in user's phone number (the empty text when no user
// is stored), so it is the same picture everywhere the user is shown.
QPixmap userFace(qreal ratio)
{
    const std::optional<LoginModel> user = Settings::user.find();
    return SeedAvatar::draw(user ? QString::number(user->phone) : QString(), TranscriptDelegate::PictureSize, ratio);
}

// The conversation as the transcript's rows, newest first, without the system message. A row's
// key is its place counted from the old end, which a new message never moves; each role is a
// sender of its own, so an answer's tool results after the operator's question end his run.
QList<InboxMessage> aiTranscriptRows(const QList<AiHistoryModel> &newestFirst)
{
    QList<InboxMessage> rows;
    rows.reserve(newestFirst.size());
    for (qsizetype i = 0; i < newestFirst.size(); ++i) {
        const AiHistoryModel &message = newestFirst.at(i);
        if (message.role == QLatin1String("system"))
            continue;
        InboxMessage row;
        row.key = QString::number(newestFirst.size() - 1 - i);
        row.incoming = message.role == QLatin1String("assistant");
        row.text = message.content;
        row.sender = message.role;
        rows.append(std::move(row));
    }
    return rows;
}

} // namespace

AiBoxPage::AiBoxPage(QWidget *content, QWidget *parent)
    : QWidget(parent)
    , m_state(new AiBoxState(this))
{
    setObjectName(QStringLiteral("AiBoxPage"));
    AiChat::clearLeftOverFlags();
    QVBoxLayout *column = nullptr;
    QWidget *panel =
        AiWidgets::sidePanel(this, 280, Theme::Look::AiModelPanel, QStringLiteral("aiModelPanel"), &column);

    auto *head = new QWidget(panel);
    head->setFixedHeight(48);
    auto *headRow = BoxLayout::row(head, {4, 0, 6, 0}, 0);
    QToolButton *back = iconButton(Icons::Fa::ArrowLeft, QString(), head);
    back->setObjectName(QStringLiteral("back"));
    connect(back, &QToolButton::clicked, this, [] { Navigation::pop(); });
    auto *title = new QLabel(head);
    Tr::text(title, &S::aiAssient);
    AiWidgets::makeBold(title);
    m_install = iconButton(Icons::Fa::SquarePlus, S::installModel(), head);
    Tr::toolTip(m_install, &S::installModel);
    m_install->setObjectName(QStringLiteral("installModel"));
    m_uninstall = iconButton(Icons::Fa::BoxArchive, S::modelRemove(), head);
    Tr::toolTip(m_uninstall, &S::modelRemove);
    m_uninstall->setObjectName(QStringLiteral("uninstallModel"));
    m_refresh = iconButton(Icons::Fa::ArrowsRotate, QString(), head);
    m_refresh->setObjectName(QStringLiteral("refreshModels"));
    headRow->addWidget(back);
    headRow->addWidget(title, 1);
    headRow->addWidget(m_install);
    headRow->addWidget(m_uninstall);
    headRow->addWidget(m_refresh);
    column->addWidget(head);
    column->addWidget(AiWidgets::rule(Qt::Horizontal, panel));

    m_listBox = new AiModelList([](const QString &name) { Settings::aiModelSel.set(name); },
                                [this](const QString &name) { updateModel(name); }, panel);
    column->addWidget(m_listBox, 1);

    m_download = new QWidget(panel);
    m_download->setObjectName(QStringLiteral("downloadBar"));
    auto *downloadRow = BoxLayout::row(m_download, {12, 8, 12, 10});
    downloadRow->addWidget(new InkDropSpinner(18, Theme::Primary, Theme::Line, m_download));
    m_downloadText = new QLabel(m_download);
    m_downloadText->setObjectName(QStringLiteral("downloadText"));
    m_downloadText->setTextFormat(Qt::PlainText); // holds the model name as typed
    m_downloadText->setWordWrap(true);
    downloadRow->addWidget(m_downloadText, 1);
    column->addWidget(m_download);

    AiWidgets::besideRule(this, panel, content);

    askModelName = [](QWidget *context) -> QCoro::Task<std::optional<QString>> {
        co_return co_await PromptDialog::ask(context, Prompts::aiAddModel());
    };
    connect(m_state, &AiBoxState::notice, this, [this](const ToolNotice &notice) { AiWidgets::showNotice(notice, this); });
    connect(m_install, &QToolButton::clicked, this, [this] { installModel(); });
    connect(m_uninstall, &QToolButton::clicked, this, [this] { uninstallModel(); });
    connect(m_refresh, &QToolButton::clicked, this, [this] { refresh(); });
    Settings::aiModels.listen(this, [this] { redrawModels(); });
    Settings::aiModelSel.listen(this, [this] { redrawModels(); });
    Settings::aiDonwload.listen(this, [this] { redrawDownload(); });
    redrawModels();
    redrawDownload();
}

void AiBoxPage::redrawModels()
{
    m_listBox->setModels(Settings::aiModels.get(), Settings::aiModelSel.get());
}

void AiBoxPage::redrawDownload()
{
    const QString name = Settings::aiDonwload.get();
    m_download->setVisible(!name.isEmpty());
    // The model's name is the user's own; the words around it follow the language.
    Tr::text(m_downloadText, [name] { return S::downloadingFor(name); });
}

QCoro::Task<> AiBoxPage::installModel()
{
    const QPointer<AiBoxPage> self(this);
    const std::optional<QString> typed = co_await askModelName(this);
    if (!self)
        co_return;
    co_await m_state->install(typed);
}

QCoro::Task<> AiBoxPage::updateModel(QString name)
{
    return m_state->update(std::move(name));
}

QCoro::Task<> AiBoxPage::uninstallModel()
{
    // Without a choice the state says so; a chosen model is gone from the machine once removed, so
    // the operator is asked first.
    const QString name = Settings::aiModelSel.get();
    if (!name.isEmpty()) {
        const QPointer<AiBoxPage> self(this);
        const bool yes = co_await ConfirmDialog::ask(
            this, &S::modelRemove, [name] { return QStringLiteral("%1\n%2").arg(name, S::delnorep()); },
            &S::modelRemove);
        if (!self || !yes)
            co_return;
    }
    co_await m_state->uninstall();
}

QCoro::Task<> AiBoxPage::refresh()
{
    return m_state->refresh();
}

AiMessageBox::AiMessageBox(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AiMessageBox"));
    auto *column = BoxLayout::column(this, {}, 0);
    m_view = new TranscriptView(QString::fromLatin1(LanguageKey), this);
    m_view->setObjectName(QStringLiteral("aiMessages"));
    column->addWidget(m_view, 1);
    // The waiting dots, under the robot's side of the list, on the list's own background as if
    // they were its last line.
    m_waiting = new QWidget(this);
    m_waiting->setObjectName(QStringLiteral("aiWaiting"));
    m_waiting->setAutoFillBackground(true);
    m_waiting->setPalette(m_view->palette());
    m_waiting->setBackgroundRole(QPalette::Base);
    auto *dots = BoxLayout::row(m_waiting, {12, 2, 12, 8});
    dots->addWidget(new DotsTriangleSpinner(TranscriptDelegate::PictureSize, Theme::Muted, m_waiting));
    dots->addStretch();
    column->addWidget(m_waiting);
    connect(m_view, &TranscriptView::bubbleClicked, this, [this](const QString &text) {
        QApplication::clipboard()->setText(text);
        Tools::showOkToast(S::copySuccess(), {this});
    });
    Settings::aiAssient.listen(this, [this] { redraw(); });
    Settings::aiProcess.listen(this, [this] { m_waiting->setVisible(Settings::aiProcess.get()); });
    m_waiting->setVisible(Settings::aiProcess.get());
    redraw();
}

void AiMessageBox::redraw()
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    m_view->bubbles()->setLook(
        {.mark = TranscriptLook::RunMark::LastBottom, .partnerFace = robotFace(ratio), .ownFace = userFace(ratio)});
    m_view->setMessages(aiTranscriptRows(AiChat::getHistory()));
    m_view->viewport()->update();
}

AiInputArea::AiInputArea(QWidget *parent)
    : QWidget(parent)
    , m_state(new AiBoxState(this))
{
    setObjectName(QStringLiteral("AiInputArea"));
    setFixedHeight(150);
    setAttribute(Qt::WA_StyledBackground);
    Theme::setLook(this, Theme::Look::AiInputArea);
    auto *column = BoxLayout::column(this, {10, 6, 10, 10});
    auto *bar = new QHBoxLayout;
    bar->addStretch();
    m_send = new QPushButton(Icons::faIcon(Icons::Fa::PaperPlane, 14, Theme::OnDark), QString(), this);
    Tr::text(m_send, &S::send);
    m_send->setObjectName(QStringLiteral("send"));
    m_send->setCursor(Qt::PointingHandCursor);
    Theme::setLook(m_send, Theme::Look::AiSend);
    bar->addWidget(m_send);
    column->addLayout(bar);
    m_field = new QPlainTextEdit(this);
    m_field->setObjectName(QStringLiteral("aiInput"));
    m_field->setFrameShape(QFrame::NoFrame);
    m_field->setPlainText(WsChat::input.get());
    m_field->installEventFilter(this);
    column->addWidget(m_field, 1);
    connect(m_field, &QPlainTextEdit::textChanged, this, [this] {
        if (WsChat::input.get() != m_field->toPlainText())
            WsChat::input.set(m_field->toPlainText());
    });
    WsChat::input.listen(this, [this] {
        const QString stored = WsChat::input.get();
        if (stored != m_field->toPlainText())
            m_field->setPlainText(stored);
    });
    connect(m_send, &QPushButton::clicked, this, [this] { send(); });
    connect(m_state, &AiBoxState::notice, this, [this](const ToolNotice &notice) { AiWidgets::showNotice(notice, this); });
}

bool AiInputArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(key->modifiers() & Qt::ShiftModifier)) {
            send();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AiInputArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_send->setVisible(width() > 360);
}

QCoro::Task<> AiInputArea::send()
{
    const QString text = m_field->toPlainText();
    if (!m_state->takes(text))
        co_return;
    // The field empties as the message goes; the shared key keeps the text.
    {
        const QSignalBlocker block(m_field);
        m_field->clear();
    }
    co_await m_state->send(this, text);
}

AiWorkBox::AiWorkBox(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AiWorkBox"));
    auto *column = BoxLayout::column(this, {}, 0);
    auto *bar = new QWidget(this);
    bar->setFixedHeight(48);
    auto *barRow = BoxLayout::row(bar, {16, 0, 10, 0});
    m_title = new QLabel(bar);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setText(Settings::aiModelSel.get());
    m_title->setObjectName(QStringLiteral("aiChatTitle"));
    AiWidgets::makeBold(m_title);
    barRow->addWidget(m_title, 1);
    m_clear = ToolButtons::titleBar(S::cleanTalk(), 0, bar);
    m_clear->setIcon(AiGlyphs::icon(AiGlyphs::Sweep, 14, Theme::Primary));
    Tr::text(m_clear, &S::cleanTalk);
    m_clear->setObjectName(QStringLiteral("cleanTalk"));
    barRow->addWidget(m_clear);
    column->addWidget(bar);
    m_messages = new AiMessageBox(this);
    column->addWidget(m_messages, 1);
    m_input = new AiInputArea(this);
    column->addWidget(m_input);
    connect(m_clear, &QToolButton::clicked, this, [] { Settings::aiAssient.set({}); });
    Settings::aiModelSel.listen(this, [this] { m_title->setText(Settings::aiModelSel.get()); });
}
