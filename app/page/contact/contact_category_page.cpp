// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "contact_category_page.h"

#include "api/contact_group_api.h"
#include "contact_form.h"
#include "contact_texts.h"
#include "generated/l10n.h"
#include "kit/list/card_list.h"
#include "kit/list/list_bar.h"
#include "kit/list/sub_screen_stack.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/plain_tip.h"
#include "websocket/sync.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A chip: the tag mark in the category's colour in a 30 px slot, the name (cut at 220 with an
// ellipsis) and the close mark, inside a white rounded frame.
constexpr int ChipPad = 4;
constexpr int ChipBorder = 1;
constexpr int MarkSlot = 30;
constexpr int NameWidth = 220;
constexpr int CloseSide = 24;
constexpr int ChipHeight = 2 * ChipBorder + 2 + MarkSlot + 2;

QFont chipNameFont()
{
    return Theme::pixelFont(Theme::Px::ChipTitle);
}

QString chipName(const ContactGroupModel &category)
{
    return QFontMetrics(chipNameFont()).elidedText(category.name, Qt::ElideRight, NameWidth);
}

QRect markArea(const QRect &chip)
{
    return {chip.left() + ChipBorder + ChipPad, chip.top() + (chip.height() - MarkSlot) / 2, MarkSlot, MarkSlot};
}

QRect nameArea(const QRect &chip)
{
    const int left = markArea(chip).right() + 1 + ChipPad;
    return {left, chip.top(), ContactCategoryPage::closeArea(chip).left() - ChipPad - left, chip.height()};
}

class CategoryChipDelegate : public CardDelegate<ContactGroupModel>
{
public:
    // Chips are as wide as their names: no uniform size.
    CategoryChipDelegate()
        : CardDelegate<ContactGroupModel>(0)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        const ContactGroupModel *category = recordOf(index);
        const int name = category ? QFontMetrics(chipNameFont()).horizontalAdvance(chipName(*category)) : 0;
        return {2 * ChipBorder + ChipPad + MarkSlot + ChipPad + name + ChipPad + CloseSide + ChipPad, ChipHeight};
    }

protected:
    int cardHeight(const ContactGroupModel &, int) const override { return ChipHeight; }

    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const ContactGroupModel &category) const override
    {
        const QRectF frame = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
        p->setPen(QPen(Theme::Line, ChipBorder));
        p->setBrush(Theme::Surface);
        p->drawRoundedRect(frame, frame.height() / 2, frame.height() / 2);
        const QRect mark = markArea(option.rect);
        const qreal ratio = option.widget ? option.widget->devicePixelRatioF() : 1.0;
        p->drawPixmap(mark.left() + (MarkSlot - 16) / 2, mark.top() + (MarkSlot - 16) / 2,
                      Icons::glyphPixmap(Icons::fontAwesome(16), Icons::Fa::Tag, 16,
                                         ContactTexts::categoryColour(category.color), ratio));
        p->setFont(chipNameFont());
        p->setPen(Theme::Ink);
        p->drawText(nameArea(option.rect), Qt::AlignVCenter | Qt::AlignLeft, chipName(category));
        const QRect close = ContactCategoryPage::closeArea(option.rect);
        p->drawPixmap(close.left() + (CloseSide - 14) / 2, close.top() + (CloseSide - 14) / 2,
                      Icons::glyphPixmap(Icons::fontAwesome(14), Icons::Fa::Xmark, 14, Theme::Muted, ratio));
    }

    // The close mark tells what it does; the name, cut or not, shows whole.
    std::optional<QString> cardTip(const QStyleOptionViewItem &option, const ContactGroupModel &category,
                                   const QPoint &at) const override
    {
        if (ContactCategoryPage::closeArea(option.rect).contains(at))
            return S::delete_();
        if (nameArea(option.rect).contains(at))
            return PlainTip::of(category.name);
        return QString();
    }
};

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

    m_chips = new CardList<ContactGroupModel>([](const ContactGroupModel &c) { return QString::number(c.id); },
                                              new CategoryChipDelegate, base);
    m_chips->setObjectName(QStringLiteral("categoryChips"));
    m_chips->wrapIntoRows(5);
    auto *empty = new QWidget(m_chips);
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
    m_chips->setEmptyState(empty);
    connect(m_chips, &CardListBase::tapped, this, [this](const QModelIndex &index, const QPoint &pos) {
        const ContactGroupModel *category = m_chips->recordAt(index);
        if (category && closeArea(m_chips->view()->visualRect(index)).contains(pos))
            remove(category->id);
    });
    column->addWidget(m_chips, 1);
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
    m_chips->setRows(m_state->categories());
}

QListView *ContactCategoryPage::chips() const
{
    return m_chips->view();
}

QRect ContactCategoryPage::closeArea(const QRect &chip)
{
    return {chip.right() - ChipBorder - ChipPad - CloseSide + 1, chip.top() + (chip.height() - CloseSide) / 2,
            CloseSide, CloseSide};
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
