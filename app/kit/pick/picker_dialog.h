// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/dialogs/popup_dialog.h"
#include "kit/list/list_warnings.h"
#include "kit/list/page_interface.h"
#include "kit/list/sys_data_table.h"
#include "kit/list/sys_page.h"
#include "kit/list/sys_table_model.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "menu_filter_box.h"
#include "pick_rules.h"
#include "picker_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoro/QCoroTask>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QSize>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// One column of a picker's table: its heading (a message accessor, so that it is read in the
// language of the moment) and the text of a record's cell.
template<typename T>
struct PickerColumn
{
    QString (*label)() = nullptr;
    std::function<QString(const T &)> text{};
    SysColumn::Size size = SysColumn::Size::Medium;
    std::optional<int> width{}; // a fixed width; the column shares the free width when absent
    // Any other role of a cell (a picture, a tool tip); an invalid answer leaves the plain text's.
    std::function<QVariant(const T &, int role)> look{};
    // What its cells hold: a column of pictures alone has its heading centred over them.
    CellKind kind = CellKind::Text;
};

// One choice of a picker's filter: the text shown, the value handed to the fetch, and the mark
// before the text (a platform's), none when null.
struct PickerOption
{
    QString text;
    QVariant value;
    QIcon icon{};
    // A menu's face shows this while the choice is chosen, where it names the choice otherwise
    // than its entry in the menu ("" : the entry's text).
    QString face{};
};

// A filter above a picker's table (status, label, target, letter, tag ...): its heading, its
// choices (read at opening, so that box contents and the language of the moment show), the value
// it starts at, and whether it is fixed at that value.
struct PickerFilter
{
    QString (*label)() = nullptr;
    std::function<QList<PickerOption>()> options{};
    // Choices that come from a call, added after `options` once it answers.
    std::function<QCoro::Task<QList<PickerOption>>()> load{};
    QVariant initial{};
    bool fixed = false;
    // A menu (labels, platforms, groups, tags): closed without a choice, it goes back to its first
    // choice, all.
    bool menu = false;
};

// A button under a picker's table that leads into another screen. `run` gets the picker's view and
// answers whether the list should load again once that screen is done.
struct PickerShortcut
{
    QString (*label)() = nullptr;
    char32_t glyph = 0;
    std::function<QCoro::Task<bool>(QWidget *where)> run{};
    QString screen{}; // the object name of the screen it shows (what the tests look for)
};

// How a record shows as a row of the list shape or as a chip: its title, the line under it, what
// its circle holds (a short text, a glyph, or only the circle's colour), its picture and its
// initial letter (chips).
template<typename T>
struct PickerRow
{
    std::function<QString(const T &)> title{};
    std::function<QString(const T &)> subtitle{};
    std::function<QString(const T &)> badge{};
    std::function<QColor(const T &)> badgeColor{};
    std::function<char32_t(const T &)> badgeGlyph{};
    std::function<QIcon(const T &)> icon{};
    std::function<QString(const T &)> letter{};
};

// What one load asks for: the page, the search text, the value of every filter in the order of
// the picker's filters, and the cache age (CacheAge::Refresh for the refresh button).
struct PickerQuery
{
    int page = 1;
    int pageSize = 20;
    QString search;
    QVariantList filters;
    int cacheAge = 0;
};

// What Submit answers of the choice, and in which order.
enum class PickerSubmit {
    AsTicked,    // every chosen record, in the order it was ticked
    InListOrder, // every chosen record: the list's first, in its order, any other after them as ticked
    // Only the chosen records that the list shows now, in its order: a tick that a filter hides
    // stays chosen (a filter's change back shows it again) but is not answered.
    ListedOnly,
};

// What a load of a page (a page change, the refresh button) does to the choice. A filter's change
// never touches it, and it reloads the page the picker is on.
enum class PickerTicks {
    // The choice is kept by id across pages, filters and reloads: a record ticked on page 1 is
    // still chosen on page 2 and is answered by Submit.
    Kept,
    // Each successful load brings fresh records and starts the choice again from the pre-selected
    // ids: a tick on another page, or before a refresh, is gone.
    PerLoad,
    // Kept, and each successful load ticks the pre-selected records it lists again: a refresh keeps
    // the ticks made so far and brings back a pre-selected one that was unticked.
    KeptPreselectedAgain,
};

