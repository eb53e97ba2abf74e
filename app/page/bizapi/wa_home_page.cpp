// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "wa_home_page.h"

#include "api/bus_api_wa.h"
#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "kit/chat/simple_input_decoration.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/line_number_edit.h"
#include "kit/widgets/spinners.h"
#include "model/record_codec.h"
#include "page/routes/navigation.h"
#include "page/routes/page_route.h"
#include "page/routes/screen_registry.h"
#include "template_list_page.h"
#include "template_preview.h"
#include "util/config/deployment.h"
#include "util/net/web_links.h"
#include "wa_accounts.h"
#include "waapi_inbox.h"
#include "waapi_manage_looks.h"
#include "websocket/sync.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int HomeRecipientsWidth = 300;
constexpr int HomeSendSize = 56;

QString homePlus(qint64 number)
{
    return QStringLiteral("+") + QString::number(number);
}

QString homeTemplateLabel(const WaTemplate &t)
{
    return t.name + QStringLiteral(" / ") + t.lang;
}

using WaapiManage::liveText;

// A label whose text follows the interface language.
QLabel *homeLabel(QString (*text)(), QWidget *parent)
{
    auto *label = new QLabel(parent);
    liveText(label, [label, text] { label->setText(text()); });
    return label;
}

QLabel *homeBoldLabel(QString (*text)(), QWidget *parent)
{
    QLabel *label = homeLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

// A drop-down: the choice's text on the left, a caret on the right.
QPushButton *homeDropDown(const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    Theme::setLook(button, Theme::Look::WaPickButton);
    auto *row = BoxLayout::row(button, {0, 0, 10, 0});
    row->addStretch();
    auto *caret = new QLabel(button);
    caret->setPixmap(Icons::faIcon(Icons::Fa::CaretDown, 12, Theme::FieldGlyph).pixmap(12, 12));
    row->addWidget(caret);
    return button;
}

// Goes once the click that asked for it is over: this screen does not outlive the navigation.
void homeGoSoon(const QString &location)
{
    QTimer::singleShot(0, qApp, [location] { Navigation::go(location); });
}

} // namespace

WaHomeDropDown::WaHomeDropDown(const QString &name, const QString &menuName, QWidget *parent, QWidget *owner,
                               std::function<QList<Item>()> items, std::function<void()> cleared)
    : QObject(owner)
    , m_items(std::move(items))
    , m_button(homeDropDown(name, parent))
    , m_menu(new QMenu(owner))
{
    m_menu->setObjectName(menuName);
    connect(m_button, &QPushButton::clicked, this, &WaHomeDropDown::open);
    // A menu hides before the chosen item says so: the choice is looked at once both are done.
    connect(m_menu, &QMenu::aboutToHide, this, [this, cleared = std::move(cleared)] {
        QTimer::singleShot(0, this, [this, cleared] {
            if (!m_chose)
                cleared();
        });
    });
}

void WaHomeDropDown::open()
{
    m_menu->clear();
    for (const Item &item : m_items()) {
        QAction *action = m_menu->addAction(item.label);
        connect(action, &QAction::triggered, this, [this, take = item.take] {
            m_chose = true;
            take();
        });
    }
    m_chose = false;
    m_menu->setMinimumWidth(m_button->width());
    m_menu->popup(m_button->mapToGlobal(QPoint(0, m_button->height())));
}

WaHomePage::WaHomePage(qint64 accountId, QWidget *parent)
    : QWidget(parent)
    , m_id(accountId)
    , m_state(accountId)
{
    setObjectName(QStringLiteral("WaHomePage"));
    connect(&m_state, &WaHomeState::sendingChanged, this, [this] { showProgress(); });
    for (const WaAccount &a : WaapiInbox::accounts())
        if (a.id == m_id) {
            m_account = a;
            break;
        }
    auto *column = BoxLayout::column(this, {}, 0);
    // An account that is not stored: an empty screen, nothing loaded.
    if (!m_account)
        return;
    column->addWidget(headBar());
    auto *row = new QHBoxLayout;
    row->setContentsMargins(12, 12, 0, 0);
    row->setSpacing(12);
    row->addWidget(recipientsArea());
    row->addWidget(settingsArea(), 1);
    auto *pane = new QWidget(this);
    pane->setObjectName(QStringLiteral("WaHomePreviewPane"));
    pane->setAttribute(Qt::WA_StyledBackground);
    Theme::setLook(pane, Theme::Look::WaHomePreviewPane);
    pane->setFixedWidth(WaTemplatePreview::PhoneWidth + 60);
    auto *centre = new QVBoxLayout(pane);
    m_preview = new WaTemplatePreview(pane);
    centre->addStretch();
    centre->addWidget(m_preview, 0, Qt::AlignCenter);
    centre->addStretch();
    row->addWidget(pane);
    column->addLayout(row, 1);
    updateTemplate();
    QTimer::singleShot(300, this, [this] {
        loadPhone(600);
        loadTemplate(600);
    });
}

