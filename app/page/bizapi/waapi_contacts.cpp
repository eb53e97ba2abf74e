// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "waapi_contacts.h"

#include "api/contact_group_api.h"
#include "api/wa_contact_api.h"
#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/list/list_fetch.h"
#include "kit/pick/contact_category_pick.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/country_icon.h"
#include "kit/widgets/tool_buttons.h"
#include "model/topic.h"
#include "page/routes/navigation.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/text/country_match.h"
#include "waapi_manage_looks.h"
#include "waapi_store.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Contact = WaContact;
using Codes = std::shared_ptr<const QList<Tools::CountryCode>>;

// Both the table's category cell and the filter button get their text here, so the two agree; the
// name is looked up at each call, not kept.
QString categoryName(qint64 id)
{
    return WaContactBook::categoryName(id);
}

// The phone cell: the flag of the number's country before "+" and the number.
Column<Contact> phoneColumn(Codes codes)
{
    // The text is the number with a plus before it, so 49123 reads +49123; the flag comes
    // separately, through the look below.
    Column<Contact> column = Cols::text<Contact>(&S::phone, [](const Contact &c) { return QStringLiteral("+%1").arg(c.number); }, 220);
    // The lambda holds the shared pointer by value, so the country table lives as long as the
    // column that reads it on each draw.
    column.look = [codes](const Contact &c, int role) -> QVariant {
        if (role != Qt::DecorationRole)
            return {};
        // The country is matched on the bare digits, without the plus the cell shows.
        const QString code = Tools::countryForNumber(QString::number(c.number), *codes);
        const QPixmap flag = code.isEmpty() ? QPixmap() : Tools::countryFlag(code, 10, qApp ? qApp->devicePixelRatio() : 1.0);
        // A number with no matching country, or a country without a picture, yields an empty
        // variant, so no decoration is handed over in place of a null pixmap.
        return flag.isNull() ? QVariant() : QVariant(flag);
    };
    return column;
}

QList<Column<Contact>> contactColumns(Codes codes)
{
    return {
        Cols::text(&S::name, &Contact::name),
        phoneColumn(std::move(codes)),
        Cols::text<Contact>(&S::cate, [](const Contact &c) { return categoryName(c.groupId); }, 160),
        Cols::time(&S::createAt, &Contact::createAt),
    };
}

} // namespace

namespace WaapiContacts {

// Asked from the chat pane's contact tile, which is built once the contacts are in.
void openEditor(qint64 contactId)
{
    // With the settings closed the contact box is not touched at all; that case and an unknown id
    // both end in doing nothing.
    const std::optional<WaContact> contact = Settings::isOpen() ? Boxes::waContacts().find(contactId) : std::nullopt;
    if (!contact)
        return;
    // The ids go in the order phone, account, contact: waPhoneId 7, waId 3 and id 42 give
    // /workspace/wa_contact/7/3/42/change.
    const QString location =
        QStringLiteral("/workspace/wa_contact/%1/%2/%3/change").arg(contact->waPhoneId).arg(contact->waId).arg(contact->id);
    // The application is the timer's context and the location is copied, so the jump still happens
    // if the tile that asked for it is destroyed first.
    QTimer::singleShot(0, qApp, [location] { Navigation::go(location); });
}

} // namespace WaapiContacts

WaContactListPage::WaContactListPage(qint64 numberId, qint64 accountId, QWidget *parent)
    : SubScreenStack(parent)
    , m_book(numberId, accountId)
{
    setObjectName(QStringLiteral("WaContactListPage"));
    ListPage<Contact>::Spec spec;
    spec.title = &S::contact;
    spec.columns = contactColumns(m_book.codes());
    spec.fetch = ListFetch::of([this](ListFetch::Page p) { return m_book.page(p.page, p.pageSize); }, this);
    // The order counts: the delete button is picked by its position, 4, further down, so an action
    // put in before it means changing that index too.
    spec.actions = {
        {&S::changeCategory, Icons::Fa::Tag, [this] { changeCategory(); }},
        {&S::setting, Icons::Fa::Gear, [this] { change(); }},
        {&S::add, Icons::Fa::Plus, [this] { add(); }},
        {&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { load(); }},
        {&S::delete_, Icons::Fa::Trash, [this] { removeTicked(); }},
    };
    m_list = new ListPage<Contact>(std::move(spec), this);
    m_list->state().pageSize = WaContactBook::PageSize;
    m_list->pager()->setOnRefresh({}); // Refresh stands in the tool bar
    ToolButtons::paintDanger(m_list->actionButtons().value(4));

    // The category filter on a line of its own above the table, at its right end.
    QHBoxLayout *row = m_list->addFilterBar();
    m_categoryButton = ListPageBase::filterButton(QStringLiteral("categoryFilter"), row->parentWidget());
    connect(m_categoryButton, &QToolButton::clicked, this, [this] { chooseCategoryFilter(); });
    row->addWidget(m_categoryButton);
    // The button has no text of its own until this call.
    redrawFilter();
    // setText stores a finished string, so a change of language has to set it again.
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, [this] { redrawFilter(); });
    // A change among the stored categories can alter both the button's label and the names in the
    // rows; redrawing is enough, as the cells look their names up anew.
    if (Settings::isOpen())
        Boxes::contactCategories().listen({}, this, [this] {
            redrawFilter();
            m_list->state().redraw();
        });

    addWidget(m_list);
    m_list->state().openLater(std::chrono::milliseconds(300));
}