// What a picker lists and how. Records are told apart by `id`; `preselected` ids open ticked as
// soon as a page shows their record. `ticks` says whether the choice outlives a load.
template<typename T>
struct PickerSpec
{
    // Fetches one page of the records that match the search text (empty: all). Pages count from 1.
    using Fetch = std::function<QCoro::Task<PageAnswer<T>>(int page, int pageSize, QString search)>;
    // The same with the filters and the cache age; used in place of `fetch` when set.
    using Query = std::function<QCoro::Task<PageAnswer<T>>(PickerQuery query)>;

    QString (*title)() = nullptr;
    Fetch fetch{};
    Query query{};
    QList<PickerColumn<T>> columns{};
    std::function<QVariant(const T &)> id{};
    QVariantList preselected{};
    QList<PickerFilter> filters{};
    QList<PickerShortcut> shortcuts{};
    PickerShortcutsAt shortcutsAt = PickerShortcutsAt::Centre;
    PickerShape shape = PickerShape::Table;
    int width = 0;       // the list shape's column width
    int rowHeight = 0;   // the rows' height, of the table or of the list shape (0: the standard rows)
    PickerRow<T> row{};  // the list shape's rows and the chip grid's chips
    bool selectAll = false; // the list shape offers a tick box that ticks every listed record
    bool single = false;      // a tick replaces the previous choice; Submit refuses more than one
    bool freeTicks = false;   // ... but rows still tick independently: only Submit holds to one
    bool submitAnyCount = false; // ... unless this is set: Submit answers every ticked record (select-all)
    bool searchable = true;   // shows the search field
    // Offers a refresh button that loads the page again: in the table's pager, beside the title of
    // the list and chip shapes. A picker that loads once per opening has none.
    bool refresh = true;
    PickerTicks ticks = PickerTicks::Kept;
    PickerSubmit submit = PickerSubmit::AsTicked;
    // A pre-selected id that no load has listed stays chosen (it is counted); set, Submit answers it
    // too, after the ticked records, as the record this makes of the id (none: not answered). Unset,
    // it is not answered.
    std::function<std::optional<T>(const QVariant &id)> unlisted{};
    // A pre-selected id counts as chosen before a load lists it. Unset, it is neither counted nor
    // weighed by Submit's one-record rule until a page lists its record, which then joins the
    // choice (the library's files and the message templates, chosen as their pages list them).
    bool countUnlisted = true;
    // Every load lists every record there is (a box, a service's whole list): a pre-selected id
    // that a successful load did not list names no record, and is no longer counted as chosen.
    bool wholeList = false;
    // Where the records come from, when it tells of its changes (a box): given the open picker and
    // what lists the records again, it calls that after every change until the picker closes. The
    // choice stays.
    std::function<void(QObject *picker, std::function<void()> reload)> follow{};
    // Each load shows the loading overlay over the picker until its call answers (the back-end's
    // task kinds and cards).
    bool overlay = false;
    // ... or shows "Loading..." in its head while a load runs (the back-end's country lists).
    bool loadingText = false;
    std::optional<int> limit; // most records that may be chosen together
    int pageSize = 20;
    // The pager counts at least this many pages: a list shown whole reads one page even empty.
    int leastPages = 0;
    QSize maxSize{680, 500};
};

