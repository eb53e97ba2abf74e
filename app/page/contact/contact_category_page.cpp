// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "contact_category_page.h"

#include "api/contact_group_api.h"
#include "contact_form.h"
#include "contact_texts.h"
#include "generated/l10n.h"
#include "kit/list/list_bar.h"
#include "kit/list/sub_screen_stack.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/card_flow.h"
#include "kit/widgets/plain_tip.h"
#include "websocket/sync.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QWidget *categoryChip(const ContactGroupModel &category, QWidget *parent, std::function<void()> remove)
{
    auto *chip = new QFrame(parent);
    chip->setObjectName(QStringLiteral("categoryChip"));
    Theme::setLook(chip, Theme::Look::CategoryChip);
    auto *row = BoxLayout::row(chip, {4, 2, 4, 2}, 4);
    auto *mark = new QLabel(chip);
    mark->setFixedSize(30, 30);
    mark->setAlignment(Qt::AlignCenter);
    mark->setPixmap(Icons::faIcon(Icons::Fa::Tag, 16, ContactTexts::categoryColour(category.color)).pixmap(16, 16));
    auto *name = new QLabel(chip);
    name->setObjectName(QStringLiteral("CategoryName")); // the style sheet sizes it; it is cut in that size
    name->ensurePolished();
    name->setTextFormat(Qt::PlainText);
    name->setText(name->fontMetrics().elidedText(category.name, Qt::ElideRight, 220));
    name->setToolTip(PlainTip::of(category.name));
    auto *close = new QToolButton(chip);
    close->setObjectName(QStringLiteral("deleteCategory"));
    close->setAutoRaise(true);
    close->setIcon(Icons::faIcon(Icons::Fa::Xmark, 14, Theme::Muted));
    Tr::toolTip(close, &S::delete_);
    QObject::connect(close, &QToolButton::clicked, chip, std::move(remove));
    row->addWidget(mark);
    row->addWidget(name);
    row->addWidget(close);
    return chip;
}

QToolButton *swatch(const QColor &colour, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("swatch"));
    button->setFixedSize(28, 28);
    button->setToolTip(ContactTexts::colourText(colour));
    Theme::setLook(button, Theme::Look::Swatch, colour);
    return button;
}

} // namespace

ContactCategoryPage::ContactCategoryPage(QWidget *parent)
    : QWidget(parent)
    , m_state(new ContactCategoryState(this))
{
    setObjectName(QStringLiteral("ContactCategoryPage"));
    auto *stack = new SubScreenStack(this);
    auto *outer = BoxLayout::column(this, {});
    outer->addWidget(stack);

    auto *base = new QWidget(stack);
    // The margins of the other lists, so that the title and the chips line up with theirs.
    auto *column = BoxLayout::column(base, {24, 16, 24, 12}, 12);
    m_bar = new ListBar(base);
    m_bar->setTitle(&S::contactCategory);
    m_bar->setActions({
        {&S::add, Icons::Fa::Plus, [this] { add(); }},
        {&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { load(0); }},
    });
    column->addWidget(m_bar);

    m_body = new QStackedWidget(base);
    auto *empty = new QWidget(m_body);
    auto *emptyRow = new QHBoxLayout(empty);
    auto *picture = new QLabel(empty);
    picture->setPixmap(Icons::faIcon(Icons::Fa::BoxOpen, 120, Theme::Muted).pixmap(120, 120));
    auto *emptyText = new QLabel(empty);
    Tr::text(emptyText, &S::empty);
    emptyText->setObjectName(QStringLiteral("emptyText"));
    emptyRow->addStretch();
    emptyRow->addWidget(picture);
    emptyRow->addWidget(emptyText);
    emptyRow->addStretch();
    m_body->addWidget(empty);

    auto *scroll = new QScrollArea(m_body);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_chips = new CardFlow({.gap = 10, .hintWidth = 400}, scroll);
    m_chips->setObjectName(QStringLiteral("categoryChips"));
    scroll->setWidget(m_chips);
    m_body->addWidget(scroll);
    column->addWidget(m_body, 1);
    stack->addWidget(base);
    stack->setReload([this] { load(0); });

    const std::weak_ptr<int> alive = m_alive;
    QTimer::singleShot(300, this, [this, alive] {
        if (!alive.expired())
            load(600);
    });
    redraw();
}

QCoro::Task<> ContactCategoryPage::load(qint64 cacheAge)
{
    const QPointer<ContactCategoryPage> self(this);
    if (co_await m_state->load(cacheAge) && self)
        redraw();
}

QCoro::Task<> ContactCategoryPage::remove(qint64 id)
{
    const std::weak_ptr<int> alive = m_alive;
    const auto call = [id] { return ContactCategoryState::remove(id); };
    const bool done = co_await CallToast::run(this, call, {.onOk = CallToast::Toast::None, .overlay = false});
    if (done && !alive.expired())
        co_await load(0);
}

void ContactCategoryPage::add()
{
    auto *stack = findChild<SubScreenStack *>();
    auto *form = new ContactCategoryPostPage;
    stack->push(form, [this] { load(0); });
}

