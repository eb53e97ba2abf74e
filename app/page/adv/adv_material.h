// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "adv_cells.h"
#include "adv_list_rules.h"
#include "adv_material_editor.h"
#include "api/adv_api.h"
#include "generated/l10n.h"
#include "kit/list/list_fetch.h"
#include "kit/list/list_page.h"
#include "kit/list/sub_screen_stack.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/toasts.h"
#include "model/record_json_text.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <QHash>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

// The ad material family: every kind is one row of this shape (its calls' prefix, its title, its
// columns and its editor's inputs) shown by one list screen, one read-only list of a
// sub-account's material and one editor.

// Ad label id -> label, as a list names the labels of its rows.
using AdvLabelMap = QHash<qint64, AdvLabelModel>;

template<Selectable T>
struct AdvKind
{
    QString prefix;          // "/adv_text"
    MessageText title;       // the lists' title and the editor's when adding
    // The columns after "ID"; `labels` names a row's label, `open` opens a row's file.
    std::function<QList<Column<T>>(std::shared_ptr<const AdvLabelMap> labels, std::function<void(const T &)> open)> columns;
    std::function<QList<FieldSpec>()> inputs; // the editor's rows before the label and file
    bool labelled = true;
    int labelAt = 1; // the label's row in the editor: after this many of the kind's inputs
    AdvMaterialEditor::Spec::Files files = AdvMaterialEditor::Spec::Files::None;
    // Open for a row that names a file (none: the kind has no file column).
    std::function<void(QWidget *screen, const T &row)> open{};
    MessageText editorTitle = nullptr; // the editor's title when adding, where it is not the list's
    // Runs whenever the rows are drawn anew (widgets placed over cells, row heights).
    std::function<void(ListPage<T> *list)> afterRows{};
    // The kind's own editor screen, where it has one instead of the material editor: made for
    // (add, the record or none, the owner of a new record).
    std::function<QWidget *(bool add, const std::optional<T> &record, qint64 owner)> ownEditor{};
};

namespace AdvMaterial {

inline qint64 signedInId()
{
    const std::optional<LoginModel> me = Settings::user.find();
    return me ? me->id : 0;
}

// The Label column: the name of the row's label in the list's map, empty for none.
template<Selectable T>
Column<T> labelColumn(std::shared_ptr<const AdvLabelMap> labels, int width = 100)
{
    return Cols::text<T>(&S::label, [labels](const T &r) { return labels->value(r.label).name; }, width);
}

} // namespace AdvMaterial