namespace PickerDetail {

// The typed side of one open picker: the paging state, the table's rows and the choice, kept by id
// in the order of ticking. It lives inside the picker's view and goes with it.
template<Selectable T>
class Session : public QObject
{
public:
    Session(PickerView *view, PickerSpec<T> spec, std::shared_ptr<std::optional<QList<T>>> result)
        : QObject(view)
        , m_view(view)
        , m_spec(std::move(spec))
        , m_result(std::move(result))
        , m_preselected(pendingOf(m_spec.preselected))
        , m_pending(m_preselected)
    {
        m_state.pageSize = m_spec.pageSize;
        m_state.setScreen(view);
        m_state.setFetch([this](int page, int pageSize, int cacheAge) -> QCoro::Task<PageAnswer<T>> {
            // The picker's own calls are copied for the wait: the picker may close while they run, and
            // what their lambdas captured with it.
            const std::weak_ptr<int> alive = m_alive;
            const int ticket = ++m_asked;
            const bool paging = std::exchange(m_paging, false);
            PageAnswer<T> answer;
            const QPointer<QWidget> overlay = m_spec.overlay ? Tools::showLoading({.context = m_view}) : nullptr;
            const bool told = m_spec.loadingText;
            if (told)
                m_view->setLoading(true);
            if (m_spec.query) {
                const auto query = m_spec.query;
                const PickerQuery asked{page, pageSize, m_search, m_filters, cacheAge};
                answer = co_await query(asked);
            } else {
                const auto fetch = m_spec.fetch;
                const QString search = m_search;
                answer = co_await fetch(page, pageSize, search);
            }
            if (overlay)
                Tools::dismissLoading(overlay);
            if (told && !alive.expired() && ticket == m_asked)
                m_view->setLoading(false);
            // Only the latest load is drawn (PageInterface drops older answers): note whether it
            // was a page's load that succeeded, for redraw().
            if (!alive.expired() && ticket == m_asked) {
                m_freshPage = paging && answer.ok;
                m_freshLoad = answer.ok;
            }
            co_return answer;
        });

        QList<SysColumn> columns;
        for (const PickerColumn<T> &column : std::as_const(m_spec.columns))
            columns.append(SysColumn{column.label ? column.label() : QString(), false, column.size, column.width,
                                     column.label, column.kind});
        m_model = new SysRowsModel<T>(
            &m_state.items, columns,
            [this](const T &row, int column, int role) -> QVariant {
                if (column == 0 && m_spec.shape != PickerShape::Table) {
                    const QVariant own = rowLook(row, role);
                    if (own.isValid())
                        return own;
                }
                const PickerColumn<T> &shown = m_spec.columns.at(column);
                if (shown.look && role != Qt::DisplayRole) {
                    QVariant own = shown.look(row, role);
                    if (own.isValid())
                        return own;
                }
                if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
                    return shown.text(row);
                return {};
            },
            true, this);
        m_model->setOnSelect([this](int row, bool on) { tick(row, on); });
        view->setShape(m_spec.shape, m_spec.width, m_spec.rowHeight);
        view->setModel(m_model);
        view->setOnLetter([this](const QString &letter) {
            m_letter = letter;
            showLetter();
        });
        if (m_spec.selectAll)
            view->addSelectAll([this](bool on) { selectAll(on); });
        QObject::connect(m_model, &SysTableModel::selectionChanged, this, [this] { showCount(); });

        // Every catalogue text of the picker follows a language switch while it is open; what it
        // lists, its ticks, filters and page stay as they are.
        Tr::bind(view, "pickerTitle", [view, title = m_spec.title] { view->setTitle(title ? title() : QString()); });
        Tr::onSwitch(m_model, [model = m_model] { model->retranslate(); });
        view->setSearchable(m_spec.searchable);
        for (int i = 0; i < m_spec.filters.size(); ++i) {
            const PickerFilter &filter = m_spec.filters.at(i);
            m_filters.append(filter.initial);
            const QList<PickerOption> options = filter.options ? filter.options() : QList<PickerOption>{};
            QStringList texts;
            QVariantList values;
            QList<QIcon> icons;
            QStringList faces;
            for (const PickerOption &option : options) {
                texts << option.text;
                values << option.value;
                icons << option.icon;
                faces << option.face;
            }
            QComboBox *box = view->addFilter(
                filter.label ? filter.label() : QString(), texts, values, filter.initial, filter.fixed,
                [this, i](const QVariant &value) { setFilter(i, value); }, icons, filter.menu, faces);
            if (QLabel *heading = box->property("heading").value<QLabel *>(); heading && filter.label)
                Tr::text(heading, filter.label);
            if (filter.options)
                Tr::onSwitch(box, [box, options = filter.options] {
                    for (const PickerOption &option : options()) {
                        const int at = box->findData(option.value);
                        if (at < 0)
                            continue;
                        box->setItemText(at, option.text);
                        if (!option.face.isEmpty())
                            box->setItemData(at, option.face, MenuFilterBox::FaceRole);
                    }
                    box->update();
                });
            if (filter.load)
                fillOptions(box, filter.load, filter.initial);
        }
        view->setShortcutsAt(m_spec.shortcutsAt);
        for (const PickerShortcut &shortcut : std::as_const(m_spec.shortcuts)) {
            QPushButton *button = view->addShortcut(shortcut.glyph, shortcut.label ? shortcut.label() : QString(),
                                                    [this, run = shortcut.run] { follow(run); });
            if (button && shortcut.label)
                Tr::text(button, shortcut.label);
        }
        view->setOnSearch([this](const QString &text) {
            m_search = text;
            m_state.page = 1;
            m_state.loadData();
        });
        view->pager()->setOnPage([this](int page) {
            m_paging = true;
            m_state.changePage(page);
        });
        if (m_spec.refresh)
            view->setOnRefresh([this] {
                m_paging = true;
                m_state.refresh();
            });
        view->setOnSubmit([this] { submit(); });
        m_state.setRedraw([this] { redraw(); });
        if (m_spec.follow)
            m_spec.follow(this, [this] { m_state.loadData(); });
        redraw();
    }

