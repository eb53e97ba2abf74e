// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "picker_field.h"

#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "generated/l10n.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace {

// A chip's text: as wide as the text up to its widest, narrower (cut with an ellipsis) when the
// chips of a row need the room.
class ChipText : public QLabel
{
public:
    ChipText(QString text, int widest, QWidget *parent)
        : QLabel(parent)
        , m_full(std::move(text))
        , m_widest(widest)
    {
        setObjectName(QStringLiteral("ChipText"));
        setToolTip(m_full);
        setText(fontMetrics().elidedText(m_full, Qt::ElideRight, m_widest));
    }
    QSize sizeHint() const override
    {
        return {qMin(fontMetrics().horizontalAdvance(m_full) + 1, m_widest), QLabel::sizeHint().height()};
    }
    QSize minimumSizeHint() const override
    {
        return {qMin(sizeHint().width(), fontMetrics().horizontalAdvance(QStringLiteral("MMM…"))), QLabel::minimumSizeHint().height()};
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        setText(fontMetrics().elidedText(m_full, Qt::ElideRight, qMin(width(), m_widest)));
    }

private:
    QString m_full;
    int m_widest;
};

// A chip of `widest` text at most (none: as wide as its place allows).
QWidget *chipWidget(const QString &text, const ChipMark *mark, std::optional<int> widest, QToolButton **remove,
                    QWidget *parent)
{
    auto *chip = new QWidget(parent);
    chip->setObjectName(QStringLiteral("Chip"));
    chip->setAttribute(Qt::WA_StyledBackground);
    chip->setFixedHeight(28);
    auto *row = new QHBoxLayout(chip);
    row->setContentsMargins(8, 2, 2, 2);
    row->setSpacing(4);
    // A chip keeps its width with a mark: the text gives up the mark's room.
    int textWidth = widest.value_or(QWIDGETSIZE_MAX);
    if (mark && !mark->icon.isNull()) {
        if (widest)
            textWidth -= 16 + row->spacing();
        auto *picture = new QLabel(chip);
        picture->setObjectName(QStringLiteral("ChipMark"));
        picture->setPixmap(mark->icon.pixmap(QSize(16, 16)));
        picture->setAccessibleName(mark->name);
        picture->setToolTip(mark->tip);
        row->addWidget(picture);
    }
    auto *name = new ChipText(text, textWidth, chip);
    *remove = new QToolButton(chip);
    (*remove)->setObjectName(QStringLiteral("ChipDelete"));
    (*remove)->setIcon(Icons::materialIcon(Icons::Md::HighlightOff, 14, Qt::white));
    (*remove)->setToolTip(S::delete_());
    (*remove)->setAutoRaise(true);
    row->addWidget(name, 1);
    row->addWidget(*remove);
    return chip;
}

} // namespace

namespace ChipMarks {

ChipMark file(const FileModel &file, const QColor &outline, int size)
{
    if (file.local)
        return {Icons::materialIcon(Icons::Md::CloudOutline, size, outline), QStringLiteral("local"), S::local()};
    return {Icons::materialIcon(Icons::Md::Cloud, size, Theme::Online), QStringLiteral("cloud"), S::cloud()};
}

} // namespace ChipMarks

PickerField::PickerField(bool single, QString label, QString hint, QWidget *parent)
    : QWidget(parent)
    , m_single(single)
    , m_hintText(std::move(hint))
    , m_label(new QLabel(label, this))
    , m_hint(new QLabel(m_hintText, this))
    , m_hintBelow(new QLabel(this))
    , m_add(new QToolButton(this))
    , m_chipBox(new QWidget)
    , m_chipGrid(new QGridLayout(m_chipBox))
{
    setObjectName(QStringLiteral("PickerField"));
    setAttribute(Qt::WA_StyledBackground);
    setMinimumWidth(200);
    setMaximumWidth(400);
    m_label->setObjectName(QStringLiteral("PickerFieldLabel"));
    m_hint->setObjectName(QStringLiteral("Muted"));
    m_hint->setAlignment(Qt::AlignCenter);
    m_hintBelow->setObjectName(QStringLiteral("Muted"));
    constexpr char32_t Plus = 0xF067;
    m_add->setIcon(Icons::faIcon(Plus, 14, Theme::Primary));
    m_add->setToolTip(label);
    m_add->setAutoRaise(true);
    m_chipGrid->setContentsMargins(0, 0, 0, 0);
    m_chipGrid->setSpacing(4);
    m_chipGrid->setAlignment(Qt::AlignTop);

    auto *head = new QHBoxLayout;
    head->addWidget(m_label);
    head->addWidget(m_hint, 1);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(4);
    if (m_single) {
        head->insertWidget(1, m_chipBox, 1);
        head->addWidget(m_add);
        column->addLayout(head);
        column->addWidget(m_hintBelow);
    } else {
        head->addWidget(m_add);
        m_scroll = new QScrollArea(this);
        m_scroll->setWidgetResizable(true);
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setWidget(m_chipBox);
        // The chips lie on the field's own ground.
        m_scroll->viewport()->setAutoFillBackground(false);
        m_chipBox->setAutoFillBackground(false);
        column->addLayout(head);
        column->addWidget(m_scroll, 1);
        m_hintBelow->hide();
    }
    connect(m_add, &QToolButton::clicked, this, [this] {
        if (m_onAdd)
            m_onAdd();
    });
    setChips({});
}

void PickerField::setChips(const QStringList &chips, const QList<ChipMark> &marks)
{
    m_chipTexts = chips;
    m_markNames.clear();
    m_deletes.clear();
    while (QLayoutItem *item = m_chipGrid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int i = 0; i < chips.size(); ++i) {
        QToolButton *remove = nullptr;
        const ChipMark *mark = i < marks.size() ? &marks.at(i) : nullptr;
        m_markNames << (mark ? mark->name : QString());
        // The one chip of a one-record field has the row's room; a grid's chips are alike.
        const std::optional<int> widest = m_single ? std::nullopt : std::optional<int>(150);
        QWidget *chip = chipWidget(chips.at(i), mark, widest, &remove, m_chipBox);
        m_chipGrid->addWidget(chip, i / 2, i % 2);
        m_deletes << remove;
        connect(remove, &QToolButton::clicked, this, [this, i] {
            if (m_onDelete)
                m_onDelete(i);
        });
    }
    const bool any = !chips.isEmpty();
    if (m_single) {
        // The hint stands in for the chip; with a chip it is repeated under the row when given.
        m_hint->setVisible(!any);
        m_chipBox->setVisible(any);
        m_hintBelow->setText(QStringLiteral("   ") + m_hintText);
        m_hintBelow->setVisible(any && !m_hintText.isEmpty());
    } else if (m_chipHeight <= 0) {
        setFixedHeight(PickRules::fieldHeight(int(chips.size())));
    }
}

void PickerField::setChipHeight(int height)
{
    m_chipHeight = height;
    if (!m_scroll)
        return;
    m_scroll->setFixedHeight(height);
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
}
