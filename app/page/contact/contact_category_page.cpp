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

// A chip, 36 high inside its 1 px frame: a 30 px slot for the tag mark in the category's colour,
// the name (cut at 220 with an ellipsis) and a 24 px close mark, 4 apart and 4 from the frame.
struct ChipParts
{
    QRect mark, name, close;

    // The chip's width for a name of that width.
    static int width(int name) { return 1 + 4 + 30 + 4 + name + 4 + 24 + 4 + 1; }
    static constexpr int Height = 36;

    explicit ChipParts(const QRect &chip)
        : mark(chip.left() + 5, chip.top() + (chip.height() - 30) / 2, 30, 30)
        , close(ContactCategoryPage::closeArea(chip))
    {
        name = QRect(mark.right() + 5, chip.top(), close.left() - 4 - (mark.right() + 5), chip.height());
    }
};

QFont chipNameFont()
{
    return Theme::pixelFont(Theme::Px::ChipTitle);
}

QString chipName(const ContactGroupModel &category)
{
    return QFontMetrics(chipNameFont()).elidedText(category.name, Qt::ElideRight, 220);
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
        return {ChipParts::width(name), ChipParts::Height};
    }

protected:
    int cardHeight(const ContactGroupModel &, int) const override { return ChipParts::Height; }

    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const ContactGroupModel &category) const override
    {
        const QRectF frame = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
        const ChipParts parts(option.rect);
        p->setPen(QPen(Theme::Line, 1));
        p->setBrush(Theme::Surface);
        p->drawRoundedRect(frame, frame.height() / 2, frame.height() / 2);
        const qreal ratio = option.widget ? option.widget->devicePixelRatioF() : 1.0;
        p->drawPixmap(parts.mark.left() + (parts.mark.width() - 16) / 2, parts.mark.top() + (parts.mark.height() - 16) / 2,
                      Icons::glyphPixmap(Icons::fontAwesome(16), Icons::Fa::Tag, 16,
                                         ContactTexts::categoryColour(category.color), ratio));
        p->setFont(chipNameFont());
        p->setPen(Theme::Ink);
        p->drawText(parts.name, Qt::AlignVCenter | Qt::AlignLeft, chipName(category));
        p->drawPixmap(parts.close.left() + (parts.close.width() - 14) / 2, parts.close.top() + (parts.close.height() - 14) / 2,
                      Icons::glyphPixmap(Icons::fontAwesome(14), Icons::Fa::Xmark, 14, Theme::Muted, ratio));
    }

    // The close mark tells what it does; the name, cut or not, shows whole.
    std::optional<QString> cardTip(const QStyleOptionViewItem &option, const ContactGroupModel &category,
                                   const QPoint &at) const override
    {
        if (ContactCategoryPage::closeArea(option.rect).contains(at))
            return S::delete_();
        if (ChipParts(option.rect).name.contains(at))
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
    // 24 across, 4 from the chip's 1 px frame at its right end.
    return {chip.right() - 1 - 4 - 24 + 1, chip.top() + (chip.height() - 24) / 2, 24, 24};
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
