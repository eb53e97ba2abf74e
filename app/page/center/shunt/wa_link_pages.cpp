// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "wa_link_pages.h"

#include "kit/dialogs/confirm_dialog.h"
#include "kit/form/form_builder.h"
#include "kit/form/labelled_field.h"
#include "kit/list/delete_ticked.h"
#include "kit/list/list_bar.h"
#include "kit/list/list_fetch.h"
#include "kit/pick/country_code_picker.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/country_icon.h"
#include "model/country_model.h"
#include "page/center/center_lists.h"
#include "page/routes/navigation.h"
#include "page/routes/route_back.h"
#include "page/routes/router.h"
#include "util/config/deployment.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"

#include <generated/l10n.h>

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int LinkPageRows = 50;
constexpr int FormWidth = 320;

// Cache ages (seconds) of the list's loads.
constexpr int LinkOpeningAge = 600;
constexpr int LinkRefreshAge = 3;
constexpr int LinkPageAge = 5;
constexpr int LinkChangedAge = 2; // back from the change form, and after a counter reset
// A reset counter is read back a moment later, once the back-end has settled it.
constexpr std::chrono::seconds LinkResetPause{1};

// A one-line field that names itself, across the form's width; `oneLine`: breaks typed or pasted
// are dropped.
FieldSpec labelledLine(const QString &id, MessageText label, bool oneLine)
{
    FieldSpec row{.id = id, .kind = FieldKind::Custom, .span = true};
    row.make = [id, label, oneLine](const FormEdit &edit, QWidget *parent) {
        auto *field = new LabelledField(parent);
        QLineEdit *line = field->edit();
        line->setObjectName(id);
        QObject::connect(line, &QLineEdit::textChanged, line, [line, oneLine, edit](const QString &text) {
            if (oneLine && (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))) {
                QString one = text;
                one.replace(QLatin1Char('\r'), QString()).replace(QLatin1Char('\n'), QString());
                line->setText(one);
                return;
            }
            edit(text);
        });
        return FormEditor{.widget = field,
                          .show = [line](const QJsonValue &v) { line->setText(v.toString()); },
                          .retranslate = [field, label] { field->setLabel(label()); }};
    };
    return row;
}

} // namespace

ShuntChangePage::ShuntChangePage(std::optional<WaLinkModel> entry, QWidget *parent)
    : QWidget(parent)
    , m_entry(std::move(entry))
{
    const bool adding = !m_entry;
    setObjectName(adding ? QStringLiteral("WaLikeCreatePage") : QStringLiteral("ShuntChangePage"));
    auto *column = BoxLayout::column(this, {});
    auto *bar = new ListBar(this);
    bar->setContentsMargins(24, 12, 24, 0);
    bar->setTitle(adding ? &S::websiteCreate : &S::change);
    bar->setActions({{&S::save, Icons::Fa::FloppyDisk, [this] { save(); }}});
    if (!bar->actionButtons().isEmpty())
        bar->actionButtons().first()->setObjectName(QStringLiteral("save"));
    column->addWidget(bar);

    // The number row: the calling code's picker before the number. Each field names itself, its
    // name inside it until it is typed in and small above it then: one line in the column's width
    // in every language, and the number keeps the room for a whole international number.
    FieldSpec number{.id = QStringLiteral("number"), .kind = FieldKind::Custom, .span = true};
    number.make = [this](const FormEdit &edit, QWidget *parent) {
        auto *row = new QWidget(parent);
        auto *line = BoxLayout::row(row, {}, 4);
        m_picker = new CountryCodePicker(row);
        m_picker->setObjectName(QStringLiteral("country"));
        auto *field = new LabelledField(row);
        m_number = field->edit();
        m_number->setObjectName(QStringLiteral("numberText"));
        m_number->setInputMethodHints(Qt::ImhDialableCharactersOnly);
        connect(m_number, &QLineEdit::textEdited, row, [edit](const QString &text) { edit(text); });
        line->addWidget(m_picker, 0, Qt::AlignBottom);
        line->addWidget(field, 1);
        return FormEditor{.widget = row,
                          .show = [this](const QJsonValue &v) { m_number->setText(v.toString()); },
                          .retranslate = [field] { field->setLabel(S::whatsappNumber()); }};
    };
    QList<FieldSpec> fields = {number, labelledLine(QStringLiteral("greet"), &S::greetings, true)};
    if (!adding)
        fields << labelledLine(QStringLiteral("count"), &S::whatsappCount, false);
    QJsonObject applied;
    if (m_entry)
        applied = {{QStringLiteral("number"), QString::number(m_entry->number)},
                   {QStringLiteral("greet"), m_entry->greet},
                   {QStringLiteral("count"), QString::number(m_entry->count)}};
    m_form = std::make_unique<Form>(FormBuilder::build(FormSpec{{{{}, fields}}}, applied, this));
    m_form->widget->setFixedWidth(FormWidth);
    if (m_entry)
        m_number->setText(QString::number(m_entry->number));
    m_picker->setCountry(WaLinks::countryOf(m_entry));

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *body = new QWidget(scroll);
    auto *bodyColumn = BoxLayout::column(body, {24, 24, 24, 24});
    bodyColumn->addWidget(m_form->widget, 0, Qt::AlignHCenter | Qt::AlignTop);
    bodyColumn->addStretch();
    scroll->setWidget(body);
    column->addWidget(scroll, 1);
}

