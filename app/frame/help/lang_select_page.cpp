// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "lang_select_page.h"

#include "api/help_api.h"
#include "generated/l10n.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/theme/looks.h"
#include "kit/theme/tr.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/flag_view.h"
#include "util/config/config.h"
#include "util/store/settings.h"
#include "websocket/ws_chat.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr qint64 HelpAge = 5;

QString languageOf(const QString &locale)
{
    return locale.section(QLatin1Char('_'), 0, 0);
}

// One row: a check box, the flag and the language's own name. The whole row is the button.
class LangRow : public QPushButton
{
public:
    LangRow(const LangSelectPage::Entry &entry, bool current, QWidget *parent)
        : QPushButton(parent)
    {
        const QString code = languageOf(QString::fromLatin1(entry.locale));
        setObjectName(code);
        setCursor(Qt::PointingHandCursor);
        setFlat(true);
        setFixedHeight(40);
        Theme::setLook(this, Theme::Look::LangRow);
        auto *box = new QCheckBox(this);
        box->setChecked(current);
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setFocusPolicy(Qt::NoFocus);
        auto *flag = new FlagView(QSize(20, 15), 0, this);
        flag->setCountry(QString::fromLatin1(entry.country));
        auto *name = new QLabel(Config::cnName().value(code, QStringLiteral("English")), this);
        Theme::setLook(name, Theme::Look::RowText);
        auto *layout = BoxLayout::row(this, {8, 0, 8, 0}, 10);
        layout->addWidget(box);
        layout->addWidget(flag);
        layout->addWidget(name, 1);
    }
};

} // namespace

const QList<LangSelectPage::Entry> &LangSelectPage::entries()
{
    static const QList<Entry> table{
        {"en", "US"}, {"ko_KR", "KR"}, {"ms_MY", "MY"}, {"vi_VN", "VN"}, {"zh_CN", "CN"},
    };
    return table;
}

LangSelectPage::LangSelectPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LangSelectPage"));
    auto *heading = new QLabel(this);
    Tr::text(heading, &S::language);
    Theme::setLook(heading, Theme::Look::LangHeading);
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    Theme::setLook(divider, Theme::Look::LightRule);

    auto *list = new QWidget;
    list->setObjectName(QStringLiteral("LangRows"));
    Theme::setLook(list, Theme::Look::LangRows);
    auto *rows = BoxLayout::column(list, {}, 0);
    const QString current = languageOf(S::currentLocaleName());
    for (const Entry &entry : entries()) {
        const QString code = languageOf(QString::fromLatin1(entry.locale));
        auto *row = new LangRow(entry, code == current, list);
        connect(row, &QPushButton::clicked, this, [this, code] { Q_EMIT chosen(code); });
        rows->addWidget(row);
        m_rows << row;
    }
    rows->addStretch();
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    Theme::setLook(scroll, Theme::Look::WhiteScroll);
    scroll->setWidgetResizable(true);
    scroll->setWidget(list);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *layout = BoxLayout::column(this, {}, 6);
    layout->addWidget(heading);
    layout->addWidget(divider);
    layout->addWidget(scroll, 1);
}

void LangSelectPage::open(QWidget *context)
{
    auto *page = new LangSelectPage;
    PopupDialog *dialog = PopupDialog::open(context, page, QSize(250, 260), PopupDialog::Size::Fill);
    if (!dialog)
        return;
    QObject::connect(page, &LangSelectPage::chosen, dialog, [dialog](const QString &code) {
        dialog->closeDialog();
        // The root loads the language when the key changes; the open chat's translations and
        // the articles are asked for again, also when the same language was chosen again.
        Settings::lang.set(code);
        if (const QString chat = WsChat::currentChat.get(); !chat.isEmpty())
            WsChat::reqTranslateChat(chat);
        HelpApi::apiHelps(HelpAge);
    });
}