    void start() { m_state.openLater(std::chrono::milliseconds(180)); }

    QList<T> chosen() const { return m_chosen.records(); }
    const PageInterface<T> &state() const { return m_state; }

private:
    QVariant rowLook(const T &row, int role) const
    {
        const PickerRow<T> &look = m_spec.row;
        switch (role) {
        case PickerRole::Title:
            return look.title ? QVariant(look.title(row)) : QVariant();
        case PickerRole::Subtitle:
            return look.subtitle ? QVariant(look.subtitle(row)) : QVariant();
        case PickerRole::Badge:
            return look.badge ? QVariant(look.badge(row)) : QVariant();
        case PickerRole::BadgeColor:
            return look.badgeColor ? QVariant(look.badgeColor(row)) : QVariant();
        case PickerRole::BadgeGlyph:
            return look.badgeGlyph ? QVariant(uint(look.badgeGlyph(row))) : QVariant();
        case PickerRole::Letter:
            return look.letter ? QVariant(look.letter(row)) : QVariant();
        case Qt::DecorationRole:
            return look.icon ? QVariant(look.icon(row)) : QVariant();
        default:
            return {};
        }
    }

    // The chip grid shows the records under the chosen letter ("" for all); a record without a
    // letter shows only under all.
    void showLetter()
    {
        if (m_spec.shape != PickerShape::ChipGrid || !m_spec.row.letter)
            return;
        for (int i = 0; i < m_state.items.size(); ++i)
            m_view->setRowHidden(i, !m_letter.isEmpty() && m_spec.row.letter(m_state.items.at(i)) != m_letter);
    }

    void showLetters()
    {
        if (m_spec.shape != PickerShape::ChipGrid || !m_spec.row.letter)
            return;
        QStringList letters;
        for (const T &item : std::as_const(m_state.items))
            letters << m_spec.row.letter(item);
        m_view->setLetters(PickRules::distinctLetters(letters), m_letter);
        showLetter();
    }

    // The select-all box: every listed record joins the choice, or the choice is emptied.
    void selectAll(bool on)
    {
        if (!on) {
            m_chosen.clear();
            m_pending.clear();
        }
        for (T &item : m_state.items) {
            item.selected = on;
            if (on)
                m_chosen.add(m_spec.id(item), item);
        }
        m_view->repaintRows();
        showCount();
    }

    static QSet<QString> pendingOf(const QVariantList &ids)
    {
        QSet<QString> keys;
        keys.reserve(ids.size());
        for (const QVariant &id : ids)
            keys.insert(PickRules::key(id));
        return keys;
    }

    // The chosen records, and the pre-selected ids no load has listed; where the kind makes their
    // records, only those it makes.
    int chosenCount() const
    {
        if (!m_spec.countUnlisted)
            return m_chosen.size();
        if (!m_spec.unlisted || m_pending.isEmpty())
            return m_chosen.size() + int(m_pending.size());
        // Made again only when the pending ids change, not at each tick.
        if (!m_unlistedCount || m_unlistedCount->first != m_pending.stamp())
            m_unlistedCount = std::pair(m_pending.stamp(), int(unlistedRecords().size()));
        return m_chosen.size() + m_unlistedCount->second;
    }

    // The records the kind makes of the pre-selected ids no load has listed, each id once, in the
    // pre-selection's order.
    QList<T> unlistedRecords() const
    {
        QList<T> out;
        QSet<QString> answered;
        for (const QVariant &id : std::as_const(m_spec.preselected)) {
            const QString key = PickRules::key(id);
            if (m_pending.holds(key) && !answered.contains(key)) {
                answered.insert(key);
                if (std::optional<T> record = m_spec.unlisted(id))
                    out.append(std::move(*record));
            }
        }
        return out;
    }

