// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "product_create_page.h"

#include "api/bus_api_facebook.h"
#include "generated/l10n.h"
#include "kit/ask/ask.h"
#include "kit/list/file_pictures.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/plain_tip.h"
#include "service/uploads.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <generated/l10n.h>

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr QSize ProductSlotSize(143, 200);
constexpr QSize ProductPhotoSize(135, 190);
constexpr int ProductClearSide = 24;

QComboBox *options(const QList<ProductOptions::Option> &list, qint64 chosen, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    for (const auto &[code, text] : list)
        box->addItem(text, code);
    box->setCurrentIndex(box->findData(chosen));
    return box;
}

} // namespace

ProductCreatePage::ProductCreatePage(QWidget *parent)
    : QWidget(parent)
    , m_state(new ProductCreateState(this))
    , m_pictures(new FilePictures(ProductPhotoSize, 16 * 1024, this))
{
    setObjectName(QStringLiteral("FbProductCreate"));
    auto *column = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    auto *title = new QLabel(this);
    Tr::text(title, &S::productAdd);
    title->setObjectName(QStringLiteral("PageTitle"));
    bar->addWidget(title);
    bar->addStretch();
    m_submit = new QPushButton(Icons::faIcon(Icons::Fa::Check, 14, Theme::Primary), QString(), this);
    Tr::text(m_submit, &S::submit);
    connect(m_submit, &QPushButton::clicked, this, [this] { submit(); });
    bar->addWidget(m_submit);
    column->addLayout(bar);

    // The photo card: ten slots in a scrolling row, and the batch picker.
    auto *card = new QFrame(this);
    card->setFrameShape(QFrame::StyledPanel);
    auto *cardColumn = new QVBoxLayout(card);
    auto *scroll = new QScrollArea(card);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The row scrolls sideways only: it is as high as a slot and the scroll bar under it.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedHeight(ProductSlotSize.height() + scroll->horizontalScrollBar()->sizeHint().height());
    auto *strip = new QWidget(scroll);
    auto *slots = new QHBoxLayout(strip);
    slots->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < Slots; ++i) {
        auto *slot = new QToolButton(strip);
        slot->setObjectName(QStringLiteral("photo_%1").arg(i));
        slot->setFixedSize(ProductSlotSize);
        slot->setIconSize(ProductPhotoSize);
        connect(slot, &QToolButton::clicked, this, [this, i] {
            if (m_state->photos().at(i).isEmpty())
                askPhoto(i);
        });
        auto *clear = new QToolButton(slot);
        clear->setObjectName(QStringLiteral("photo_clear_%1").arg(i));
        clear->setAutoRaise(true);
        clear->setCursor(Qt::PointingHandCursor);
        clear->setFixedSize(ProductClearSide, ProductClearSide);
        clear->setIcon(Icons::faIcon(Icons::Fa::CircleXmark, 16, Theme::Muted));
        Tr::toolTip(clear, &S::delete_);
        clear->move(ProductSlotSize.width() - ProductClearSide - 2, 2);
        connect(clear, &QToolButton::clicked, this, [this, i] { setPhoto(i, QString()); });
        m_slotButtons << slot;
        m_clearButtons << clear;
        slots->addWidget(slot);
    }
    scroll->setWidget(strip);
    cardColumn->addWidget(scroll, 1);
    auto *divider = new QFrame(card);
    divider->setFrameShape(QFrame::HLine);
    Theme::setLook(divider, Theme::Look::LightRule);
    cardColumn->addWidget(divider);
    auto *addMany = new QPushButton(Icons::faIcon(Icons::Fa::Plus, 14, Theme::Primary), QString(), card);
    Tr::text(addMany, &S::imgAdd);
    connect(addMany, &QPushButton::clicked, this, [this] { askPhotos(); });
    cardColumn->addWidget(addMany, 0, Qt::AlignLeft);
    column->addWidget(card);

    auto *columns = new QHBoxLayout;
    auto *left = new QFormLayout;
    m_title = new QLineEdit(this);
    m_title->setObjectName(QStringLiteral("productTitle"));
    m_price = new QLineEdit(this);
    m_price->setObjectName(QStringLiteral("productPrice"));
    m_category = options(ProductOptions::categories(), ProductOptions::DefaultCategory, this);
    m_condition = options(ProductOptions::conditions(), ProductOptions::DefaultCondition, this);
    m_inventory = options(ProductOptions::inventories(), ProductOptions::DefaultInventory, this);
    // A form row's label, bound to its key.
    const auto row = [this](QFormLayout *form, QString (*label)(), QWidget *field) {
        auto *text = new QLabel(this);
        Tr::text(text, label);
        form->addRow(text, field);
    };
    row(left, &S::title, m_title);
    row(left, &S::price, m_price);
    row(left, &S::productCate, m_category);
    row(left, &S::productStatue, m_condition);
    row(left, &S::productNum, m_inventory);
    auto *leftBox = new QWidget(this);
    leftBox->setLayout(left);
    leftBox->setFixedWidth(380);
    auto *right = new QFormLayout;
    m_sku = new QLineEdit(this);
    m_desc = new QPlainTextEdit(this);
    m_desc->setFixedHeight(110);
    m_tag = new QLineEdit(this);
    Tr::placeholder(m_tag, &S::productTagMore);
    m_brand = new QLineEdit(this);
    right->addRow(QStringLiteral("SKU"), m_sku);
    auto *option = new QLabel(this);
    Tr::text(option, &S::productOption);
    right->addRow(option);
    // The optional fields in a card of their own that scrolls.
    auto *optional = new QFrame(this);
    optional->setFrameShape(QFrame::StyledPanel);
    optional->setFixedHeight(218);
    auto *optionalScroll = new QScrollArea(optional);
    optionalScroll->setFrameShape(QFrame::NoFrame);
    optionalScroll->setWidgetResizable(true);
    auto *optionalBody = new QWidget(optionalScroll);
    auto *optionalForm = new QFormLayout(optionalBody);
    row(optionalForm, &S::productDesc, m_desc);
    row(optionalForm, &S::productTag, m_tag);
    row(optionalForm, &S::productPinPai, m_brand);
    optionalScroll->setWidget(optionalBody);
    auto *optionalColumn = new QVBoxLayout(optional);
    optionalColumn->setContentsMargins(0, 0, 0, 0);
    optionalColumn->addWidget(optionalScroll);
    right->addRow(optional);
    auto *rightBox = new QWidget(this);
    rightBox->setLayout(right);
    rightBox->setFixedWidth(380);
    columns->addWidget(leftBox, 0, Qt::AlignTop);
    columns->addWidget(rightBox, 0, Qt::AlignTop);
    columns->addStretch();
    column->addLayout(columns);
    column->addStretch();
    // A photo read on the worker shows in every slot that holds its file.
    connect(m_pictures, &FilePictures::arrived, this, [this] { drawSlots(); });
    drawSlots();
}

