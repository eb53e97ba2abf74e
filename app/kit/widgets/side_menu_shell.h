// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/store/settings_key.h"

#include <QColor>
#include <QIcon>
#include <QList>
#include <QWidget>

#include <functional>

class QLabel;
class QVBoxLayout;

using MessageText = QString (*)();

// A frame of a branch: a 280-wide column with a title and entries, the routed screen beside it.
// The entry whose key the selection setting holds is highlighted; a tap hands its route to the
// menu's route-going function (the branch passes the navigation's).
class SideMenuShell : public QWidget
{
    Q_OBJECT
public:
    struct Entry
    {
        QString key;
        QString title;      // a fixed title; or
        MessageText text = nullptr;
        MessageText subtitle = nullptr;
        char32_t glyph = 0; // a Font Awesome glyph
        QString route;
        bool brand = true; // of the brand set, else of the solid one
        QIcon mark{};      // a picture drawn in place of the glyph
    };
    struct Spec
    {
        MessageText title = nullptr;
        const Settings::Key<QString> *selection = nullptr;
        QList<Entry> entries;
        QColor chosenGround{}; // the chosen entry's background; none: the theme's row tint
        std::function<void(const QString &route)> go{}; // goes to a tapped entry's route
        QColor markDisc{};                              // a small disc under every entry's mark; none: the bare mark
    };

    SideMenuShell(Spec spec, QWidget *content, QWidget *parent = nullptr);

    QString selected() const;
    QString titleText() const;
    // The entry rows, in order (tests press them).
    const QList<QWidget *> &rows() const { return m_rows; }
    void open(int entry);

private:
    void redraw();
    // The texts in the current language: a new language shows at once.
    void retext();

    Spec m_spec;
    QList<QWidget *> m_rows;
    QLabel *m_title = nullptr;
    QList<QLabel *> m_names;     // per entry
    QList<QLabel *> m_subtitles; // per entry; null without one
};