QWidget *WaHomePage::headBar()
{
    auto *head = new QWidget(this);
    head->setObjectName(QStringLiteral("WaHomeHead"));
    head->setAttribute(Qt::WA_StyledBackground);
    Theme::setLook(head, Theme::Look::WaHomeHead);
    // The title on a line of its own: a long company name never pushes the actions out.
    auto *lines = BoxLayout::column(head, {16, 8, 12, 4}, 2);
    auto *title = new QLabel(head);
    title->setObjectName(QStringLiteral("PageTitle"));
    liveText(title, [this, title] { title->setText(m_account->name + QStringLiteral(" - ") + S::sendTemplateMsg()); });
    title->setTextFormat(Qt::PlainText);
    lines->addWidget(title);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(4);
    lines->addLayout(bar);
    struct Action
    {
        const char *name;
        QString (*text)();
        char32_t glyph;
        std::function<void()> run;
    };
    const Action actions[] = {
        {"WaHomeGuide", &S::settBook, Icons::Fa::Book,
         [this] {
             const Tools::LaunchResult opened = Tools::launchWebURL(Deployment::current().webHost + QStringLiteral("/help/wa_business_api"));
             if (!opened.ok)
                 Tools::showFailToast(opened.msg, {.context = this});
         }},
        {"WaHomeNumbers", &S::numberManager, Icons::Fa::Phone, [this] { openNumbers(); }},
        {"WaHomeTemplates", &S::templateManager, Icons::Fa::Copy, [this] { openTemplates(); }},
        {"WaHomeSetting", &S::setting, Icons::Fa::Gear, [this] { change(); }},
        {"WaHomeRefresh", &S::settingFresh, Icons::Fa::ArrowsRotate, [this] { refresh(); }},
        {"WaHomeDelete", &S::delete_, Icons::Fa::Trash, [this] { remove(); }},
    };
    for (const Action &a : actions) {
        auto *button = new QToolButton(head);
        button->setObjectName(QStringLiteral("Link"));
        button->setAccessibleName(QString::fromLatin1(a.name));
        liveText(button, [button, text = a.text] { button->setText(text()); });
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        const bool danger = QLatin1String(a.name) == QLatin1String("WaHomeDelete");
        button->setIcon(Icons::faIcon(a.glyph, 13, danger ? Theme::Danger : Theme::Primary));
        if (danger)
            Theme::setLook(button, Theme::Look::DangerText);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QToolButton::clicked, this, a.run);
        bar->addWidget(button);
    }
    bar->addStretch();
    return head;
}

QWidget *WaHomePage::recipientsArea()
{
    auto *area = new QWidget(this);
    area->setObjectName(QStringLiteral("WaHomeRecipients"));
    area->setFixedWidth(HomeRecipientsWidth);
    auto *column = BoxLayout::column(area, {0, 0, 0, 12});
    auto *title = new QHBoxLayout;
    title->addWidget(homeBoldLabel(&S::recvPhone, area), 1);
    auto *paste = new QToolButton(area);
    paste->setObjectName(QStringLiteral("WaHomePaste"));
    paste->setIcon(Icons::faIcon(Icons::Fa::Paste, 14, Theme::Primary));
    liveText(paste, [paste] { paste->setToolTip(S::paste()); });
    paste->setAutoRaise(true);
    connect(paste, &QToolButton::clicked, this, [this] {
        QTextCursor cursor(m_recipients->document());
        cursor.select(QTextCursor::Document);
        cursor.insertText(QApplication::clipboard()->text());
    });
    title->addWidget(paste);
    column->addLayout(title);
    m_recipients = new LineNumberEdit(area);
    m_recipients->setObjectName(QStringLiteral("WaHomeRecipientText"));
    column->addWidget(m_recipients, 1);
    QLabel *hint = homeLabel(&S::waRecvNUmber, area);
    hint->setObjectName(QStringLiteral("Muted"));
    hint->setWordWrap(true);
    column->addWidget(hint);
    return area;
}

