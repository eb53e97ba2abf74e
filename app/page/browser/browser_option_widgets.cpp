// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_option_widgets.h"

#include "generated/l10n.h"
#include "kit/ask/ask.h"
#include "kit/pick/picker_field.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/sys_tip.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/platform_widgets.h"
#include "kit/widgets/toggle_switch.h"
#include "page/routes/navigation.h"
#include "secret_field.h"
#include "service/launcher/browser_targets.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimeZone>
#include <QToolButton>
#include <QVBoxLayout>

namespace BrowserOptionWidgets {

QToolButton *targetButton(QWidget *parent, std::function<QList<BrowserExt::Target>()> offered,
                          std::function<void(qint64)> chosen)
{
    auto *button = new QToolButton(parent);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto *menu = new QMenu(button);
    // Each target shows its platform's mark before its name as the offered list writes it (X as
    // "twitter"); the button shows the chosen one's display name.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, offered] {
        menu->clear();
        for (const BrowserExt::Target &t : offered())
            menu->addAction(PlatformWidgets::platformIcon(t.code), t.name)->setData(t.code);
    });
    QObject::connect(menu, &QMenu::triggered, button, [chosen](QAction *a) { chosen(a->data().toLongLong()); });
    Ask::buttonMenu(button, menu);
    return button;
}

void showTarget(QToolButton *button, qint64 code)
{
    button->setIcon(PlatformWidgets::platformIcon(code));
    button->setText(BrowserExt::targetById(code).name);
}

namespace {

template<typename Field, typename Put>
QWidget *withPaste(QWidget *parent, Field *field, Put put)
{
    auto *box = new QWidget(parent);
    auto *row = BoxLayout::row(box, {});
    field->setParent(box);
    // At the top, beside its label, where a form gives the row more height than the field takes.
    row->addWidget(field, 1, Qt::AlignTop);
    auto *paste = new QToolButton(box);
    paste->setIcon(Icons::faIcon(Icons::Fa::Paste, 14, Theme::Icon));
    Tr::toolTip(paste, &S::paste);
    paste->setAutoRaise(true);
    QObject::connect(paste, &QToolButton::clicked, field,
                     [field, put] { put(field, QApplication::clipboard()->text()); });
    row->addWidget(paste, 0, Qt::AlignTop);
    return box;
}

} // namespace

QWidget *pasteEditor(QWidget *parent, QPlainTextEdit *editor)
{
    return withPaste(parent, editor, [](QPlainTextEdit *e, const QString &text) { e->setPlainText(text); });
}

QWidget *pasteEditor(QWidget *parent, SecretField *field)
{
    return withPaste(parent, field, [](SecretField *f, const QString &text) { f->setText(text); });
}

QWidget *timezoneRow(QWidget *parent, QComboBox *combo)
{
    auto *box = new QWidget(parent);
    auto *row = BoxLayout::row(box, {});
    combo->setParent(box);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (const QByteArray &id : QTimeZone::availableTimeZoneIds())
        combo->addItem(QString::fromLatin1(id));
    combo->completer()->setFilterMode(Qt::MatchContains);
    combo->completer()->setCompletionMode(QCompleter::PopupCompletion);
    // The field names what it holds, and while it has the focus, that typing searches.
    QLineEdit *edit = combo->lineEdit();
    Tr::placeholder(edit, &S::selectTimezone);
    QObject::connect(qApp, &QApplication::focusChanged, edit, [edit] {
        Tr::placeholder(edit, edit->hasFocus() ? &S::searchTimezones : &S::selectTimezone);
    });
    combo->setCurrentIndex(-1);
    auto *clear = new QToolButton(box);
    clear->setIcon(Icons::faIcon(Icons::Fa::Xmark, 12, Theme::Icon));
    clear->setAutoRaise(true);
    QObject::connect(clear, &QToolButton::clicked, combo, [combo] { showTimezone(combo, QString()); });
    row->addWidget(clear);
    row->addWidget(combo, 1);
    return box;
}

void showTimezone(QComboBox *combo, const QString &zone)
{
    if (zone.isEmpty()) {
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
        return;
    }
    int index = combo->findText(zone, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        combo->addItem(zone);
        index = combo->count() - 1;
    }
    combo->setCurrentIndex(index);
}

