// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "update_dialog.h"

#include "generated/l10n.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/spinners.h"
#include "util/net/web_links.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int StatusSide = 36;

QPixmap statusGlyph(char32_t glyph, const QColor &color)
{
    return Icons::glyphPixmap(Icons::fontAwesome(StatusSide), glyph, StatusSide, color, 2.0);
}

} // namespace

UpdateDialog::UpdateDialog()
    : m_title(new QLabel(S::update(), this))
    , m_spinner(new InkDropSpinner(StatusSide, Theme::Primary, Theme::Row, this))
    , m_icon(new QLabel(this))
    , m_text(new QLabel(S::updateChecking(), this))
    , m_note(new QLabel(this))
    , m_address(new QLineEdit(this))
    , m_close(new QPushButton(S::close(), this))
    , m_download(new QPushButton(S::updateDownloadPage(), this))
{
    setObjectName(QStringLiteral("UpdateDialog"));
    Tr::text(m_title, &S::update);
    Tr::text(m_text, &S::updateChecking);
    Tr::text(m_close, &S::close);
    Tr::text(m_download, &S::updateDownloadPage);
    m_title->setObjectName(QStringLiteral("PageTitle"));
    m_icon->setFixedSize(StatusSide, StatusSide);
    m_icon->hide();
    m_text->setWordWrap(true);
    Theme::setLook(m_text, Theme::Look::UpdateText);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The answer names the release as the feed gives it, and the note may carry the system's words.
    m_text->setTextFormat(Qt::PlainText);
    m_note->setTextFormat(Qt::PlainText);
    m_note->setWordWrap(true);
    Theme::setTextStyle(m_note, Theme::TextStyle::Danger);
    m_note->hide();
    // The address is there to be copied when no browser opens it.
    m_address->setReadOnly(true);
    m_address->hide();
    m_close->setObjectName(QStringLiteral("Link"));
    m_download->setObjectName(QStringLiteral("Primary"));
    m_download->hide();
    for (QPushButton *button : {m_close, m_download})
        button->setCursor(Qt::PointingHandCursor);

    auto *status = new QHBoxLayout;
    status->setSpacing(14);
    status->addWidget(m_spinner, 0, Qt::AlignVCenter);
    status->addWidget(m_icon, 0, Qt::AlignVCenter);
    status->addWidget(m_text, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_close);
    buttons->addSpacing(12);
    buttons->addWidget(m_download);
    auto *layout = BoxLayout::column(this, {24, 20, 24, 20}, 14);
    layout->addWidget(m_title);
    layout->addLayout(status);
    layout->addWidget(m_note);
    layout->addWidget(m_address);
    layout->addStretch();
    layout->addLayout(buttons);
    // One size for every state: the panel is placed once, when it opens.
    setFixedSize(460, 240);

    connect(m_close, &QPushButton::clicked, this, [this] {
        if (PopupDialog *dialog = PopupDialog::of(this))
            dialog->closeDialog();
    });
    connect(m_download, &QPushButton::clicked, this, &UpdateDialog::openDownloadPage);
}

UpdateDialog *UpdateDialog::open(QWidget *context)
{
    auto *content = new UpdateDialog;
    PopupDialog *dialog = PopupDialog::open(context, content, QSize(500, 300));
    if (!dialog)
        return nullptr; // no window to show it in; the dialog has dropped the content
    // The check reads the public feed only: the start-up's component check, which ends the session
    // on the sign-in screen, must not close the answer to a click on "Update".
    dialog->setOutlivesSession(true);
    return content;
}

UpdateDialog *UpdateDialog::current(QWidget *context)
{
    QWidget *window = context ? context->window() : nullptr;
    if (!window)
        return nullptr;
    for (UpdateDialog *dialog : window->findChildren<UpdateDialog *>())
        if (PopupDialog *popup = PopupDialog::of(dialog); popup && popup->isOpen())
            return dialog;
    return nullptr;
}

void UpdateDialog::showResult(const UpdateFeed::Check &check, const QString &runningVersion)
{
    using UpdateFeed::Outcome;
    m_spinner->hide();
    m_page.clear();
    switch (check.outcome) {
    case Outcome::Newer:
        m_icon->setPixmap(statusGlyph(Icons::Fa::CircleArrowDown, Theme::Primary));
        Tr::text(m_text, [latest = check.latestVersion, runningVersion] { return S::updateAvailable(latest, runningVersion); });
        m_page = check.downloadPage;
        break;
    case Outcome::Latest:
        m_icon->setPixmap(statusGlyph(Icons::Fa::CircleCheck, Theme::Online));
        Tr::text(m_text, [runningVersion] { return S::updateLatest(runningVersion); });
        break;
    case Outcome::Unreachable:
    case Outcome::Unreadable:
        m_icon->setPixmap(statusGlyph(Icons::Fa::TriangleExclamation, Theme::Warning));
        Tr::text(m_text, check.outcome == Outcome::Unreachable ? &S::netUnreachable : &S::updateUnreadable);
        break;
    }
    m_icon->show();
    m_download->setVisible(!m_page.isEmpty());
    if (m_download->isVisible())
        m_download->setFocus();
}

void UpdateDialog::openDownloadPage()
{
    const Tools::LaunchResult opened = Tools::launchWebURL(m_page);
    if (opened.ok) {
        if (PopupDialog *dialog = PopupDialog::of(this))
            dialog->closeDialog();
        return;
    }
    // No browser: the operator is told, and gets the address to open it another way. The telling
    // follows a switch of the interface language.
    if (opened.msg == S::c62())
        Tr::text(m_note, &S::c62);
    else
        Tr::text(m_note, [said = opened.msg] { return said; });
    m_note->show();
    m_address->setText(m_page);
    m_address->setCursorPosition(0);
    m_address->show();
}

QString UpdateDialog::text() const
{
    return m_text->text();
}

QString UpdateDialog::note() const
{
    return m_note->isVisibleTo(this) ? m_note->text() : QString();
}

QString UpdateDialog::address() const
{
    return m_address->isVisibleTo(this) ? m_address->text() : QString();
}
