// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "contact_category_select.h"

#include "generated/l10n.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/frame_keys.h"
#include "kit/widgets/box_layouts.h"
#include "model/contact_group_model.h"
#include "util/store/boxes.h"
#include "util/text/tools_text.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

constexpr int CategorySelectWidth = 300;
constexpr int CategorySelectRowHeight = 30;

ContactCategorySelectPage::AddCategory &categorySelectAddHook()
{
    static ContactCategorySelectPage::AddCategory hook;
    return hook;
}

} // namespace

void ContactCategorySelectPage::setAddCategory(AddCategory open)
{
    categorySelectAddHook() = std::move(open);
}

bool ContactCategorySelectPage::addCategoryInstalled()
{
    return static_cast<bool>(categorySelectAddHook());
}

ContactCategorySelectPage::ContactCategorySelectPage(qint64 selected, QWidget *parent)
    : QWidget(parent)
    , m_selected(selected)
{
    setObjectName(QStringLiteral("ContactCategorySelect"));
    setFixedWidth(CategorySelectWidth);

    auto *title = new QLabel(this);
    Tr::text(title, &S::selectCategory);
    title->setObjectName(QStringLiteral("PickerTitle"));
    QFont titleFont = title->font();
    titleFont.setPixelSize(Theme::Px::PickerTitle);
    title->setFont(titleFont);

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QSize app = Tools::getAppSize();
    scroll->setFixedHeight(qMax(CategorySelectRowHeight * 3, int((app.isEmpty() ? 700 : app.height()) * 0.36)));
    m_list = new QWidget(scroll);
    m_rows = BoxLayout::column(m_list, {}, 0);
    scroll->setWidget(m_list);

    auto *add = new QPushButton(Icons::faIcon(Icons::Fa::Plus, 14, Theme::Primary), QString(), this);
    Tr::text(add, &S::addCategory);
    add->setObjectName(QStringLiteral("Link"));
    connect(add, &QPushButton::clicked, this, [this] {
        const AddCategory open = categorySelectAddHook();
        Q_EMIT cancelled();
        if (open)
            open();
    });

    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setObjectName(QStringLiteral("Divider"));

    auto *cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("cancel"));
    Tr::text(cancel, &S::cancel);
    auto *submit = new QPushButton(this);
    Tr::text(submit, &S::submit);
    submit->setObjectName(QStringLiteral("Primary"));
    submit->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &ContactCategorySelectPage::cancelled);
    connect(submit, &QPushButton::clicked, this, [this] { Q_EMIT submitted(m_selected); });

    auto *foot = new QHBoxLayout;
    foot->addStretch();
    foot->addWidget(cancel);
    foot->addSpacing(8);
    foot->addWidget(submit);

    auto *column = BoxLayout::column(this, {16, 16, 16, 12});
    column->addWidget(title);
    column->addWidget(scroll);
    column->addWidget(add, 0, Qt::AlignLeft);
    column->addWidget(divider);
    column->addLayout(foot);
    fill();
}

QList<QCheckBox *> ContactCategorySelectPage::rows() const
{
    return m_list->findChildren<QCheckBox *>();
}

void ContactCategorySelectPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fill();
}

void ContactCategorySelectPage::fill()
{
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const qreal ratio = devicePixelRatioF();
    QList<ContactGroupModel> categories = Boxes::contactCategories().all();
    std::sort(categories.begin(), categories.end(),
              [](const ContactGroupModel &a, const ContactGroupModel &b) { return a.id < b.id; });
    for (const ContactGroupModel &category : std::as_const(categories)) {
        auto *row = new QWidget(m_list);
        row->setFixedHeight(CategorySelectRowHeight);
        auto *line = BoxLayout::row(row, {4, 0, 4, 0});
        auto *tick = new QCheckBox(category.name, row);
        tick->setProperty("categoryId", category.id);
        tick->setChecked(category.id == m_selected);
        connect(tick, &QCheckBox::toggled, this, [this, id = category.id](bool on) {
            if (on)
                m_selected = id;
            else if (m_selected == id)
                m_selected = 0;
            for (QCheckBox *other : rows())
                if (other->property("categoryId").toLongLong() != m_selected && other->isChecked()) {
                    const QSignalBlocker quiet(other);
                    other->setChecked(false);
                }
        });
        auto *mark = new QLabel(row);
        mark->setFixedWidth(30);
        mark->setAlignment(Qt::AlignCenter);
        mark->setPixmap(Icons::glyphPixmap(Icons::fontAwesome(18), Icons::Fa::Tag, 18,
                                           QColor::fromRgba(Tools::hexStringToHexInt(category.color)), ratio));
        line->addWidget(tick, 1);
        line->addWidget(mark);
        m_rows->addWidget(row);
    }
    m_rows->addStretch();
}

QCoro::Task<std::optional<qint64>> ContactCategorySelectPage::ask(QWidget *context, qint64 selected)
{
    auto *page = new ContactCategorySelectPage(selected);
    auto answer = std::make_shared<std::optional<qint64>>();
    QPointer<PopupDialog> dialog = PopupDialog::open(context, page, QSize(CategorySelectWidth + 40, 2000));
    if (!dialog)
        co_return std::nullopt;
    connect(page, &ContactCategorySelectPage::submitted, dialog, [answer, dialog](qint64 id) {
        *answer = id;
        if (dialog)
            dialog->closeDialog();
    });
    connect(page, &ContactCategorySelectPage::cancelled, dialog, [dialog] {
        if (dialog)
            dialog->closeDialog();
    });
    QCoro::Task<> closed = dialog->closed();
    co_await std::move(closed);
    co_return *answer;
}
