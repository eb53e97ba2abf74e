// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "facebook_key_gen_box.h"

#include "generated/l10n.h"
#include "key_gen_box.h"
#include "kit/pick/picker_fields.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace Collect {

QString postKeyword(const QString &content, std::optional<qint64> dialCode)
{
    QString keyword = content;
    if (dialCode)
        keyword += QStringLiteral(" +") + QString::number(*dialCode);
    return keyword.trimmed();
}

} // namespace Collect

FacebookKeyGenBox::FacebookKeyGenBox(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FacebookKeyGenBox"));
    // The builder stands in a column of its own width at the top, in the middle of the tab.
    auto *outer = new QVBoxLayout(this);
    outer->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    auto *holder = new QWidget(this);
    holder->setFixedWidth(460);
    outer->addWidget(holder);
    auto *column = new QVBoxLayout(holder);

    QPointer<FacebookKeyGenBox> self(this);
    m_country = KeyGen::countryField(holder, [self](std::optional<qint64> code) {
        if (self)
            self->setDialCode(code);
    });
    m_country->setFixedWidth(350);
    column->addWidget(m_country, 0, Qt::AlignHCenter);

    m_content = KeyGen::clearableLine(holder, column, &S::includeTxt, true, [this] { compose(); });
    m_content->setObjectName(QStringLiteral("fbKeyGenContent"));

    // The WhatsApp link hosts, put into the content in place of what it held.
    const KeyGen::HostButtons hosts = KeyGen::hostButtons(holder, column, [this](const QString &host) {
        m_content->setText(host);
        compose();
    });
    m_groupLink = hosts.groupLink;
    m_shortLink = hosts.shortLink;

    m_shown = KeyGen::keywordCard(holder, column, [this] { copy(); }).shown;
}

void FacebookKeyGenBox::setDialCode(std::optional<qint64> code)
{
    m_dialCode = code;
    compose();
}

void FacebookKeyGenBox::compose()
{
    m_keyword = Collect::postKeyword(m_content->text(), m_dialCode);
    m_shown->setText(m_keyword);
}

void FacebookKeyGenBox::copy()
{
    KeyGen::copyKeyword(this, m_keyword);
}
