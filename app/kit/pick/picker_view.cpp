// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "picker_view.h"

#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/list/sys_data_table.h"
#include "kit/list/sys_page.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "menu_filter_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Typing pauses this long before the list is searched; Enter searches at once.
constexpr int SearchDelayMs = 400;

} // namespace

PickerView::PickerView(QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
    , m_search(new QLineEdit(this))
    , m_filterRow(new QHBoxLayout)
    , m_count(new QLabel(this))
    , m_loading(new QLabel(this))
    , m_table(new SysDataTable(this))
    , m_pager(new SysPage(this))
    , m_shortcutRow(new QHBoxLayout)
    , m_clearSearch(new QPushButton(this))
    , m_cancel(new QPushButton(this))
    , m_submit(new QPushButton(this))
    , m_searchDelay(new QTimer(this))
{
    setObjectName(QStringLiteral("Picker"));
    m_title->setObjectName(QStringLiteral("PickerTitle"));
    m_count->setObjectName(QStringLiteral("PickerCount"));
    m_clearSearch->setObjectName(QStringLiteral("Link"));
    m_submit->setObjectName(QStringLiteral("Primary"));
    m_submit->setDefault(true);
    m_search->setClearButtonEnabled(true);
    m_table->setBorder(SysTableStyle::Border::InnerHorizontal);
    m_table->setRowColor(Theme::Row);
    m_clearSearch->hide();
    m_searchDelay->setSingleShot(true);
    m_searchDelay->setInterval(SearchDelayMs);

    auto *head = new QHBoxLayout;
    head->addWidget(m_title);
    head->addStretch();
    head->addWidget(m_count);

    auto *foot = new QHBoxLayout;
    foot->addWidget(m_clearSearch);
    foot->addStretch();
    foot->addWidget(m_cancel);
    foot->addSpacing(8);
    foot->addWidget(m_submit);

    m_refresh = new QToolButton(this);
    m_refresh->setIcon(Icons::faIcon(Icons::Fa::ArrowsRotate, 16, Theme::Icon));
    m_refresh->setAutoRaise(true);
    m_refresh->setCursor(Qt::PointingHandCursor);
    m_refresh->hide();
    head->insertWidget(1, m_refresh);
    m_loading->setObjectName(QStringLiteral("PickerLoading"));
    m_loading->hide();
    head->insertWidget(2, m_loading);
    connect(m_refresh, &QToolButton::clicked, m_pager->refreshButton(), &QAbstractButton::click);

    auto *layout = new QVBoxLayout(this);
    m_layout = layout;
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(8);
    layout->addLayout(head);
    m_filterRow->setSpacing(8);
    m_filterRow->addWidget(m_search, 1);
    layout->addLayout(m_filterRow);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_pager);
    m_shortcutRow->setSpacing(8);
    layout->addLayout(m_shortcutRow);
    layout->addLayout(foot);

    connect(m_search, &QLineEdit::textChanged, m_searchDelay, qOverload<>(&QTimer::start));
    connect(m_search, &QLineEdit::returnPressed, this, &PickerView::searchNow);
    connect(m_searchDelay, &QTimer::timeout, this, &PickerView::searchNow);
    connect(m_clearSearch, &QPushButton::clicked, m_search, &QLineEdit::clear);
    connect(m_clearSearch, &QPushButton::clicked, this, &PickerView::searchNow);
    connect(m_submit, &QPushButton::clicked, this, [this] {
        if (m_onSubmit)
            m_onSubmit();
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (PopupDialog *dialog = PopupDialog::of(this))
            dialog->closeDialog();
    });
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, &PickerView::retranslate);
    retranslate();
}

void PickerView::setShape(PickerShape shape, int width, int rowHeight)
{
    if (shape == PickerShape::Table && rowHeight > 0)
        m_table->setRowHeight(rowHeight);
    if (shape == m_shape)
        return;
    m_shape = shape;
    m_choice = new PickerChoiceView(shape, this);
    m_choice->setRowHeight(rowHeight);
    m_layout->insertWidget(m_layout->indexOf(m_table), m_choice, 1);
    m_table->hide();
    m_pager->hide();
    m_refresh->setVisible(m_refreshable);
    if (shape == PickerShape::ChipGrid) {
        m_letters = new PickerLetterBar(this);
        m_layout->insertWidget(m_layout->indexOf(m_choice), m_letters);
    } else {
        m_title->setObjectName(QStringLiteral("PickerTitleLarge"));
        m_count->hide();
    }
    if (width > 0)
        setFixedWidth(width);
}

void PickerView::setModel(SysTableModel *model)
{
    m_table->setModel(model);
    if (m_choice)
        m_choice->setPickerModel(model);
}

QAbstractItemView *PickerView::choiceView() const
{
    if (m_choice)
        return m_choice;
    return m_table->view();
}

void PickerView::setLetters(const QStringList &letters, const QString &chosen)
{
    if (m_letters)
        m_letters->setLetters(letters, chosen);
}

void PickerView::setOnLetter(std::function<void(const QString &)> onLetter)
{
    if (m_letters)
        m_letters->setOnChoose(std::move(onLetter));
}

void PickerView::setRowHidden(int row, bool hidden)
{
    if (m_choice)
        m_choice->setRowHidden(row, hidden);
}

QCheckBox *PickerView::addSelectAll(std::function<void(bool)> onToggle)
{
    m_selectAll = new QCheckBox(this);
    m_selectAll->setObjectName(QStringLiteral("PickerSelectAll"));
    m_filterRow->addWidget(m_selectAll);
    connect(m_selectAll, &QCheckBox::toggled, this, [onToggle = std::move(onToggle)](bool on) { onToggle(on); });
    retranslate();
    updateFilterRow();
    return m_selectAll;
}