QCoro::Task<> WaContactListPage::load()
{
    // Refresh, a closed editor, a new filter and a successful category change or delete all reread
    // the list through here.
    co_await m_list->state().loadData(CacheAge::OwnChange);
}

void WaContactListPage::redrawFilter()
{
    const qint64 category = m_book.category();
    // AnyCategory is a marker, not a stored id, so it is kept away from the lookup; an empty name
    // falls back to the general label as well.
    const QString name = category == WaContactBook::AnyCategory ? QString() : categoryName(category);
    m_categoryButton->setText(name.isEmpty() ? S::anyCategory() : name);
}

QCoro::Task<> WaContactListPage::chooseCategoryFilter()
{
    // The weak pointer lives in the coroutine's frame and expires with the page's member, so it
    // can be tested after the wait without touching a page that may be gone.
    const std::weak_ptr<int> alive = m_alive;
    const std::optional<qint64> chosen = co_await ContactCategoryPick::one(this);
    if (alive.expired())
        co_return;
    // The empty choice is passed on deliberately: here a dialog closed without a pick resets the
    // filter, whereas in changeCategory it cancels.
    m_book.setCategory(chosen);
    // Another filter has pages of its own: the page shown so far may not exist under it.
    m_list->state().page = 1;
    redrawFilter();
    co_await load();
}

QCoro::Task<> WaContactListPage::changeCategory()
{
    const std::optional<QList<Contact>> ticked = m_list->state().getMutItem(this);
    if (!ticked)
        co_return;
    // The ids are taken before the dialog opens, so the change applies to the contacts ticked at
    // that moment.
    const QList<qint64> ids = ListRows::ids(*ticked);
    const std::weak_ptr<int> alive = m_alive;
    const std::optional<qint64> chosen = co_await ContactCategoryPick::one(this);
    if (alive.expired() || !chosen)
        co_return;
    const qint64 category = *chosen;
    // The number's stored contacts follow the change, even once this page has gone.
    const auto call = [book = m_book, category, ids] { return book.moveTo(category, ids); };
    const auto outcome = co_await CallToast::answer(this, call, {.overlay = false});
    // The list is read again only after a successful answer and while the page still exists; a
    // refused change leaves it as it stands.
    if (outcome.answer.ok && outcome.screenAlive && !alive.expired())
        load();
}

void WaContactListPage::change()
{
    const std::optional<Contact> one = m_list->state().getOneItem(this);
    if (!one)
        return;
    Contact held = *one;
    // The tick belongs to the list's selection, so the editor's copy goes without it.
    held.selected = false;
    push(new WaContactChangePage(accountId(), numberId(), held.id, held), [this] { load(); });
}

void WaContactListPage::add()
{
    // Id 0 with no contact given is what makes the editor add instead of change.
    push(new WaContactChangePage(accountId(), numberId(), 0), [this] { load(); });
}

QCoro::Task<> WaContactListPage::removeTicked()
{
    const std::optional<QList<Contact>> ticked = m_list->state().getMutItem(this);
    if (!ticked)
        co_return;
    const QList<qint64> ids = ListRows::ids(*ticked);
    const std::weak_ptr<int> alive = m_alive;
    // Declining ends here before any call is made; the page's life is tested after the dialog,
    // since it may have closed meanwhile.
    if (!co_await ConfirmDialog::ask(this, &S::notice, &S::bizDelAsk, &S::delete_) || alive.expired())
        co_return;
    const auto call = [book = m_book, ids] { return book.remove(ids); };
    const auto outcome = co_await CallToast::answer(this, call);
    if (outcome.answer.ok && outcome.screenAlive && !alive.expired())
        co_await load();
}