ShuntChangePage::~ShuntChangePage() = default;

QLineEdit *ShuntChangePage::greetField() const
{
    return m_form->widget->findChild<QLineEdit *>(QStringLiteral("greet"));
}

QLineEdit *ShuntChangePage::countField() const
{
    return m_form->widget->findChild<QLineEdit *>(QStringLiteral("count"));
}

QCoro::Task<> ShuntChangePage::save()
{
    const QLineEdit *count = countField();
    const WaLinks::Typed typed{m_number->text(), greetField()->text(),
                               count ? std::optional<QString>(count->text()) : std::nullopt,
                               m_picker->country().dialCode};
    const std::variant<WaLinkModel, QString> checked = WaLinks::entryOf(m_entry, typed);
    if (const QString *warning = std::get_if<QString>(&checked)) {
        Tools::showWarnToast(*warning, {.context = this});
        co_return;
    }
    const auto call = [entry = std::get<WaLinkModel>(checked), adding = !m_entry] { return WaLinks::save(entry, adding); };
    if (!co_await CallToast::run(this, call))
        co_return;
    Q_EMIT saved();
}

WaLikePage::WaLikePage(QWidget *parent)
    : SubScreenStack(parent)
{
    setObjectName(QStringLiteral("WaLikePage"));
    using W = WaLinkModel;
    ListPage<W>::Spec spec;
    spec.title = &S::whatsAppShunt;
    Column<W> number{.label = &S::whatsappNumber,
                     .value = [](const W &w) { return QVariant(WaLinks::numberText(w)); },
                     .width = ColumnWidth::stretch()};
    number.look = [](const W &w, int role) -> QVariant {
        if (role != Qt::DecorationRole)
            return {};
        const QString code = WaLinks::flagCountry(w);
        return code.isEmpty() ? QVariant() : QVariant(Tools::countryFlag(code, 12));
    };
    Column<W> greet = Cols::longText(&S::greetings, &W::greet, 0);
    greet.width = ColumnWidth::stretch(SysColumn::Size::Large);
    greet.oneLine = true; // a long greeting is cut with an ellipsis; the whole text is its tip
    spec.columns = {Cols::id(&W::id), number, greet, Cols::text(&S::whatsappCount, &W::count, 120),
                    Cols::time(&S::createAt, &W::at)};
    spec.fetch = ListFetch::of([](ListFetch::Page p) { return WaLinks::fetch(p.page, p.cacheAge); }, this);
    spec.actions = {
        {&S::add, Icons::Fa::Plus, [this] { add(); }},
        {&S::change, Icons::Fa::PenToSquare, [this] { change(); }},
        {&S::resetCount, Icons::Fa::ArrowRotateLeft, [this] { resetCount(); }},
        {&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { m_list->state().loadData(LinkRefreshAge); }},
        {&S::delete_, Icons::Fa::Trash, [this] { remove(); }},
    };
    m_list = new ListPage<W>(std::move(spec), this);
    m_list->state().pageSize = LinkPageRows;
    m_list->pager()->setOnRefresh({});
    m_list->pager()->setOnPage([this](int page) {
        m_list->state().page = page;
        m_list->state().loadData(LinkPageAge);
    });
    const QStringList names = {QStringLiteral("add"), QStringLiteral("change"), QStringLiteral("resetCount"),
                               QStringLiteral("refresh"), QStringLiteral("danger")};
    CenterLists::nameActions(m_list, names);

    // The address card between the bar and the table.
    auto *card = new QFrame(m_list);
    card->setObjectName(QStringLiteral("shuntAddress"));
    card->setFrameShape(QFrame::StyledPanel);
    auto *line = BoxLayout::row(card, {12, 8, 12, 8});
    auto *mark = new QLabel(card);
    mark->setPixmap(Icons::faIcon(Icons::Fa::Link, 16, Theme::Primary).pixmap(16, 16));
    m_address = new QLabel(QStringLiteral("分流链接: ") + WaLinks::address(), card);
    m_address->setObjectName(QStringLiteral("address"));
    m_address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *copy = new QPushButton(card);
    Tr::text(copy, &S::copy);
    copy->setObjectName(QStringLiteral("copyAddress"));
    copy->setIcon(Icons::faIcon(Icons::Fa::Copy, 14, Theme::Primary));
    connect(copy, &QPushButton::clicked, this, &WaLikePage::copyAddress);
    line->addWidget(mark);
    line->addWidget(m_address, 1);
    line->addWidget(copy);
    if (auto *layout = qobject_cast<QVBoxLayout *>(m_list->layout()))
        layout->insertWidget(1, card);

    addWidget(m_list);
    m_list->state().openLater(std::chrono::milliseconds(300), LinkOpeningAge);
    m_later = [this](std::chrono::milliseconds pause, std::function<void()> step) {
        QTimer::singleShot(pause, this, std::move(step));
    };

    // Back from the creation route (saved or left): the list reads afresh.
    if (Router *router = Navigation::router())
        connect(router, &Router::changed, this, [this, router] {
            if (m_creating && router->location() == QLatin1String("/center/wa_link")) {
                m_creating = false;
                m_list->state().loadData(CacheAge::OwnChange);
            }
        });
}