void ContactCategoryPage::redraw()
{
    qDeleteAll(m_chips->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
    for (const ContactGroupModel &category : m_state->categories()) {
        const qint64 id = category.id;
        QWidget *chip = categoryChip(category, m_chips, [this, id] { remove(id); });
        chip->show();
    }
    m_chips->updateGeometry();
    m_chips->resize(m_chips->width(), m_chips->heightForWidth(qMax(1, m_chips->width())));
    QResizeEvent event(m_chips->size(), m_chips->size());
    QCoreApplication::sendEvent(m_chips, &event);
    m_body->setCurrentIndex(m_state->categories().isEmpty() ? 0 : 1);
}

CategoryColourPicker::CategoryColourPicker(QColor start, QWidget *parent)
    : QWidget(parent)
    , m_colour(start)
    , m_base(start)
{
    setObjectName(QStringLiteral("colourPicker"));
    auto *column = BoxLayout::column(this, {0, 8, 0, 0});
    auto *heading = new QLabel(this);
    Tr::text(heading, &S::a59);
    heading->setObjectName(QStringLiteral("SectionTitle"));
    column->addWidget(heading);
    const auto grid = [this](const QList<QRgb> &colours) {
        auto *box = new QWidget(this);
        auto *rows = new QGridLayout(box);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(6);
        for (int i = 0; i < colours.size(); ++i) {
            const QColor colour = QColor::fromRgba(colours[i]);
            QToolButton *button = swatch(colour, box);
            connect(button, &QToolButton::clicked, this, [this, colour] {
                m_base = colour;
                setColour(colour);
                drawShades();
                Q_EMIT picked(colour);
            });
            rows->addWidget(button, i / 10, i % 10);
        }
        return box;
    };
    column->addWidget(grid(Theme::CategoryPrimaries));
    column->addWidget(grid(Theme::CategoryAccents));
    auto *sub = new QLabel(this);
    Tr::text(sub, &S::a60);
    sub->setObjectName(QStringLiteral("SectionTitle"));
    column->addWidget(sub);
    m_shades = new QWidget(this);
    BoxLayout::row(m_shades, {}, 6);
    column->addWidget(m_shades);
    m_current = new QLabel(this);
    m_current->setObjectName(QStringLiteral("currentColour"));
    column->addWidget(m_current);
    setColour(start);
    drawShades();
}

void CategoryColourPicker::setColour(const QColor &colour)
{
    m_colour = colour;
    m_current->setText(
        QStringLiteral("<span style=\"color:%1; font-size:%3px\">&#9679;</span> %2")
            .arg(colour.name(QColor::HexRgb), ContactTexts::colourText(colour), QString::number(Theme::Px::Swatch)));
}

void CategoryColourPicker::drawShades()
{
    qDeleteAll(m_shades->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
    auto *row = static_cast<QHBoxLayout *>(m_shades->layout());
    while (row->count() > 0)
        delete row->takeAt(0);
    // From the lightest to the darkest, the picked colour in the middle.
    const QList<int> factors = {180, 160, 140, 120, 100, -120, -140, -160, -180};
    for (int factor : factors) {
        const QColor shade = factor >= 0 ? m_base.lighter(factor) : m_base.darker(-factor);
        QToolButton *button = swatch(shade, m_shades);
        connect(button, &QToolButton::clicked, this, [this, shade] {
            setColour(shade);
            Q_EMIT picked(shade);
        });
        row->addWidget(button);
    }
    row->addStretch();
}

ContactCategoryPostPage::ContactCategoryPostPage(QWidget *parent)
    : QWidget(parent)
    , m_state(new ContactCategoryState(this))
{
    setObjectName(QStringLiteral("ContactCategoryPostPage"));
    QVBoxLayout *column = ContactForm::addHead(this, &S::b8, [this] { submit(); }).column;

    auto *body = new QWidget(this);
    body->setMaximumWidth(360);
    auto *fields = BoxLayout::column(body, {0, 16, 0, 0});
    auto *nameRow = new QHBoxLayout;
    auto *glyph = new QLabel(body);
    glyph->setPixmap(Icons::faIcon(Icons::Fa::Users, 16, Theme::FieldGlyph).pixmap(16, 16));
    m_name = new QLineEdit(body);
    m_name->setObjectName(QStringLiteral("categoryName"));
    Theme::setLook(m_name, Theme::Look::CategoryName);
    auto *suffix = new QLabel(body);
    Tr::text(suffix, &S::name);
    nameRow->addWidget(glyph);
    nameRow->addWidget(m_name, 1);
    nameRow->addWidget(suffix);
    fields->addLayout(nameRow);
    auto *picker = new CategoryColourPicker(ContactTexts::categoryColour(m_colour), body);
    connect(picker, &CategoryColourPicker::picked, this,
            [this](const QColor &colour) { m_colour = ContactTexts::colourText(colour); });
    fields->addWidget(picker);
    fields->addStretch();
    ContactForm::addCentred(column, body, 0);
}

QCoro::Task<> ContactCategoryPostPage::submit()
{
    const std::optional<ContactGroupModel> category = m_state->draft(m_name->text(), m_colour);
    if (!category)
        co_return;
    const QPointer<ContactCategoryPostPage> self(this);
    const auto call = [state = m_state, made = *category] { return state->add(made); };
    const auto outcome =
        co_await CallToast::answer(this, call, {.onOk = CallToast::Toast::Ok, .okText = &S::success,
                                                .onFail = CallToast::Toast::Warn, .overlay = false});
    if (!outcome.screenAlive || !self)
        co_return;
    if (outcome.answer.ok)
        m_name->clear();
}
