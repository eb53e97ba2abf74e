// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "name_change_page.h"

#include "api/ftag_api.h"
#include "api/label_api.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/call_then_toast.h"
#include "generated/l10n.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

FtagModel asFileTag(const LabelModel &item)
{
    FtagModel tag;
    tag.id = item.id;
    tag.name = item.name;
    tag.createAt = item.createAt;
    tag.uid = item.uid;
    return tag;
}

QCoro::Task<ApiResult> saveNamed(NameChangePage::Kind kind, bool add, LabelModel item)
{
    // One awaited call per branch: gcc 12 mishandles a co_await inside a conditional expression.
    ApiResult saved;
    if (kind == NameChangePage::Kind::DeviceLabel) {
        if (add)
            saved = co_await LabelApi::apiLabelAdd(item);
        else
            saved = co_await LabelApi::apiLabelMod(item);
    } else if (kind == NameChangePage::Kind::AdMaterialLabel) {
        if (add)
            saved = co_await AdvLabelApi::apiAdvLabelAdd(item);
        else
            saved = co_await AdvLabelApi::apiAdvLabelMod(item);
    } else {
        const FtagModel tag = asFileTag(item);
        if (add)
            saved = co_await FtagApi::apiFtagAdd(tag);
        else
            saved = co_await FtagApi::apiFtagMod(tag);
        // The box `ftag` follows at once, so that the category names shown elsewhere are current.
        if (saved.ok)
            FtagApi::apiFtagList(1, 1000, 0);
    }
    co_return saved;
}

} // namespace

NameChangePage::NameChangePage(Kind kind, bool add, const LabelModel &item, qint64 uid, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_add(add)
{
    setObjectName(kind == Kind::FileTag          ? QStringLiteral("TagChangePage")
                  : kind == Kind::DeviceLabel    ? QStringLiteral("LabelChangePage")
                                                 : QStringLiteral("AdvLabelChangePage"));
    if (add) {
        m_working.uid = uid;
    } else {
        // A copy through the record's JSON form: nothing of the caller's record is shared.
        m_working = Record::fromJson<LabelModel>(Record::toJson(item));
    }
    const bool tag = kind == Kind::FileTag;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    auto *bar = new QHBoxLayout;
    auto *title = new QLabel(add ? (tag ? S::addCategory() : S::addLabel()) : S::setting(), this);
    title->setObjectName(QStringLiteral("PageTitle"));
    auto *submitButton = new QPushButton(Icons::faIcon(0xF00C, 14, Qt::white), S::submit(), this);
    submitButton->setObjectName(QStringLiteral("Primary"));
    connect(submitButton, &QPushButton::clicked, this, [this] { submit(); });
    bar->addWidget(title);
    bar->addStretch();
    bar->addWidget(submitButton);
    column->addLayout(bar);

    auto *body = new QWidget(this);
    body->setFixedWidth(400);
    auto *line = new QHBoxLayout(body);
    line->setContentsMargins(0, 16, 0, 0);
    auto *icon = new QLabel(body);
    icon->setPixmap(Icons::faIcon(0xF02B, 16, Theme::FieldGlyph).pixmap(16, 16));
    m_name = new QLineEdit(body);
    m_name->setObjectName(QStringLiteral("name"));
    m_name->setText(m_working.name);
    line->addWidget(icon);
    line->addWidget(m_name, 1);
    line->addWidget(new QLabel(tag ? S::cate() : S::label(), body));
    auto *centre = new QHBoxLayout;
    centre->addStretch();
    centre->addWidget(body, 0, Qt::AlignTop);
    centre->addStretch();
    column->addLayout(centre);
    column->addStretch();
}

QCoro::Task<> NameChangePage::submit()
{
    if (m_sending)
        co_return;
    m_working.name = m_name->text();
    const Kind kind = m_kind;
    const bool add = m_add;
    const LabelModel item = m_working;
    m_sending = true;
    const QPointer<NameChangePage> self(this);
    const auto call = [kind, add, item] { return saveNamed(kind, add, item); };
    co_await CallToast::answer(this, call);
    if (self)
        m_sending = false;
}
