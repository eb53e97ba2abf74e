// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "label_chip.h"

#include "kit/chat/card_paint.h"
#include "kit/pick/contact_category_pick.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/widgets/box_layouts.h"
#include "util/store/boxes.h"
#include "util/text/tools_text.h"
#include "workspace_keys.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

LabelChip::LabelChip(Mark mark, QWidget *parent)
    : QFrame(parent)
    , m_markKind(mark)
    , m_mark(new QLabel(this))
    , m_name(new QLabel(this))
    , m_close(new QToolButton(this))
{
    setObjectName(QStringLiteral("LabelChip"));
    Theme::setLook(this, Theme::Look::LabelChip);
    auto *row = BoxLayout::row(this, {10, 2, 4, 2}, 6);
    row->addWidget(m_mark);
    m_name->setTextFormat(Qt::PlainText);
    row->addWidget(m_name);
    m_close->setAutoRaise(true);
    m_close->setIcon(Icons::faIcon(Icons::Fa::Xmark, 12, Theme::Icon));
    row->addWidget(m_close);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    connect(m_close, &QToolButton::clicked, this, [] { WorkspaceKeys::labelFilter.set(0); });
    WorkspaceKeys::labelFilter.listen(this, [this] { refresh(); });
    // The categories arrive with their synchronisation and change with it.
    Boxes::contactCategories().listen({}, this, [this] { refresh(); });
    hide();
    refresh();
}

void LabelChip::setAllowed(bool allowed)
{
    m_allowed = allowed;
    refresh();
}

QString LabelChip::name() const
{
    return m_name->text();
}

QPixmap LabelChip::markPixmap() const
{
    return m_mark->pixmap();
}

void LabelChip::refresh()
{
    const std::optional<ContactGroupModel> category =
        LabelChipState::shown(WorkspaceKeys::labelFilter.get(), m_allowed);
    if (!category) {
        hide();
        return;
    }
    const QColor color = QColor::fromRgba(Tools::hexStringToHexInt(category->color));
    const qreal ratio = devicePixelRatioF();
    m_mark->setPixmap(m_markKind == Mark::Circle
                          ? Icons::glyphPixmap(Icons::fontAwesome(10), Icons::Fa::Circle, 10, color, ratio)
                          : Icons::glyphPixmap(Icons::fontAwesome(12), Icons::Fa::Tag, 14, color, ratio));
    m_name->setText(category->name);
    show();
}

QCoro::Task<> LabelChip::selectChatLabel(QWidget *context)
{
    if (const std::optional<qint64> picked = co_await ContactCategoryPick::one(context))
        WorkspaceKeys::labelFilter.set(*picked);
}
