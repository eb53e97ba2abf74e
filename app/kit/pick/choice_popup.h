// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QFrame>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QListView;
class QSortFilterProxyModel;
class QStandardItemModel;

// One entry of a choice popup: the value it answers and its text.
struct ChoiceEntry
{
    qint64 id = 0;
    QString text;
};

// The entry that stands above the others ("Select all"): a catalogue text, made again after a
// language switch.
struct PinnedChoice
{
    qint64 id = 0;
    std::function<QString()> text;
};

// A filter's choice among many entries (labels, groups), as a popup under the button that opens
// it: a search field over a scrolling list, as high as its entries up to a bound and kept on the
// screen. Several: each entry has a tick and the ticked ids are the answer when the popup closes,
// however it closes. One: a click on an entry is the answer; closing without one answers nothing.
// It never runs an event loop of its own. Its own texts (title, search hint, the pinned entry)
// follow a language switch while it is open; the entries are outside text, shown as they are.
class ChoicePopup : public QFrame
{
    Q_OBJECT
public:
    enum class Mode {
        Several,
        One,
    };
    struct Spec
    {
        std::function<QString()> title; // none: no title
        QList<ChoiceEntry> entries;
        Mode mode = Mode::Several;
        QList<qint64> ticked;             // Several: ticked at opening
        std::optional<PinnedChoice> first; // One: an entry above the others that every search keeps
    };
    using Done = std::function<void(std::optional<QList<qint64>>)>;

    // Shows the popup under anchor (over it when there is no room below); done is called once,
    // as it closes. The popup deletes itself after.
    static ChoicePopup *open(QWidget *anchor, Spec spec, Done done);

    QLineEdit *searchField() const { return m_search; }
    QListView *listView() const { return m_list; }
    // The ticked ids in entry order (Several).
    QList<qint64> tickedIds() const;

    static constexpr int MaxListHeight = 320;

protected:
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    ChoicePopup(QWidget *anchor, Spec spec, Done done);
    void take(int proxyRow);
    void place(QWidget *anchor);

    Mode m_mode;
    Done m_done;
    std::optional<qint64> m_chosen;
    bool m_answered = false;
    QLabel *m_title = nullptr;
    QLineEdit *m_search = nullptr;
    QListView *m_list = nullptr;
    QStandardItemModel *m_model = nullptr;
    QSortFilterProxyModel *m_filter = nullptr;
};