    static QCoro::Task<> fillOptions(QPointer<QComboBox> box, std::function<QCoro::Task<QList<PickerOption>>()> load,
                                     QVariant initial)
    {
        const QList<PickerOption> more = co_await load();
        if (!box)
            co_return;
        const QSignalBlocker quiet(box);
        for (const PickerOption &option : more)
            box->addItem(option.icon, option.text, option.value);
        const int at = box->findData(initial);
        if (at >= 0)
            box->setCurrentIndex(at);
    }

    // A shortcut's screen is done: the list loads again when it asks, the choice stays.
    QCoro::Task<> follow(std::function<QCoro::Task<bool>(QWidget *)> run)
    {
        QPointer<PickerView> view = m_view;
        const bool reload = co_await run(view.data());
        if (view && reload)
            m_state.loadData();
    }

    // A filter changed: the page the picker is on loads again with it (when the filtered list is
    // shorter, that page is empty and the pager shows the new total); the choice stays.
    void setFilter(int index, const QVariant &value)
    {
        if (m_filters.at(index) == value)
            return;
        m_filters[index] = value;
        m_state.loadData();
    }

    // After a load: the page's ticks follow the choice, and preselected records join it in the
    // order they first appear. Under PickerTicks::PerLoad a page's load starts the choice again.
    void redraw()
    {
        if (std::exchange(m_freshPage, false) && m_spec.ticks == PickerTicks::PerLoad) {
            m_chosen.clear();
            m_pending = Pending(m_preselected); // shared: a page's load costs the page, not the ids
        }
        const bool loaded = std::exchange(m_freshLoad, false);
        const bool again = loaded && m_spec.ticks == PickerTicks::KeptPreselectedAgain && !m_preselected.isEmpty();
        for (T &item : m_state.items) {
            const QVariant id = m_spec.id(item);
            const bool pending = !m_pending.isEmpty() && m_pending.take(PickRules::key(id));
            if (pending || (again && m_preselected.contains(PickRules::key(id)) && !m_chosen.contains(id))) {
                T copy = item;
                copy.selected = true;
                m_chosen.add(id, copy);
            }
            item.selected = m_chosen.contains(id);
        }
        if (loaded && m_spec.wholeList)
            m_pending.clear();
        m_model->reload();
        showLetters();
        m_view->pager()->setPaging(m_state.page, std::max(m_state.pageCount, m_spec.leastPages), m_state.total);
        m_view->setSearchResult(!m_search.isEmpty(), m_state.items.isEmpty());
        showCount();
    }

    void tick(int row, bool on)
    {
        T &item = m_state.items[row];
        const QVariant id = m_spec.id(item);
        if (!on) {
            m_chosen.remove(id);
            m_pending.take(PickRules::key(id));
            item.selected = false;
            return;
        }
        if (item.selected)
            return;
        if (m_spec.single && !m_spec.freeTicks) {
            m_chosen.clear();
            m_pending.clear();
            for (T &other : m_state.items)
                other.selected = false;
            m_view->repaintRows();
        } else if (m_spec.limit && chosenCount() >= *m_spec.limit) {
            ListWarnings::pickLimit(*m_spec.limit, m_view);
            return;
        }
        item.selected = true;
        m_chosen.add(id, item);
    }

    // The count, and the select-all box ticked exactly while every listed record is chosen.
    void showCount()
    {
        m_view->setChosenCount(chosenCount());
        if (QCheckBox *box = m_view->selectAllBox()) {
            const QSignalBlocker quiet(box);
            box->setChecked(m_model->allSelected());
        }
    }