QCoro::Task<> ProductCreatePage::askPhoto(int slot)
{
    const QPointer<ProductCreatePage> self(this);
    const QString path = co_await Ask::openFile(this, {S::imgAdd(), {}, QStringLiteral("Images (*.png *.jpg *.jpeg *.webp)")});
    if (self && !path.isEmpty())
        setPhoto(slot, path);
}

QCoro::Task<> ProductCreatePage::askPhotos()
{
    const QPointer<ProductCreatePage> self(this);
    const QStringList paths =
        co_await Ask::openFiles(this, {S::imgAdd(), {}, QStringLiteral("Images (*.png *.jpg *.jpeg *.webp)")});
    if (self && !paths.isEmpty())
        setPhotos(paths);
}

void ProductCreatePage::setPhoto(int slot, const QString &path)
{
    m_state->setPhoto(slot, path);
    drawSlots();
}

void ProductCreatePage::setPhotos(const QStringList &paths)
{
    m_state->setPhotos(paths);
    drawSlots();
}

void ProductCreatePage::drawSlots()
{
    for (int i = 0; i < Slots; ++i) {
        QToolButton *slot = m_slotButtons.at(i);
        const QString path = m_state->photos().at(i);
        m_clearButtons.at(i)->setVisible(!path.isEmpty());
        if (path.isEmpty()) {
            slot->setIcon(Icons::faIcon(Icons::Fa::Plus, 28, Theme::Muted));
            slot->setIconSize(QSize(28, 28));
            Tr::toolTip(slot, &S::imgAdd);
        } else {
            // Null while the worker reads it, and for a file that cannot be read.
            const QPixmap photo = m_pictures->picture(path);
            slot->setIcon(photo.isNull() ? QIcon() : QIcon(photo));
            slot->setIconSize(ProductPhotoSize);
            Tr::toolTip(slot, [path] { return PlainTip::of(path); });
        }
    }
}

QCoro::Task<> ProductCreatePage::submit()
{
    QPointer<QWidget> where = this;
    const QString title = m_title->text();
    const QString sku = m_sku->text();
    if (title.isEmpty() || sku.isEmpty() || !m_state->anyPhoto()) {
        Tools::showWarnToast(S::pifm(), {.context = where});
        co_return;
    }
    // A price the form cannot read is refused rather than sent as 0.
    const std::optional<double> price = ProductOptions::parsePrice(m_price->text());
    if (!price) {
        Tools::showWarnToast(S::priceInvalid(), {.context = where});
        co_return;
    }
    m_submit->setEnabled(false);
    ProductOptions::Form form;
    const std::optional<LoginModel> user = Settings::user.find();
    form.uid = user ? user->id : 0;
    form.title = title;
    form.price = *price;
    form.category = m_category->currentData().toLongLong();
    form.condition = m_condition->currentData().toLongLong();
    form.inventory = m_inventory->currentData().toLongLong();
    form.desc = m_desc->toPlainText();
    form.tag = m_tag->text();
    form.sku = sku;
    form.brand = m_brand->text();
    ProductCreateState *state = m_state;
    const auto create = [state, form] { return state->create(form); };
    const auto created = co_await CallToast::answer(this, create, {.onFail = CallToast::Toast::Warn});
    if (!created.screenAlive)
        co_return;
    m_submit->setEnabled(true);
    if (!created.answer.ok)
        co_return;
    m_title->clear();
    m_price->clear();
    m_sku->clear();
    m_desc->clear();
    m_tag->clear();
    drawSlots();
}
