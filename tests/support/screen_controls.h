// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "hall_fixture.h"
#include "main/wiring.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include <functional>

namespace HallTest {

// A control a user can trigger: what they read on it (its text, else its tip), and the trigger.
struct Control
{
    QString label;
    std::function<void()> trigger;
};

inline QString plain(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return QString(text).remove(QLatin1Char('&')).trimmed();
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText().trimmed();
}

inline void addActions(QList<Control> &out, const QList<QAction *> &actions)
{
    for (QAction *action : actions) {
        if (!action->isVisible() || !action->isEnabled() || action->isSeparator())
            continue;
        const QString label = plain(action->text()).isEmpty() ? action->toolTip() : plain(action->text());
        QPointer<QAction> guard(action);
        if (action->menu())
            addActions(out, action->menu()->actions());
        else
            out.append({label, [guard] {
                            if (guard)
                                guard->trigger();
                        }});
    }
}

inline QWidget *clickableAncestor(QWidget *w, QWidget *root)
{
    for (; w && w != root->parentWidget(); w = w->parentWidget())
        if ((w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor)
            || (!qobject_cast<QAbstractButton *>(w) && w->metaObject()->indexOfSignal("clicked()") >= 0))
            return w;
    return nullptr;
}

// The controls shown in the widget tree: buttons and their menus, actions, links, the rows of lists
// and the widgets that show a hand over them.
inline QList<Control> controlsIn(QWidget *root)
{
    QList<Control> out;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        if (!w->isVisible() || !w->isEnabled())
            continue;
        QPointer<QWidget> guard(w);
        if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            QString label = plain(button->text());
            if (label.isEmpty())
                label = button->toolTip().isEmpty() ? button->accessibleName() : plain(button->toolTip());
            QMenu *menu = nullptr;
            if (auto *push = qobject_cast<QPushButton *>(w))
                menu = push->menu();
            if (auto *tool = qobject_cast<QToolButton *>(w); tool && !tool->defaultAction())
                menu = tool->menu();
            if (menu)
                addActions(out, menu->actions());
            else
                out.append({label, [guard] {
                                if (auto *b = qobject_cast<QAbstractButton *>(guard.data()))
                                    b->click();
                            }});
        }
        addActions(out, w->actions());
        if (auto *label = qobject_cast<QLabel *>(w)) {
            static const QRegularExpression link(QStringLiteral("<a[^>]*href=['\"]([^'\"]*)['\"][^>]*>(.*?)</a>"));
            for (auto it = link.globalMatch(label->text()); it.hasNext();) {
                const auto m = it.next();
                const QString href = m.captured(1);
                out.append({plain(m.captured(2)), [guard, href] {
                                if (auto *l = qobject_cast<QLabel *>(guard.data()))
                                    Q_EMIT l->linkActivated(href);
                            }});
            }
        }
        // A text on a card that answers clicks: a click on the text is a click on the card.
        if (auto *card = clickableAncestor(w, root); card && card != w && !qobject_cast<QAbstractButton *>(card)) {
            const int property = w->metaObject()->indexOfProperty("text");
            const QString shown = property >= 0 ? w->metaObject()->property(property).read(w).toString() : QString();
            QPointer<QWidget> target(card);
            if (!shown.isEmpty())
                out.append({plain(shown), [target] {
                                if (target)
                                    QTest::mouseClick(target, Qt::LeftButton);
                            }});
        }
        // A widget that shows a hand and has no text of its own (a face, a painted header): named by
        // its object name, else its class, in brackets.
        if (!qobject_cast<QAbstractButton *>(w) && w->testAttribute(Qt::WA_SetCursor)
            && w->cursor().shape() == Qt::PointingHandCursor) {
            const int property = w->metaObject()->indexOfProperty("text");
            if (property < 0 || w->metaObject()->property(property).read(w).toString().isEmpty()) {
                const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
                out.append({QLatin1Char('[') + name + QLatin1Char(']'), [guard] {
                                if (guard)
                                    QTest::mouseClick(guard, Qt::LeftButton);
                            }});
            }
        }
        if (auto *tabs = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabEnabled(i) && tabs->isTabVisible(i))
                    out.append({plain(tabs->tabText(i)), [guard, i] {
                                    if (auto *t = qobject_cast<QTabBar *>(guard.data()))
                                        t->setCurrentIndex(i);
                                }});
        if (auto *view = qobject_cast<QAbstractItemView *>(w); view && view->model()) {
            const QAbstractItemModel *model = view->model();
            for (int row = 0; row < std::min(model->rowCount(view->rootIndex()), 60); ++row)
                for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
                    const QModelIndex index = model->index(row, column, view->rootIndex());
                    QString shown = index.data().toString();
                    // A row drawn by a widget of its own: the first text on it.
                    if (QWidget *item = view->indexWidget(index); shown.isEmpty() && item)
                        for (QLabel *l : item->findChildren<QLabel *>())
                            if (!l->text().isEmpty()) {
                                shown = plain(l->text());
                                break;
                            }
                    if (shown.isEmpty())
                        continue;
                    const auto at = [guard, row, column](bool twice) {
                        auto *v = qobject_cast<QAbstractItemView *>(guard.data());
                        if (!v)
                            return;
                        const QModelIndex i = v->model()->index(row, column, v->rootIndex());
                        const QPoint point = v->visualRect(i).center();
                        if (twice)
                            QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, point);
                        else
                            QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, point);
                    };
                    out.append({shown, [at] { at(false); }});
                    out.append({shown + QStringLiteral(" (twice)"), [at] { at(true); }});
                }
        }
    }
    return out;
}

