// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QList>
#include <QStackedWidget>

#include <functional>
#include <type_traits>

// A screen that opens other screens over itself (its first widget is the base screen, a list).
// A pushed screen goes when it is closed, when its way back is used, or when it deletes itself;
// the screen under it shows again. A screen that changed what the base screen shows has the base
// screen's reload run once it has gone.
class SubScreenStack : public QStackedWidget
{
    Q_OBJECT
public:
    explicit SubScreenStack(QWidget *parent = nullptr);
    ~SubScreenStack() override;

    // Shows page over the current one under a bar with a back arrow; closed runs once it has gone.
    void push(QWidget *page, std::function<void()> closed = {});

    // Shows page, which draws its own way back, over the current one with no bar. It goes when
    // it emits `done`; a `done` that carries a bool tells whether it changed what the base screen
    // shows. With reloadOnClose the base screen reloads whenever it goes.
    //
    //     pushUntil(editor, &TaskEditorPage::finished);        // finished(true) reloads
    //     pushUntil(import, &ImportPage::closed, true);         // closing always reloads
    template<typename Page, typename... Args>
    void pushUntil(Page *page, void (Page::*done)(Args...), bool reloadOnClose = false)
    {
        pushBare(page);
        connect(page, done, this, [this, page, reloadOnClose](Args... args) {
            bool changed = reloadOnClose;
            if constexpr (sizeof...(Args) == 1 && (std::is_same_v<std::decay_t<Args>, bool> && ...))
                changed = changed || (args && ...);
            close(page, changed);
        });
    }

    // Closes page (a pushed screen, with whatever was pushed over it); changed has the base
    // screen reload. Nothing for a page that is not pushed here.
    void close(QWidget *page, bool changed = false);
    // Closes the top pushed screen, if any.
    void pop();
    // The top pushed screen; none while the base screen shows.
    QWidget *top() const;
    int depth() const { return count() - 1; }

    // What the base screen does to show a change made by a pushed screen (a list reads its page
    // again).
    void setReload(std::function<void()> reload) { m_reload = std::move(reload); }

    // What runs after any stack's pushed screen has gone (the application hands the memory the
    // screen freed back to the system, as when the router leaves a screen); none by default.
    static void setScreenLeft(std::function<void()> left);

private:
    // One pushed screen: how it goes, and the watch on its own deletion.
    struct Level
    {
        QWidget *page = nullptr;
        std::function<void(bool changed)> finish;
        QMetaObject::Connection watch;
    };

    void pushBare(QWidget *page);
    // Puts frame (the page itself, or the bar around it) on top and closes it when page goes.
    void place(QWidget *frame, QWidget *page, std::function<void()> closed);
    int levelOf(const QWidget *page) const;

    QList<Level> m_levels;
    std::function<void()> m_reload;
    bool m_closing = false; // the stack is going: its pages go with it, nothing is popped
};
