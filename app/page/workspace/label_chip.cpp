// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "label_chip.h"

#include "api/contact_group_api.h"
#include "kit/chat/card_paint.h"
#include "kit/pick/contact_category_pick.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/widgets/box_layouts.h"
#include "util/text/tools_text.h"
#include "workspace_keys.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>

LabelChip::LabelChip(Mark mark, QWidget *parent)
    : QFrame(parent)
    , m_markKind(mark)
    , m_mark(new QLabel(this))
    , m_name(new QLabel(this))
    , m_close(new QToolButton(this))
    , m_state(new LabelChipState(this))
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

QCoro::Task<> LabelChip::refresh()
{
    const qint64 filter = WorkspaceKeys::labelFilter.get();
    if (filter == 0 || !m_allowed) {
        m_state->forget();
        hide();
        co_return;
    }
    const QPointer<LabelChip> self(this);
    const LabelChipState::Lookup found = co_await m_state->find(filter);
    if (!self || !found.current)
        co_return;
    if (const std::optional<ContactGroupModel> &category = found.category) {
        const ContactGroupModel &c = *category;
        const QColor color = QColor::fromRgba(Tools::hexStringToHexInt(c.color));
        const qreal ratio = devicePixelRatioF();
        m_mark->setPixmap(m_markKind == Mark::Circle
                              ? Icons::glyphPixmap(Icons::fontAwesome(10), Icons::Fa::Circle, 10, color, ratio)
                              : Icons::glyphPixmap(Icons::fontAwesome(12), Icons::Fa::Tag, 14, color, ratio));
        m_name->setText(c.name);
        show();
        co_return;
    }
    // A category no longer known shows no chip; the list stays filtered by its id.
    hide();
}

QCoro::Task<> LabelChip::selectChatLabel(QWidget *context)
{
    if (const std::optional<qint64> picked = co_await ContactCategoryPick::one(context))
        WorkspaceKeys::labelFilter.set(*picked);
}