QWidget *WaHomePage::settingsArea()
{
    m_middle = new QWidget(this);
    m_middle->setObjectName(QStringLiteral("WaHomeSettings"));
    m_middle->setAttribute(Qt::WA_StyledBackground);
    Theme::setLook(m_middle, Theme::Look::WaHomeSettings);
    auto *outer = BoxLayout::column(m_middle, {});
    auto *scroll = new QScrollArea(m_middle);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *body = new QWidget(scroll);
    body->setObjectName(QStringLiteral("WaHomeSettingsBody"));
    Theme::setLook(body, Theme::Look::WaHomeSettingsBody);
    auto *column = BoxLayout::column(body, {20, 14, 20, HomeSendSize + 40}, 10);
    auto *title = homeBoldLabel(&S::sendConfig, body);
    title->setObjectName(QStringLiteral("WaHomeSectionTitle"));
    column->addWidget(title);

    column->addWidget(homeLabel(&S::sendPhone, body));
    m_numberPick = new WaHomeDropDown(
        QStringLiteral("WaHomeNumber"), QStringLiteral("WaHomeNumbers"), body, this,
        [this] {
            QList<WaHomeDropDown::Item> items;
            for (const WaNumber &n : m_state.numbers())
                items.append({homePlus(n.from), [this, n] { chooseNumber(n); }});
            return items;
        },
        [this] { chooseNumber(std::nullopt); });
    column->addWidget(m_numberPick->button());
    column->addSpacing(4);
    column->addWidget(homeLabel(&S::msgTemplate, body));
    m_templatePick = new WaHomeDropDown(
        QStringLiteral("WaHomeTemplate"), QStringLiteral("WaHomeTemplates"), body, this,
        [this] {
            QList<WaHomeDropDown::Item> items;
            for (const WaTemplate &t : m_state.templates())
                items.append({homeTemplateLabel(t), [this, t] { chooseTemplate(t); }});
            return items;
        },
        [this] { chooseTemplate(std::nullopt); });
    column->addWidget(m_templatePick->button());

    m_inputs = new QVBoxLayout;
    m_inputs->setSpacing(6);
    column->addSpacing(6);
    column->addLayout(m_inputs);
    column->addStretch();
    scroll->setWidget(body);
    outer->addWidget(scroll);

    m_send = new QPushButton(m_middle);
    m_send->setObjectName(QStringLiteral("WaHomeSend"));
    liveText(m_send, [this] { m_send->setToolTip(S::send()); });
    m_send->setIcon(Icons::faIcon(Icons::Fa::PaperPlane, 20, Theme::OnDark));
    m_send->setIconSize(QSize(20, 20));
    m_send->setFixedSize(HomeSendSize, HomeSendSize);
    m_send->setCursor(Qt::PointingHandCursor);
    Theme::setLook(m_send, Theme::Look::WaSend);
    connect(m_send, &QPushButton::clicked, this, [this] { send(); });

    m_progress = new QWidget(m_middle);
    m_progress->setObjectName(QStringLiteral("WaHomeSending"));
    m_progress->setAttribute(Qt::WA_StyledBackground);
    Theme::setLook(m_progress, Theme::Look::WaHomeSending);
    auto *pill = BoxLayout::row(m_progress, {10, 4, 12, 4});
    pill->addWidget(new InkDropSpinner(16, Theme::Primary, Theme::PrimarySoft, m_progress));
    m_progressText = new QLabel(m_progress);
    pill->addWidget(m_progressText);
    m_progress->hide();
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, m_progress, [this] {
        m_progressText->setText(S::waSendingTo(m_state.sendingNumbers()));
        placeSend();
    });
    m_middle->installEventFilter(this);
    return m_middle;
}