// One kind's list: its own material (sub-account 0), or a sub-account's to review (read only).
template<Selectable T>
class AdvMaterialList : public QWidget
{
public:
    AdvMaterialList(AdvKind<T> kind, qint64 subAccount = 0, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_kind(std::move(kind))
        , m_sub(subAccount)
    {
        setObjectName(m_sub ? QStringLiteral("AdvMaterialProxyList") : QStringLiteral("AdvMaterialList"));
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        m_stack = new SubScreenStack(this);
        column->addWidget(m_stack);

        typename ListPage<T>::Spec spec;
        spec.title = m_kind.title;
        const QString prefix = m_kind.prefix;
        const qint64 sub = m_sub;
        // A page loads under the loading overlay, shown only while the screen is open.
        spec.fetch = ListFetch::of(
            [prefix, sub](ListFetch::Page p) {
                return sub ? AdvCalls::listProxy<T>(prefix, sub, p.page, p.cacheAge)
                           : AdvCalls::list<T>(prefix, p.page, p.cacheAge);
            },
            this);
        spec.columns = {Cols::id<T>(&T::id)};
        spec.columns += m_kind.columns(m_labels, [this](const T &row) {
            if (m_kind.open)
                m_kind.open(this, row);
        });
        m_list = new ListPage<T>(std::move(spec), m_stack);
        m_list->table()->setRowColor(Theme::Row);
        m_list->state().pageSize = int(AdvCalls::PageSize);
        // Refresh stands in the tool bar; the pager only pages, each page with a 5 s cache.
        m_list->pager()->setOnRefresh({});
        m_list->pager()->setOnPage([this](int page) {
            m_list->state().page = page;
            m_list->state().loadData(5);
        });
        AdvCells::limitLines(m_list->table());
        if (m_sub) {
            m_list->setActions({{&S::view, Icons::Fa::Eye, [this] { change(true); }},
                                {&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { m_list->state().loadData(3); }}});
        } else {
            m_list->setActions({{&S::add, Icons::Fa::Plus, [this] { openEditor(std::nullopt, true, false); }},
                                {&S::change, Icons::Fa::PenToSquare, [this] { change(false); }},
                                {&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { m_list->state().loadData(3); }},
                                {&S::delete_, Icons::Fa::Trash, [this] { remove(); }}});
            Theme::setTextStyle(m_list->actionButtons().last(), Theme::TextStyle::Danger);
        }
        m_stack->addWidget(m_list);
        if (m_kind.afterRows) {
            m_kind.afterRows(m_list);
            QObject::connect(m_list->model(), &QAbstractItemModel::modelReset, m_list,
                             [this] { m_kind.afterRows(m_list); });
        }

        // Both loads start together; neither waits for the other.
        const std::weak_ptr<int> alive = m_alive;
        QTimer::singleShot(300, this, [this, alive] {
            if (alive.expired())
                return;
            if (m_kind.labelled)
                loadLabels();
            m_list->state().loadData(600);
        });
    }

    ListPage<T> *list() const { return m_list; }
    SubScreenStack *stack() const { return m_stack; }
    const AdvLabelMap &labels() const { return *m_labels; }
    int labelLoads() const { return m_labelLoads; }

    // Change (or View): exactly one ticked row.
    void change(bool viewOnly)
    {
        if (const std::optional<T> one = m_list->state().getOneItem(this))
            openEditor(*one, false, viewOnly);
    }

    QCoro::Task<> remove()
    {
        const QString prefix = m_kind.prefix;
        co_await AdvLists::deleteTicked<T>(m_list->state(), this,
                                           [prefix](QList<qint64> ids) { return AdvCalls::del(prefix, ids); });
    }

    QCoro::Task<> loadLabels()
    {
        const std::weak_ptr<int> alive = m_alive;
        ApiPage<AdvLabelModel> got;
        if (m_sub)
            got = co_await AdvLabelApi::apiAdvLabelListProxy(m_sub);
        else
            got = co_await AdvLabelApi::apiAdvLabelList(1000, 1, 180);
        if (alive.expired())
            co_return;
        ++m_labelLoads;
        if (!got.ok)
            co_return;
        AdvLabelMap map;
        for (const AdvLabelModel &l : got.list)
            map.insert(l.id, l);
        *m_labels = map;
        m_list->model()->reload();
    }

    // Pushes the editor over the list; the list does not wait for it and does not reload after.
    // Null for a kind with an editor screen of its own, which is then the stack's top.
    AdvMaterialEditor *openEditor(std::optional<T> record, bool add, bool viewOnly)
    {
        const qint64 me = AdvMaterial::signedInId();
        if (m_kind.ownEditor) {
            if (QWidget *own = m_kind.ownEditor(add, record, me))
                m_stack->push(own);
            return nullptr;
        }
        T copy;
        if (record) {
            // A copy through JSON: nothing typed reaches the list's record.
            copy = Record::fromJson<T>(QJsonDocument::fromJson(Record::toJsonText(*record)).object());
        } else {
            copy.uid = me;
        }
        AdvMaterialEditor::Spec spec;
        spec.addTitle = m_kind.editorTitle ? m_kind.editorTitle : m_kind.title;
        spec.add = add;
        spec.viewOnly = viewOnly;
        spec.copy = QJsonDocument::fromJson(Record::toJsonText(copy)).object();
        spec.inputs = m_kind.inputs ? m_kind.inputs() : QList<FieldSpec>{};
        spec.labelled = m_kind.labelled;
        spec.labelAt = m_kind.labelAt;
        spec.files = m_kind.files;
        spec.ownerId = me;
        const QString prefix = m_kind.prefix;
        spec.send = [prefix](QJsonObject json, bool adding) -> QCoro::Task<ApiResult> {
            const T out = Record::fromJson<T>(json);
            if (adding)
                co_return co_await AdvCalls::add<T>(prefix, out);
            co_return co_await AdvCalls::mod<T>(prefix, out);
        };
        auto *editor = new AdvMaterialEditor(std::move(spec));
        m_stack->push(editor);
        return editor;
    }

private:
    AdvKind<T> m_kind;
    qint64 m_sub = 0;
    SubScreenStack *m_stack = nullptr;
    ListPage<T> *m_list = nullptr;
    std::shared_ptr<AdvLabelMap> m_labels = std::make_shared<AdvLabelMap>();
    int m_labelLoads = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