// Without the contact given, it is looked up: the editor's location is gone to only from a contact's
// card or the chat pane's tile, both drawn once the contacts are in.
WaContactChangePage::WaContactChangePage(qint64 accountId, qint64 numberId, qint64 contactId,
                                         std::optional<WaContact> given, QWidget *parent)
    : QWidget(parent)
    , m_draft(accountId, numberId, given || contactId == 0 || !Settings::isOpen() ? given : Boxes::waContacts().find(contactId))
{
    setObjectName(QStringLiteral("WaContactChangePage"));
    auto *column = BoxLayout::column(this, {16, 12, 16, 12});
    m_submit = WaapiManage::submitButton(this);
    connect(m_submit, &QPushButton::clicked, this, [this] { submit(); });
    m_head = WaapiManage::head(&S::contact, m_submit, this);
    column->addLayout(m_head);
    // The ids are also the keys of the starting values, of the values submit reads and of the
    // field lookups, so renaming one means renaming it in all four places.
    const QList<FieldSpec> rows = {
        {.id = QStringLiteral("name"),
         .span = true,
         .decorate = WaapiManage::fieldLooks(Icons::Fa::IdCard, &S::nickname)},
        {.id = QStringLiteral("number"),
         .span = true,
         .decorate = WaapiManage::fieldLooks(Icons::Fa::Phone, &S::phone, Qt::ImhDialableCharactersOnly)},
    };
    QJsonObject applied;
    // The draft has a contact if one was given or the id was found in the store. With id 0, closed
    // settings or an unknown id it has none, and both fields start empty.
    if (const std::optional<WaContact> &contact = m_draft.contact())
        applied = {{QStringLiteral("name"), contact->name}, {QStringLiteral("number"), QString::number(contact->number)}};
    auto *body = new QWidget(this);
    m_form = FormBuilder::build(rows, applied, body);
    WaapiManage::alignSuffixes(m_form.widget);
    column->addLayout(WaapiManage::centred(body, m_form.widget), 1);
}

void WaContactChangePage::leadBackToWorkspace()
{
    // A second call must not add another arrow or another listener.
    if (m_back)
        return;
    m_back = new QToolButton(this);
    m_back->setObjectName(QStringLiteral("WaContactBack"));
    m_back->setIcon(Icons::faIcon(Icons::Fa::ArrowLeft, 16, Theme::Icon));
    m_back->setAutoRaise(true);
    m_head->insertWidget(0, m_back);
    // Leaving is put off to the next turn of the event loop, so the page is not replaced while its
    // own button is still delivering the click.
    const auto back = [] { QTimer::singleShot(0, qApp, [] { Navigation::go(QStringLiteral("/workspace")); }); };
    connect(m_back, &QToolButton::clicked, this, back);
    // The listener is tied to this page; a change of the current chat leads back just as the arrow
    // does.
    if (Settings::isOpen())
        WaapiInbox::currentChat.listen(this, back);
}

QLineEdit *WaContactChangePage::nameField() const
{
    // The field is found by its object name, the row's id; the result is null if the form has no
    // such child.
    return m_form.widget->findChild<QLineEdit *>(QStringLiteral("name"));
}

QLineEdit *WaContactChangePage::numberField() const
{
    return m_form.widget->findChild<QLineEdit *>(QStringLiteral("number"));
}

QCoro::Task<> WaContactChangePage::submit()
{
    // A second Submit while the first is still waiting for its answer is dropped, so one click too
    // many does not send the contact twice.
    if (m_sending)
        co_return;
    const QJsonObject value = m_form.value();
    // The draft turns the two texts into a contact or refuses them; refused input brings a warning
    // and nothing is sent.
    const std::optional<WaContact> sent = m_draft.record(value.value(QStringLiteral("name")).toString(),
                                                        value.value(QStringLiteral("number")).toString());
    if (!sent) {
        Tools::showWarnToast(S::pifm(), {.context = this});
        co_return;
    }
    // Set only after the input has passed, so a refusal leaves Submit usable, and before the wait,
    // so the guard above holds during it.
    m_sending = true;
    const QPointer<WaContactChangePage> self(this);
    // The number's contacts are read again whatever the answer, even once the page has gone.
    co_await CallToast::run(this, [this, sent] { return m_draft.send(*sent); });
    // The flag is a member, so it is cleared only if the page outlived the call; it is cleared
    // after a failure too, which lets the user try again.
    if (self)
        m_sending = false;
}