    void submit()
    {
        if (!m_spec.submitAnyCount && PickRules::submit(m_spec.single, chosenCount()) == PickRules::Submit::TooMany) {
            ListWarnings::pickOne(m_view);
            return;
        }
        QList<T> chosen = m_chosen.records();
        if (m_spec.unlisted)
            chosen += unlistedRecords();
        if (m_spec.submit != PickerSubmit::AsTicked) {
            // Each listed record's place, read once: a long list with many ticks sorts in n log n.
            QHash<QString, qsizetype> places;
            places.reserve(m_state.items.size());
            for (qsizetype i = m_state.items.size() - 1; i >= 0; --i)
                places.insert(PickRules::key(m_spec.id(m_state.items.at(i))), i); // the first place wins
            const auto place = [this, &places](const T &record) {
                return places.value(PickRules::key(m_spec.id(record)), m_state.items.size());
            };
            if (m_spec.submit == PickerSubmit::ListedOnly)
                chosen.removeIf([&](const T &record) { return place(record) == m_state.items.size(); });
            // Records of the list first, in its order; any other after them, as ticked.
            std::stable_sort(chosen.begin(), chosen.end(),
                             [&place](const T &a, const T &b) { return place(a) < place(b); });
        }
        *m_result = std::move(chosen);
        if (PopupDialog *dialog = PopupDialog::of(m_view))
            dialog->closeDialog();
    }

    PickerView *m_view;
    PickerSpec<T> m_spec;
    std::shared_ptr<std::optional<QList<T>>> m_result;
    // Pre-selected ids whose record no page has shown yet, by key: the pre-selected keys (shared,
    // never copied) less those taken.
    class Pending
    {
    public:
        Pending() = default;
        explicit Pending(const QSet<QString> &all)
            : m_all(all)
        {
        }
        bool isEmpty() const { return size() == 0; }
        bool holds(const QString &key) const { return m_all.contains(key) && !m_taken.contains(key); }
        int size() const { return int(m_all.size() - m_taken.size()); }
        bool take(const QString &key)
        {
            if (!m_all.contains(key) || m_taken.contains(key))
                return false;
            m_taken.insert(key);
            m_stamp = nextStamp();
            return true;
        }
        void clear() { *this = Pending(); }
        // Tells these pending ids from every other set this or a later Pending has held.
        quint64 stamp() const { return m_stamp; }

    private:
        static quint64 nextStamp()
        {
            static quint64 last = 0;
            return ++last;
        }

        QSet<QString> m_all;
        QSet<QString> m_taken;
        quint64 m_stamp = nextStamp();
    };
    QSet<QString> m_preselected;
    Pending m_pending;
    mutable std::optional<std::pair<quint64, int>> m_unlistedCount; // the pending ids' stamp, and their count
    QVariantList m_filters;
    QString m_search;
    QString m_letter;
    PageInterface<T> m_state;
    PickRules::Selection<T> m_chosen;
    SysRowsModel<T> *m_model = nullptr;
    int m_asked = 0;          // loads started through the fetch
    bool m_paging = false;    // the next load is a page's (a page change, the refresh button)
    bool m_freshPage = false; // the load just answered was a page's, and it succeeded
    bool m_freshLoad = false; // the load just answered succeeded
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace PickerDetail

// The pickers' one test seam: while it is set for a record type, every picker of that type
// answers through it instead of opening, given the PickerSpec of the dialog it would have shown. The product never
// sets it.
namespace PickSeams {
template<typename T>
using Answer = std::function<QCoro::Task<std::optional<QList<T>>>(PickerSpec<T> spec)>;
template<typename T>
inline Answer<T> answerForTest{};
} // namespace PickSeams

// Opens a picker over the window of context and completes when it closes: with the chosen records
// in the order they were ticked (Submit, possibly none), or with nothing (Cancel, Escape, a click
// beside the dialog, or no window to open it in).
template<Selectable T>
QCoro::Task<std::optional<QList<T>>> pick(QWidget *context, PickerSpec<T> spec)
{
    if (PickSeams::answerForTest<T>)
        co_return co_await PickSeams::answerForTest<T>(std::move(spec));
    auto result = std::make_shared<std::optional<QList<T>>>();
    auto *view = new PickerView;
    QSize maxSize = spec.maxSize;
    if (spec.shape == PickerShape::List && spec.width > 0)
        maxSize.setWidth(spec.width + 20); // the dialog is as wide as its column and its margins
    auto *session = new PickerDetail::Session<T>(view, std::move(spec), result);
    QPointer<PopupDialog> dialog = PopupDialog::open(context, view, maxSize, PopupDialog::Size::Fill);
    if (!dialog)
        co_return std::nullopt;
    session->start();
    co_await dialog->closed();
    co_return *result;
}
