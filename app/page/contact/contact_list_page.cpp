// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "contact_list_page.h"

#include "api/android_api.h"
#include "contact_form.h"
#include "contact_texts.h"
#include "generated/l10n.h"
#include "kit/chat/android_contact_ext.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "model/android_model.h"
#include "page/routes/navigation.h"
#include "phone_contact_book.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Contact = ContactModel;

QList<Column<Contact>> phoneContactColumns()
{
    return {
        Cols::text(&S::name, &Contact::name),
        ContactTexts::phoneColumn(),
        ContactTexts::categoryColumn(),
        Cols::text<Contact>(&S::statue, [](const Contact &c) { return AndroidContactExt::statueDesc(c); }, 140),
        Cols::text<Contact>(&S::source, [](const Contact &c) { return ContactTexts::sourceText(c.source); }, 180),
        Cols::time(&S::createAt, &Contact::createAt, 170),
    };
}

// A drop-down whose entry n stands for the filter value n - 1.
QComboBox *filterBox(const QList<MessageText> &entries, const char *name, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    for (MessageText entry : entries) {
        box->addItem(QString());
        Tr::item(box, box->count() - 1, entry);
    }
    return box;
}

} // namespace

ContactListPage::ContactListPage(qint64 phoneId, QWidget *parent)
    : ContactBookList(PhoneContactBook(phoneId), AfterRemove::Redraw, parent)
{
    setObjectName(QStringLiteral("ContactListPage"));
    makeList(
        phoneContactColumns(),
        {
            {&S::b5, Icons::Fa::Upload,
             [this] {
                 // The phone whose shell was opened last (the list's own route makes it this list's
                 // phone); this list's phone while none is kept.
                 const qint64 kept = Settings::managerDeviceSaveSel.get();
                 Navigation::push(QStringLiteral("/android/%1/contact/import").arg(kept != 0 ? kept : m_book.phoneId()));
             }},
            {&S::cateManager, Icons::Fa::Tags, [] { Navigation::push(QStringLiteral("/betch/whatsapp/category")); }},
            {&S::changeCategory, Icons::Fa::Tag, [this] { changeCategory(); }},
            {&S::change, Icons::Fa::PenToSquare, [this] { change(); }},
            {&S::add, Icons::Fa::Plus, [this] { add(); }},
            {&S::sync, Icons::Fa::RightLeft, [this] { sync(); }},
            {&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { load(CacheAge::Refresh); }},
            {&S::delete_, Icons::Fa::Trash, [this] { removeTicked(); }},
        });
    // The phone's name before "Contact", set again after the bar's own change of language.
    const auto title = [this] {
        const std::optional<AndroidModel> phone = Boxes::phones().find(m_book.phoneId());
        const QString phoneName = phone ? phone->name : QStringLiteral("#%1").arg(m_book.phoneId());
        m_list->setTitleText(phoneName + QLatin1Char(' ') + S::contact());
    };
    Tr::bind(m_list->title(), "text", title);
    // The phone's name as the phone box holds it, also once the box is filled or the phone renamed.
    Boxes::phones().listen({m_book.phoneId()}, this, title);

    // The filters on a bar of their own under the title bar, right-aligned: beside eight actions
    // they would squeeze the title away.
    QHBoxLayout *row = m_list->addFilterBar();
    QWidget *filters = row->parentWidget();
    m_categoryButton = ListPageBase::filterButton(QStringLiteral("categoryFilter"), filters);
    connect(m_categoryButton, &QToolButton::clicked, this, [this] { chooseCategoryFilter(); });
    m_stateBox = filterBox({&S::b15, &S::b16, &S::b17, &S::b18}, "stateFilter", filters);
    m_sourceBox = filterBox({&S::b19, &S::b20, &S::b21, &S::b22}, "sourceFilter", filters);
    m_whatsappBox = filterBox({&S::b23, &S::b24, &S::b25}, "whatsappFilter", filters);
    const auto follow = [this](QComboBox *box, PhoneContactBook::Filter filter) {
        connect(box, &QComboBox::activated, this, [this, filter](int index) {
            m_book.setFilter(filter, index - 1);
            load();
        });
    };
    follow(m_stateBox, PhoneContactBook::Filter::State);
    follow(m_sourceBox, PhoneContactBook::Filter::Source);
    follow(m_whatsappBox, PhoneContactBook::Filter::Whatsapp);
    row->addWidget(m_categoryButton);
    row->addWidget(m_stateBox);
    row->addWidget(m_sourceBox);
    row->addWidget(m_whatsappBox);
    redrawFilters();
    Tr::onSwitch(this, [this] { redrawFilters(); }); // "Any category" while none is chosen
    open();
}

void ContactListPage::redrawFilters()
{
    ContactBookList::redrawFilters();
    m_stateBox->setCurrentIndex(int(stateFilter() + 1));
    m_sourceBox->setCurrentIndex(int(sourceFilter() + 1));
    m_whatsappBox->setCurrentIndex(int(whatsappFilter() + 1));
}

QCoro::Task<> ContactListPage::sync()
{
    const std::weak_ptr<int> alive = m_alive;
    const auto call = [book = m_book] { return book.sync(); };
    const bool done = co_await CallToast::run(this, call, {.onOk = CallToast::Toast::None});
    if (done && !alive.expired())
        co_await load(CacheAge::OwnChange);
}

void ContactListPage::change()
{
    const std::optional<Contact> one = m_list->state().getOneItem(this);
    if (!one)
        return;
    auto *editor = new ContactChangePage(one->androidId, one);
    // The row shows the saved values at once; the list is not read again.
    connect(editor, &ContactChangePage::saved, this, [this](const Contact &saved) {
        for (Contact &row : m_list->state().items)
            if (row.id == saved.id) {
                const bool ticked = row.selected;
                row = saved;
                row.selected = ticked;
            }
        m_list->state().redraw();
    });
    push(editor);
}

void ContactListPage::add()
{
    auto *editor = new ContactChangePage(phoneId(), std::nullopt);
    push(editor, [this] { load(CacheAge::OwnChange); });
}

ContactChangePage::ContactChangePage(qint64 deviceId, std::optional<ContactModel> contact, QWidget *parent)
    : QWidget(parent)
    , m_deviceId(deviceId)
    , m_contact(std::move(contact))
{
    setObjectName(QStringLiteral("ContactChangePage"));
    QVBoxLayout *column = ContactForm::addHead(this, &S::contact, [this] { submit(); }).column;

    const ContactForm::Fields fields = ContactForm::addNameAndNumber(this, column);
    m_name = fields.name;
    m_number = fields.number;
    if (m_contact) {
        m_name->setText(m_contact->name);
        m_number->setText(QString::number(m_contact->number));
    }
}

QCoro::Task<> ContactChangePage::submit()
{
    if (m_sending)
        co_return;
    const std::optional<ContactModel> record = PhoneContactBook::record(m_deviceId, m_contact, m_name->text(), m_number->text());
    if (!record) {
        Tools::showWarnToast(S::pifm(), {.context = this});
        co_return;
    }
    const ContactModel sent = *record;
    const bool isNew = !m_contact;
    m_sending = true;
    const QPointer<ContactChangePage> self(this);
    const auto call = [isNew, sent] { return PhoneContactBook::save(isNew, sent); };
    const auto outcome = co_await CallToast::answer(this, call);
    if (!self || !outcome.screenAlive)
        co_return;
    m_sending = false;
    if (outcome.answer.ok && !isNew) {
        m_contact = sent;
        Q_EMIT saved(sent);
    }
}