void WaLikePage::copyAddress()
{
    QGuiApplication::clipboard()->setText(WaLinks::address());
    Tools::showOkToast(S::copySuccess(), {.context = this});
}

QWidget *WaLikeCreatePage::routeScreen()
{
    auto *form = new WaLikeCreatePage;
    const auto back = [] {
        Router *router = Navigation::router();
        if (!router)
            return;
        if (router->canPop())
            router->pop();
        else
            router->go(QStringLiteral("/center/wa_link"));
    };
    // A saved entry closes the form (a second Save would add it again), once its save has ended.
    QObject::connect(form, &ShuntChangePage::saved, form, back, Qt::QueuedConnection);
    return new RouteBack(form, back);
}

void WaLikePage::add()
{
    if (!Navigation::router())
        return;
    m_creating = true;
    Navigation::push(QLatin1String(WaLikeCreatePage::Location));
}

void WaLikePage::change()
{
    const std::optional<WaLinkModel> one = m_list->state().getOneItem(this);
    if (!one)
        return;
    auto *form = new ShuntChangePage(*one);
    push(form, [this] { m_list->state().loadData(LinkChangedAge); });
    connect(form, &ShuntChangePage::saved, this, [this, form] { close(form, false); });
}

QCoro::Task<> WaLikePage::resetCount()
{
    const auto call = [] { return WaLinks::resetCount(); };
    if (!co_await CallToast::run(this, call))
        co_return;
    m_list->state().redraw();
    m_later(LinkResetPause, [this] { m_list->state().loadData(LinkChangedAge); });
}

QCoro::Task<> WaLikePage::remove()
{
    co_await ListActions::deleteTicked(this, m_list->state(), &WaLinkModel::id, &WaLinks::remove);
}