bool WaHomePage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_middle && event->type() == QEvent::Resize)
        placeSend();
    return QWidget::eventFilter(watched, event);
}

void WaHomePage::placeSend()
{
    const QRect area = m_middle->rect();
    m_send->move(area.right() - HomeSendSize - 20, area.bottom() - HomeSendSize - 20);
    m_send->raise();
    m_progress->adjustSize();
    m_progress->move(m_send->x() - m_progress->width() - 12, m_send->y() + (HomeSendSize - m_progress->height()) / 2);
    m_progress->raise();
}

QList<QLineEdit *> WaHomePage::valueFields() const
{
    return m_fields;
}

void WaHomePage::chooseNumber(const std::optional<WaNumber> &number)
{
    m_number = number;
    showChoices();
}

void WaHomePage::showChoices()
{
    // A choice not made yet shows its prompt, in the language of the moment.
    Tr::bind(this, "choices", [this] {
        numberButton()->setText(m_number ? homePlus(m_number->from) : S::selSendPhone());
        templateButton()->setText(m_template ? homeTemplateLabel(*m_template) : S::selmsgTemplate());
    });
}

void WaHomePage::chooseTemplate(const std::optional<WaTemplate> &templ)
{
    m_template = templ;
    updateTemplate();
}

void WaHomePage::updateTemplate()
{
    m_fill = WaTemplateFill{};
    if (m_template) {
        try {
            m_fill = WaTemplateFill::of(*m_template);
        } catch (const Record::RecordError &) {
            // A definition that cannot be read is no choice: said, and nothing of it is kept.
            Tools::showFailToast(S::waTemplateUnreadable(), {.context = this});
            m_template.reset();
            m_fill = WaTemplateFill{};
        }
    }
    showChoices();
    rebuildInputs();
    m_preview->setComponents(m_fill.components);
}

void WaHomePage::rebuildInputs()
{
    WaapiManage::clearLater(m_inputs);
    m_fields.clear();
    // What a value field carries besides its label: the word "Text" in front of it, the hint in it.
    struct Dress
    {
        bool prefix;
        bool hint;
    };
    const auto add = [this](const QString &name, std::function<QString()> label, Dress dress,
                            std::function<void(const QString &)> typed) {
        auto *box = new QWidget(m_middle);
        auto *column = BoxLayout::column(box, {0, 4, 0, 0}, 2);
        auto *title = new QLabel(box);
        liveText(title, [title, label] { title->setText(label()); });
        column->addWidget(title);
        auto *row = new QHBoxLayout;
        if (dress.prefix) {
            QLabel *prefix = homeLabel(&S::font, box);
            prefix->setObjectName(QStringLiteral("Muted"));
            row->addWidget(prefix);
        }
        auto *field = new QLineEdit(box);
        field->setObjectName(name);
        SimpleInputDecoration{dress.hint ? S::inputContent() : QString()}.applyTo(field);
        if (dress.hint)
            connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, field,
                    [field] { field->setPlaceholderText(S::inputContent()); });
        connect(field, &QLineEdit::textChanged, this, typed);
        row->addWidget(field, 1);
        column->addLayout(row);
        m_inputs->addWidget(box);
        m_fields << field;
    };
    if (m_fill.header) {
        const bool medium = m_fill.headerIsMedium();
        add(QStringLiteral("WaHomeHeader"), medium ? &S::waymwjlj : &S::waymwzbl, {.prefix = false, .hint = false},
            [this](const QString &t) { m_fill.setHeader(t); });
        if (medium)
            add(
                QStringLiteral("WaHomeCaption"), [] { return QStringLiteral("Caption"); },
                {.prefix = true, .hint = false}, [this](const QString &t) { m_fill.setCaption(t); });
    }
    for (int k = 0; k < m_fill.bodyVariables(); ++k)
        add(
            QStringLiteral("WaHomeBody"), [k] { return S::wabodyval() + QStringLiteral(" {{%1}}").arg(k + 1); },
            {.prefix = true, .hint = true}, [this, k](const QString &t) { m_fill.setBodyVariable(k, t); });
    if (m_fill.button)
        add(QStringLiteral("WaHomeButton"), &S::btnval, {.prefix = true, .hint = true},
            [this](const QString &t) { m_fill.setButton(t); });
}

