// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "tr.h"

#include "generated/language_notifier.h"
#include "generated/s_base.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

namespace {
// One binding: a child of the object it sets, so it goes with it. Its name is its role, which is
// how a second binding of the same role finds and replaces it.
class Binding : public QObject
{
public:
    // Only stores and connects; the first run is left to the caller, since bind() wants one and
    // onSwitch() does not.
    Binding(QObject *owner, const QByteArray &role, std::function<void()> apply)
        : QObject(owner)
        , m_apply(std::move(apply))
    {
        // The prefix keeps roles apart from the object names of the owner's other children. A
        // binding without a role stays nameless, so find() never returns it.
        if (!role.isEmpty())
            setObjectName(QString::fromLatin1(QByteArrayLiteral("tr:") + role));
        // With this binding as the context, the connection ends when the owner deletes it, so the
        // owner pointer held by the callable is not used afterwards. The lambda reads m_apply at
        // each signal, so replace() needs no new connection.
        connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, [this] { m_apply(); });
    }

    void apply() { m_apply(); }
    void replace(std::function<void()> apply) { m_apply = std::move(apply); }

private:
    std::function<void()> m_apply;
};

// Looks through the owner's direct children only, so the same role on a nested widget is a
// separate binding.
Binding *find(QObject *owner, const QByteArray &role)
{
    if (role.isEmpty())
        return nullptr;
    const QString name = QString::fromLatin1(QByteArrayLiteral("tr:") + role);
    for (QObject *child : owner->children()) {
        if (child->objectName() == name) {
            // Another kind of child may bear the same name; the cast passes over it and the search
            // goes on. The class has no Q_OBJECT macro, so qobject_cast could not tell it apart.
            if (auto *binding = dynamic_cast<Binding *>(child))
                return binding;
        }
    }
    return nullptr;
}
} // namespace

namespace Tr {
// Runs the callable at once and again at each language change. Binding a role twice keeps one
// connection with the newer callable, so widgets can be bound again whenever their text changes.
void bind(QObject *owner, const QByteArray &role, std::function<void()> apply)
{
    if (owner == nullptr || !apply)
        return;
    if (Binding *existing = find(owner, role)) {
        // The new callable goes in before the run, or the old text would be set once more.
        existing->replace(std::move(apply));
        existing->apply();
        return;
    }
    (new Binding(owner, role, std::move(apply)))->apply();
}

// Does not run the callable now, only at later changes. Without a role nothing is replaced: two
// calls on one owner leave two bindings, and both run.
void onSwitch(QObject *owner, std::function<void()> apply)
{
    if (owner == nullptr || !apply)
        return;
    new Binding(owner, {}, std::move(apply));
}

void text(QLabel *label, Make make)
{
    // The callable is kept rather than its result, so the text is made afresh in the new language.
    // A null label is turned away by bind() before the lambda can run.
    bind(label, "text", [label, make = std::move(make)] { label->setText(make()); });
}

void text(QAbstractButton *button, Make make)
{
    bind(button, "text", [button, make = std::move(make)] { button->setText(make()); });
}

void text(QAction *action, Make make)
{
    bind(action, "text", [action, make = std::move(make)] { action->setText(make()); });
}

// Each language change sets the whole text again, over whatever was typed in the field.
void text(QLineEdit *edit, Make make)
{
    bind(edit, "text", [edit, make = std::move(make)] { edit->setText(make()); });
}

void placeholder(QLineEdit *edit, Make make)
{
    // A role of its own lets a line edit have a bound text and a bound placeholder together.
    bind(edit, "placeholder", [edit, make = std::move(make)] { edit->setPlaceholderText(make()); });
}

void placeholder(QTextEdit *edit, Make make)
{
    bind(edit, "placeholder", [edit, make = std::move(make)] { edit->setPlaceholderText(make()); });
}

void placeholder(QPlainTextEdit *edit, Make make)
{
    bind(edit, "placeholder", [edit, make = std::move(make)] { edit->setPlaceholderText(make()); });
}

void toolTip(QWidget *widget, Make make)
{
    bind(widget, "toolTip", [widget, make = std::move(make)] { widget->setToolTip(make()); });
}

void toolTip(QAction *action, Make make)
{
    bind(action, "toolTip", [action, make = std::move(make)] { action->setToolTip(make()); });
}

void title(QWidget *window, Make make)
{
    // The pointer's static type picks the overload: a group box passed as a QWidget gets a window
    // title here, under the same role as its box title.
    bind(window, "title", [window, make = std::move(make)] { window->setWindowTitle(make()); });
}

void title(QGroupBox *box, Make make)
{
    bind(box, "title", [box, make = std::move(make)] { box->setTitle(make()); });
}

void tab(QTabWidget *tabs, int index, Make make)
{
    // The index is part of the role, so tab 2 is bound as "tab2" beside the others. It stands for
    // a position: if tabs are moved, the text stays with the place, not the page.
    bind(tabs, "tab" + QByteArray::number(index), [tabs, index, make = std::move(make)] {
        // Tabs may have been removed since the binding was made; it then does nothing.
        if (index < tabs->count())
            tabs->setTabText(index, make());
    });
}

void tab(QTabBar *tabs, int index, Make make)
{
    bind(tabs, "tab" + QByteArray::number(index), [tabs, index, make = std::move(make)] {
        if (index < tabs->count())
            tabs->setTabText(index, make());
    });
}

void item(QComboBox *box, int index, Make make)
{
    // Refilling the box leaves these bindings in place; binding the same index again replaces the
    // old callable.
    bind(box, "item" + QByteArray::number(index), [box, index, make = std::move(make)] {
        if (index < box->count())
            box->setItemText(index, make());
    });
}

void locale(QWidget *widget)
{
    bind(widget, "locale", [widget] {
        const QString name = SBase::currentLocaleName();
        // An empty name falls back to English. Child widgets without a locale of their own take
        // this one over.
        widget->setLocale(name.isEmpty() ? QLocale(QLocale::English) : QLocale(name));
    });
}
} // namespace Tr
