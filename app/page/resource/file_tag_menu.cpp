// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "file_tag_menu.h"

#include "kit/ask/ask.h"
#include "model/ftag_model.h"
#include "util/store/boxes.h"
#include "util/text/tools_text.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

namespace FileTagMenu {

// Offers the stored file tags as a menu and turns a tag id back into button text; -1 stands for no
// tag in both directions.
QCoro::Task<std::optional<qint64>> ask(QWidget *page, QToolButton *button, Tr::Make noneText)
{
    // The page can go while the menu is open, and the menu and its actions go with it, so this
    // guard is checked before the chosen action is read.
    const QPointer<QWidget> alive(page);
    auto *menu = new QMenu(page);
    QAction *none = menu->addAction(QString());
    none->setData(qint64(-1));
    Tr::text(none, std::move(noneText));
    for (const FtagModel &tag : Boxes::ftags().all())
        menu->addAction(Tools::menuText(tag.name))->setData(tag.id);
    QAction *chosen = co_await Ask::menu(page, menu, button->mapToGlobal(QPoint(0, button->height())));
    if (!alive)
        co_return std::nullopt;
    co_return chosen ? chosen->data().toLongLong() : qint64(-1);
}

QString buttonText(qint64 tag, const QString &noneText)
{
    QString name;
    if (tag != -1)
        if (const std::optional<FtagModel> stored = Boxes::ftags().find(tag))
            name = stored->name;
    // A stored tag with an empty name shows noneText too.
    return name.isEmpty() ? noneText : Tools::menuText(name);
}

} // namespace FileTagMenu