QCoro::Task<> WaHomePage::loadPhone(int cacheAge)
{
    return m_state.loadNumbers(cacheAge);
}

QCoro::Task<> WaHomePage::loadTemplate(int cacheAge)
{
    return m_state.loadTemplates(cacheAge);
}

QCoro::Task<> WaHomePage::send()
{
    const QString typed = m_recipients->toPlainText();
    const auto checked = m_state.check(m_number, m_template, m_fill, typed);
    if (const auto *refusal = std::get_if<WaHomeState::Refusal>(&checked)) {
        if (refusal->warning)
            Tools::showWarnToast(refusal->text, {.context = this});
        else
            Tools::showFailToast(refusal->text, {.context = this});
        co_return;
    }
    const WaHomeState::Batch batch = std::get<WaHomeState::Batch>(checked);
    const QPointer<WaHomePage> self(this);
    const ApiResult answer = co_await m_state.send(batch);
    if (!self)
        co_return;
    if (!answer.ok) {
        Tools::showFailToast(answer.msg, {.context = this});
        co_return;
    }
    // The numbers sent leave the editor (one edit, which can be undone); lines that were no number
    // stay to be corrected. A text changed meanwhile is the operator's next list: it stays.
    if (m_recipients->toPlainText() == typed) {
        QTextCursor cursor(m_recipients->document());
        cursor.select(QTextCursor::Document);
        cursor.insertText(batch.refused.join(QLatin1Char('\n')));
    }
    if (batch.refused.isEmpty())
        Tools::showOkToast(S::waSendTaskSucc(), {.context = this});
    else
        Tools::showWarnToast(S::waSendTaskSucc() + QLatin1Char('\n') + S::waRecvRefused(batch.refused.join(QStringLiteral(", "))),
                             {.context = this});
}

void WaHomePage::showProgress()
{
    m_progress->setVisible(m_state.sending() > 0);
    m_progressText->setText(S::waSendingTo(m_state.sendingNumbers()));
    placeSend();
    Q_EMIT sendingChanged();
}

QCoro::Task<> WaHomePage::refresh()
{
    const QPointer<WaHomePage> self(this);
    Tools::showLoading({.context = this});
    co_await loadPhone(0);
    if (self)
        co_await self->loadTemplate(0);
    Tools::dismissLoading();
    if (self)
        Tools::showOkToast(S::success(), {.context = self.data()});
}

QCoro::Task<> WaHomePage::change()
{
    auto *form = new WaAccountMod(*m_account);
    connect(form, &WaAccountForm::closed, form, [form] { Tools::closePageRoute(form); });
    QCoro::Task<QVariant> route = Tools::defaultPageRoute(this, form);
    Q_EMIT pushed(form);
    co_await std::move(route);
    // Whatever became of the settings, the accounts are read again.
    Sync::syncWsBusinessApiData(2);
}

QCoro::Task<> WaHomePage::remove()
{
    const QPointer<WaHomePage> self(this);
    if (!co_await ConfirmDialog::ask(this, &S::notice, &S::bizAccountDelAsk, &S::delete_) || !self)
        co_return;
    const auto call = [id = m_id] { return WaHomeState::removeAccount(id); };
    if (!co_await CallToast::run(this, call))
        co_return;
    Sync::syncWsBusinessApiData(2);
    homeGoSoon(QStringLiteral("/wa/info"));
}

QCoro::Task<> WaHomePage::openNumbers()
{
    RouteState state;
    state.location = QStringLiteral("/wa/account/%1/phone_manager").arg(m_id);
    state.params.insert(QStringLiteral("id"), QString::number(m_id));
    state.arguments.insert(QStringLiteral("accountId"), m_id);
    QWidget *screen = ScreenRegistry::instance().build(QStringLiteral("WaNumberListPage"), state);
    QCoro::Task<QVariant> route = Tools::defaultPageRoute(this, screen);
    Q_EMIT pushed(screen);
    co_await std::move(route);
}

QCoro::Task<> WaHomePage::openTemplates()
{
    auto *list = new WaTemplateListPage(*m_account);
    QCoro::Task<QVariant> route = Tools::defaultPageRoute(this, list);
    Q_EMIT pushed(list);
    co_await std::move(route);
}