QString chosenTimezone(const QComboBox *combo)
{
    const QString typed = combo->currentText();
    if (typed.isEmpty())
        return QString();
    if (combo->findText(typed, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return typed;
    return combo->currentIndex() < 0 ? QString() : combo->itemText(combo->currentIndex());
}

QLabel *caption(QWidget *parent, Tr::Make make)
{
    auto *label = new QLabel(parent);
    Tr::text(label, std::move(make));
    return label;
}

QToolButton *langModeButton(QWidget *parent, std::function<void(QString)> chosen)
{
    auto *button = new QToolButton(parent);
    button->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(button);
    QAction *hand = menu->addAction(QString());
    hand->setData(QStringLiteral("hand"));
    Tr::text(hand, &S::deflanghand);
    QAction *ip = menu->addAction(QString());
    ip->setData(QStringLiteral("auto"));
    Tr::text(ip, &S::deflangip);
    QObject::connect(menu, &QMenu::triggered, button, [chosen](QAction *a) { chosen(a->data().toString()); });
    Ask::buttonMenu(button, menu);
    return button;
}

void showLangMode(QToolButton *button, QLineEdit *lang, const QString &mode)
{
    const bool hand = mode == QLatin1String("hand");
    Tr::text(button, [hand] { return hand ? S::deflanghand() : S::deflangip(); });
    lang->setVisible(hand);
}

LangRow langRow(QWidget *parent, std::function<void(QString)> chosen)
{
    LangRow out;
    out.row = new QWidget(parent);
    auto *layout = BoxLayout::row(out.row, {});
    out.lang = new QLineEdit(out.row);
    out.lang->setAlignment(Qt::AlignCenter);
    out.mode = langModeButton(out.row, std::move(chosen));
    layout->addWidget(out.lang, 1);
    layout->addWidget(out.mode);
    return out;
}

void bindPickerFields(PickerField *proxy, PickerField *preProxy, PickerField *label, Tr::Make proxyHint)
{
    proxy->setObjectName(QStringLiteral("targetProxy"));
    preProxy->setObjectName(QStringLiteral("presetProxy"));
    label->setObjectName(QStringLiteral("label"));
    proxy->bindTexts(&S::targetProxy, std::move(proxyHint));
    preProxy->bindTexts(&S::presetProxy, &S::allowEmpty);
    label->bindTexts(&S::label, &S::allowEmpty);
}

QPushButton *cookieChangeLink(QWidget *parent)
{
    auto *link = new QPushButton(parent);
    Tr::text(link, &S::cookieChange);
    link->setObjectName(QStringLiteral("Link"));
    QObject::connect(link, &QPushButton::clicked, link, [] { Navigation::go(QStringLiteral("/ai/cookie_change")); });
    return link;
}

namespace {

// A switch with its caption and, when help is given, a help mark with its tip.
QWidget *switchRow(QWidget *parent, QCheckBox *on, Tr::Make caption, Tr::Make help)
{
    auto *row = new QWidget(parent);
    auto *layout = BoxLayout::row(row, {}, 8);
    on->setParent(row);
    Tr::toolTip(on, caption);
    layout->addWidget(on);
    auto *text = new QLabel(row);
    Tr::text(text, std::move(caption));
    text->setBuddy(on);
    layout->addWidget(text);
    if (help) {
        auto *mark = new QLabel(row);
        mark->setPixmap(Icons::faIcon(Icons::Fa::CircleInfo, 14, Theme::Icon).pixmap(16, 16));
        auto *tip = new SysTip(mark, help(), row);
        tip->setObjectName(QStringLiteral("SwitchHelp"));
        tip->bindMessage(std::move(help));
        layout->addWidget(tip);
    }
    layout->addStretch(1);
    return row;
}

} // namespace

LaunchSwitches launchSwitches(QWidget *parent)
{
    LaunchSwitches out;
    out.blockSource = new ToggleSwitch(parent);
    out.window = new ToggleSwitch(parent);
    out.fixView = new ToggleSwitch(parent);
    out.rows = {switchRow(parent, out.blockSource, &S::blockSource, {}),
                switchRow(parent, out.window, &S::bwindow, &S::bwindowdesc),
                switchRow(parent, out.fixView, &S::fixView, &S::fixViewDesc)};
    return out;
}

} // namespace BrowserOptionWidgets
