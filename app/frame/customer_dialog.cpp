// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "customer_dialog.h"

#include "api/api_keys.h"
#include "generated/l10n.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/painted_marks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "support_qr.h"
#include "util/net/web_links.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "util/tables/support_contacts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace Tools {
namespace {

QWidget *titled(Tr::Make title, QWidget *body)
{
    auto *box = new QWidget;
    auto *heading = new QLabel(box);
    heading->setObjectName(QStringLiteral("heading"));
    Tr::text(heading, std::move(title));
    Theme::setLook(heading, Theme::Look::DialogHeading);
    auto *line = new QFrame(box);
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    Theme::setLook(line, Theme::Look::DialogLine);
    auto *layout = BoxLayout::column(box, {}, 8);
    layout->addWidget(heading);
    layout->addWidget(line);
    body->setParent(box);
    layout->addWidget(body, 1);
    return box;
}

// The light grey panel that holds the rows.
QWidget *rowsPanel(const QList<QLayout *> &rows)
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("CustomerRows"));
    panel->setAttribute(Qt::WA_StyledBackground);
    Theme::setLook(panel, Theme::Look::CustomerRows);
    auto *layout = BoxLayout::column(panel, {10, 10, 10, 10}, 10);
    for (QLayout *row : rows)
        layout->addLayout(row);
    return panel;
}

// A row's text in the interface language.
QLabel *catalogueText(Tr::Make text)
{
    auto *label = new QLabel;
    Tr::text(label, std::move(text));
    return label;
}

QHBoxLayout *row(char32_t glyph, const QColor &color, QLabel *label, const QList<QPushButton *> &buttons)
{
    auto *layout = new QHBoxLayout;
    layout->setSpacing(0);
    auto *icon = new QLabel;
    icon->setPixmap(Icons::glyphPixmap(Icons::fontAwesome(18), glyph, 22, color, 2.0));
    label->setObjectName(QStringLiteral("rowText"));
    Theme::setLook(label, Theme::Look::RowText);
    layout->addWidget(icon);
    layout->addSpacing(15);
    layout->addWidget(label, 1);
    for (QPushButton *b : buttons) {
        layout->addSpacing(6);
        layout->addWidget(b);
    }
    return layout;
}

QPushButton *primaryButton(const QString &name, const QString &text)
{
    auto *b = new QPushButton(text);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    Theme::setLook(b, Theme::Look::SmallPrimaryButton);
    return b;
}

// The QR picture with rounded corners.
QLabel *qrPicture()
{
    constexpr int Side = 200;
    const QImage code = SupportQr::picture(SupportContacts::chatLink(), Side * 2);
    QPixmap rounded = PaintedMarks::clear(QSize(Side * 2, Side * 2));
    {
        QPainter painter(&rounded);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(0, 0, Side * 2, Side * 2), 20, 20);
        painter.setClipPath(clip);
        painter.drawImage(QRect(0, 0, Side * 2, Side * 2), code);
    }
    rounded.setDevicePixelRatio(2.0);
    auto *label = new QLabel;
    label->setObjectName(QStringLiteral("qr"));
    label->setFixedSize(Side, Side);
    label->setPixmap(rounded);
    return label;
}

void showWeixinQr(QWidget *context)
{
    auto *body = new QWidget;
    auto *layout = BoxLayout::column(body, {0, 10, 0, 0});
    layout->addWidget(qrPicture(), 0, Qt::AlignHCenter);
    PopupDialog::open(context, titled([] { return QStringLiteral("WeChat"); }, body), QSize(240, 300));
}

PopupDialog *parentDialog(QWidget *context, const CompanyModel &parent)
{
    const QString digits = QString::number(parent.phone);
    QPushButton *copy = primaryButton(QStringLiteral("copy"), S::copy());
    Tr::text(copy, &S::copy);
    auto *number = new QLabel(QStringLiteral("+") + digits);
    number->setTextFormat(Qt::PlainText);
    QWidget *panel = rowsPanel({row(Icons::Fa::Phone, Theme::Primary, number, {copy})});
    PopupDialog *dialog = PopupDialog::open(context, titled(&S::c96, panel), QSize(350, 170));
    if (!dialog)
        return nullptr;
    QObject::connect(copy, &QPushButton::clicked, dialog, [dialog, digits] {
        QGuiApplication::clipboard()->setText(digits);
        if (dialog->isOpen())
            Tools::showOkToast(S::copySuccess(), {dialog});
    });
    return dialog;
}

PopupDialog *supportDialog(QWidget *context)
{
    QPushButton *qr = primaryButton(QStringLiteral("qr"), S::c72());
    QPushButton *openChat = primaryButton(QStringLiteral("openChat"), S::open());
    QPushButton *openMail = primaryButton(QStringLiteral("openMail"), S::open());
    Tr::text(qr, &S::c72);
    Tr::text(openChat, &S::open);
    Tr::text(openMail, &S::open);
    QWidget *panel = rowsPanel({row(Icons::Brand::Weixin, Theme::WeChat, catalogueText(&S::c98), {qr, openChat}),
                                row(Icons::Fa::Envelope, Theme::Primary, catalogueText(&S::d1), {openMail})});
    PopupDialog *dialog = PopupDialog::open(context, titled(&S::c96, panel), QSize(400, 167));
    if (!dialog)
        return nullptr;
    QPointer<QWidget> opener(context);
    QObject::connect(qr, &QPushButton::clicked, dialog, [dialog, opener] {
        dialog->closeDialog();
        if (opener)
            showWeixinQr(opener);
    });
    QObject::connect(openChat, &QPushButton::clicked, dialog, [dialog] {
        dialog->closeDialog();
        Tools::launchWebURL(SupportContacts::chatLink());
    });
    QObject::connect(openMail, &QPushButton::clicked, dialog, [dialog, opener] {
        dialog->closeDialog();
        const LaunchResult sent = Tools::launchEmailURL(S::c100(), S::c99());
        if (!sent.ok && opener && opener->isVisible())
            Tools::showWarnToast(sent.msg, {opener});
    });
    return dialog;
}

} // namespace

QCoro::Task<> showCustomer(QWidget *context)
{
    // A parent company counts only while someone is signed in: a signed-out sub-company whose
    // parent record is still stored gets the maker's support.
    const std::optional<CompanyModel> parent = ApiKeys::parent.find();
    PopupDialog *dialog = parent && Settings::user.find() ? parentDialog(context, *parent) : supportDialog(context);
    if (dialog)
        co_await dialog->closed();
}

} // namespace Tools