void PickerView::setTitle(const QString &title)
{
    m_title->setText(title);
    m_title->setVisible(!title.isEmpty());
}

void PickerView::setChosenCount(int count)
{
    m_chosen = count;
    m_count->setText(S::selectItem(count));
}

void PickerView::setSearchable(bool searchable)
{
    m_search->setVisible(searchable);
    // Without the search the filters sit at the right end of their row.
    if (!searchable && !m_searchStretch) {
        m_filterRow->insertStretch(0, 1);
        m_searchStretch = true;
    }
    updateFilterRow();
}

void PickerView::updateFilterRow()
{
    const bool shown = !m_search->isHidden() || !m_filterBoxes.isEmpty() || m_selectAll;
    for (int i = 0; i < m_filterRow->count(); ++i)
        if (QWidget *w = m_filterRow->itemAt(i)->widget(); w && w != m_search)
            w->setVisible(shown);
}

QComboBox *PickerView::addFilter(const QString &label, const QStringList &texts, const QVariantList &values,
                                 const QVariant &initial, bool fixed, std::function<void(const QVariant &)> onChange,
                                 const QList<QIcon> &icons, bool menu, const QStringList &faces)
{
    QLabel *heading = nullptr;
    if (!label.isEmpty()) {
        heading = new QLabel(label, this);
        heading->setObjectName(QStringLiteral("PickerFilterLabel"));
        m_filterRow->addWidget(heading);
    }
    QComboBox *box = nullptr;
    if (menu) {
        box = new MenuFilterBox({}, this);
        static_cast<MenuFilterBox *>(box)->setDismissed([box] { box->setCurrentIndex(0); });
    } else {
        box = new QComboBox(this);
    }
    // Its heading, for the texts that follow the language.
    box->setProperty("heading", QVariant::fromValue(heading));
    box->setObjectName(QStringLiteral("PickerFilter"));
    // The face shows the chosen choice's mark too (a platform's), as its menu does.
    for (int i = 0; i < texts.size(); ++i) {
        box->addItem(icons.value(i), texts.at(i), values.value(i));
        if (menu && !faces.value(i).isEmpty())
            box->setItemData(i, faces.at(i), MenuFilterBox::FaceRole);
    }
    const int at = box->findData(initial);
    box->setCurrentIndex(at < 0 ? 0 : at);
    box->setEnabled(!fixed);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    box->setMinimumWidth(110);
    m_filterRow->addWidget(box);
    m_filterRow->addSpacing(6);
    m_filterBoxes << box;
    connect(box, &QComboBox::currentIndexChanged, this, [box, onChange = std::move(onChange)](int index) {
        if (onChange && index >= 0)
            onChange(box->itemData(index));
    });
    return box;
}

QPushButton *PickerView::addShortcut(char32_t glyph, const QString &text, std::function<void()> onClick)
{
    auto *button = new QPushButton(Icons::faIcon(glyph, 14, Theme::Primary), text, this);
    button->setObjectName(QStringLiteral("Link"));
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QPushButton::clicked, this, [onClick = std::move(onClick)] { onClick(); });
    switch (m_shortcutsAt) {
    case PickerShortcutsAt::Centre:
        if (!m_shortcuts.isEmpty())
            m_shortcutRow->addStretch(); // the first at the left, the next at the right
        m_shortcutRow->addWidget(button);
        break;
    case PickerShortcutsAt::Ends:
        // The stretch after the first keeps it at the left end, alone or not; the next follow it.
        m_shortcutRow->addWidget(button);
        if (m_shortcuts.isEmpty())
            m_shortcutRow->addStretch();
        break;
    }
    m_shortcuts << button;
    return button;
}

void PickerView::setShortcutsAt(PickerShortcutsAt at)
{
    m_shortcutsAt = at;
}

void PickerView::setSearchResult(bool searching, bool empty)
{
    m_clearSearch->setVisible(searching && empty);
}

void PickerView::repaintRows()
{
    m_table->view()->viewport()->update();
    if (m_choice)
        m_choice->viewport()->update();
}

void PickerView::setOnSearch(std::function<void(const QString &)> onSearch)
{
    m_onSearch = std::move(onSearch);
}

void PickerView::setOnSubmit(std::function<void()> onSubmit)
{
    m_onSubmit = std::move(onSubmit);
}

void PickerView::setOnRefresh(std::function<void()> onRefresh)
{
    m_refreshable = bool(onRefresh);
    m_pager->setOnRefresh(std::move(onRefresh));
    m_refresh->setVisible(m_refreshable && m_shape != PickerShape::Table);
}

void PickerView::setLoading(bool loading)
{
    m_loading->setVisible(loading);
}

void PickerView::retranslate()
{
    m_loading->setText(S::loading() + QStringLiteral("..."));
    m_search->setPlaceholderText(S::searchKey());
    m_clearSearch->setText(S::cleanSearchData());
    m_cancel->setText(S::cancel());
    m_submit->setText(S::submit());
    if (m_selectAll)
        m_selectAll->setText(S::selAll());
    if (m_letters)
        m_letters->retranslate();
    setChosenCount(m_chosen);
}

void PickerView::searchNow()
{
    m_searchDelay->stop();
    const QString text = m_search->text().trimmed();
    if (text == m_searched)
        return;
    m_searched = text;
    if (m_onSearch)
        m_onSearch(text);
}