// The hall with every screen the product registers, and the controls a user sees in it: found by
// the text they read on them and triggered as a click would.
class ControlsFixture : public HallFixture
{
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        Wiring::registerScreens(ScreenRegistry::instance());
    }

    // The work a navigation or a trigger started has ended.
    void settle() { settleScreenWork(); }

    void open(const QString &location)
    {
        PopupDialog::closeAll();
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *menu = qobject_cast<QMenu *>(top); menu && menu->isVisible())
                menu->close();
        router->go(location);
        settle();
        MvTest::spin(std::chrono::milliseconds(350));
        settle();
    }

    // Where the controls are: the dialogs and menus open above the pages first (what a user sees on
    // top), then the pages of the current branch (inside the hall's own bars).
    QList<Control> controls()
    {
        QList<Control> out;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *menu = qobject_cast<QMenu *>(top); menu && menu->isVisible())
                addActions(out, menu->actions());
        const QList<PopupDialog *> dialogs = view->window()->findChildren<PopupDialog *>();
        for (auto it = dialogs.crbegin(); it != dialogs.crend(); ++it)
            if ((*it)->isOpen() && (*it)->isVisible())
                out << controlsIn(*it);
        if (Navigator *navigator = view->currentNavigator(); navigator && navigator->top())
            out << controlsIn(navigator->top());
        else
            out << controlsIn(view.get());
        return out;
    }

public:
    // Triggers the control shown with this text, once the screen shows it; false (and a failure
    // that names what is shown) when none comes. The nth of several controls with the same text (a menu entry and a title bar's) is chosen
    // by its place; a text cut with an ellipsis matches the text it starts.
    bool tap(const QString &label, int nth = 0)
    {
        if (label.isEmpty()) {
            ADD_FAILURE() << "a control is found by a text, and this one is empty";
            return false;
        }
        std::function<void()> trigger;
        const auto reads = [&label](const QString &shown) {
            return shown == label
                   || (shown.endsWith(QChar(0x2026)) && shown.size() > 1 && label.startsWith(shown.chopped(1)));
        };
        const bool found = waitUntil([&] {
            int seen = 0;
            for (const Control &control : controls())
                if (reads(control.label) && seen++ == nth) {
                    trigger = control.trigger;
                    return true;
                }
            return false;
        });
        if (!found) {
            QStringList shown;
            for (const Control &control : controls())
                if (!control.label.isEmpty())
                    shown << control.label;
            shown.removeDuplicates();
            ADD_FAILURE() << "no control \"" << label.toStdString() << "\" at " << router->location().toStdString()
                          << "; shown: " << shown.join(QStringLiteral(" | ")).toStdString();
            return false;
        }
        trigger();
        settle();
        return true;
    }

    // A control with this text is shown now.
    bool showing(const QString &label)
    {
        const QList<Control> all = controls();
        return std::any_of(all.cbegin(), all.cend(), [&](const Control &c) { return c.label == label; });
    }

    // Ticks the shown box of this object name, unless it is ticked.
    bool tick(const char *name)
    {
        for (auto *b : view->window()->findChildren<QAbstractButton *>(QString::fromLatin1(name)))
            if (b->isVisible() && b->isChecked())
                return true;
        return tapNamed(name);
    }

    // Clicks the shown button of this object name (a tick box without a text of its own).
    bool tapNamed(const char *name)
    {
        QAbstractButton *found = nullptr;
        if (!waitUntil([&] {
                for (auto *b : view->window()->findChildren<QAbstractButton *>(QString::fromLatin1(name)))
                    if (b->isVisible() && b->isEnabled())
                        found = b;
                return found != nullptr;
            })) {
            ADD_FAILURE() << "no button " << name << " at " << router->location().toStdString();
            return false;
        }
        found->click();
        settle();
        return true;
    }
};

} // namespace HallTest
