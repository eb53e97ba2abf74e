// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ai_text_pages.h"

#include "ai_text_prompts.h"
#include "ai_text_results.h"
#include "ai_widgets.h"
#include "kit/ask/ask.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using AiWidgets::clearLayout;
using AiWidgets::fieldLabel;
using AiWidgets::primaryButton;

AiTextOutput::AiTextOutput(AiTextWork *work, QWidget *parent)
    : QWidget(parent)
    , m_work(work)
{
    auto *column = BoxLayout::column(this, {});
    const AiWidgets::OutputPanel output = AiWidgets::outputPanel({.actionGlyph = Icons::Fa::Copy,
                                                                  .actionText = &S::copy,
                                                                  .actionName = "copyTicked",
                                                                  .allName = "tickAll",
                                                                  .listScrolls = true},
                                                                 this);
    m_copy = output.action;
    m_all = output.all;
    m_list = new AiTextResultList([this](const AiTextCard &card) { copyResult(card.index); },
                                  [this](const AiTextCard &card) { setTicked(card.index, !card.ticked); },
                                  output.panel);
    output.list->addWidget(m_list);
    column->addWidget(output.panel);
    connect(m_copy, &QPushButton::clicked, this, [this] { copyTicked(); });
    connect(m_all, &QCheckBox::clicked, this, [this](bool ticked) { tickAll(ticked); });
    connect(m_work, &AiTextWork::resultsChanged, this, [this] { redraw(); });
    redraw();
}

void AiTextOutput::setTicked(int index, bool ticked)
{
    m_work->setTicked(index, ticked);
    redraw();
}

void AiTextOutput::tickAll(bool ticked)
{
    m_all->setChecked(ticked);
    m_work->tickAll(ticked);
}

void AiTextOutput::copyTicked()
{
    QApplication::clipboard()->setText(m_work->tickedText());
    Tools::showOkToast(S::copySuccess(), {this});
}

void AiTextOutput::copyResult(int index)
{
    const QList<Result> &results = m_work->results();
    if (index < 0 || index >= results.size())
        return;
    QApplication::clipboard()->setText(results.at(index).value);
    Tools::showOkToast(S::copySuccess(), {this});
}

void AiTextOutput::redraw()
{
    const QList<Result> &results = m_work->results();
    QList<AiTextCard> cards;
    cards.reserve(results.size());
    for (int i = 0; i < results.size(); ++i)
        cards.append({i, results.at(i).value, results.at(i).ticked});
    m_list->setRows(std::move(cards));
}

AiTextToolPage::AiTextToolPage(Kind kind, QWidget *parent)
    : QWidget(parent)
    , m_work(kind)
{
    setObjectName(kind == Kind::ProductDesc   ? QStringLiteral("AiProductDescPage")
                  : kind == Kind::ProductSale ? QStringLiteral("AiProductSalePage")
                                              : QStringLiteral("AiTextChangePage"));
    QWidget *form = formColumn();
    m_output = new AiTextOutput(&m_work, this);
    AiWidgets::besideRule(this, form, m_output);
}

AiTextToolPage::~AiTextToolPage() = default;

QPlainTextEdit *AiTextToolPage::addText(QVBoxLayout *column, const QString &key, Tr::Make label, int lines)
{
    column->addWidget(fieldLabel(std::move(label), this));
    auto *edit = new QPlainTextEdit(this);
    edit->setObjectName(key);
    edit->setFixedHeight(lines * edit->fontMetrics().lineSpacing() + 14);
    column->addWidget(edit);
    m_texts.insert(key, edit);
    return edit;
}

QWidget *AiTextToolPage::formColumn()
{
    const AiWidgets::FormColumn form =
        AiWidgets::formColumn({.width = 380, .scrollsAcross = false}, this,
                              [this](QVBoxLayout *column, QWidget *inner) { fillForm(column, inner); });
    m_start = primaryButton(&S::aigen, form.foot);
    m_start->setObjectName(QStringLiteral("aigen"));
    form.footRow->addWidget(m_start);
    connect(m_start, &QPushButton::clicked, this, [this] { genWord(); });
    return form.box;
}

void AiTextToolPage::fillForm(QVBoxLayout *column, QWidget *inner)
{
    const Kind kind = m_work.kind();
    if (kind == Kind::TextChange) {
        m_mode = new AiWidgets::Segments(QList<Tr::Make>{&S::wagx, &S::wacz}, m_work.mode(), inner);
        m_mode->setObjectName(QStringLiteral("mode"));
        connect(m_mode, &AiWidgets::Segments::chosenChanged, this, [this](int mode) { m_work.setMode(mode); });
        column->addWidget(m_mode);
        addText(column, QStringLiteral("aiContent"), &S::aiContent, 4);
        auto *styleRow = new QHBoxLayout;
        styleRow->addWidget(fieldLabel(&S::tstype, inner), 1);
        m_styleButton = new QToolButton(inner);
        m_styleButton->setObjectName(QStringLiteral("style"));
        m_styleButton->setText(m_work.style());
        m_styleButton->setPopupMode(QToolButton::InstantPopup);
        auto *menu = new QMenu(m_styleButton);
        for (const QString &style : AiTextPrompts::styles())
            menu->addAction(style, this, [this, style] { setStyle(style); });
        Ask::buttonMenu(m_styleButton, menu);
        styleRow->addWidget(m_styleButton);
        column->addLayout(styleRow);
    } else {
        if (kind == Kind::ProductDesc || kind == Kind::ProductSale) {
            m_name = new QLineEdit(inner);
            m_name->setObjectName(QStringLiteral("productName"));
            Tr::placeholder(m_name, &S::productName);
            column->addWidget(m_name);
        }
        if (kind == Kind::ProductDesc) {
            addText(column, QStringLiteral("productFun"), &S::productFun, 4);
            addText(column, QStringLiteral("productGoodAt"), &S::productGoodAt, 4);
            addText(column, QStringLiteral("customeFace"), &S::customeFace, 4);
            addText(column, QStringLiteral("productProblem"), &S::productProblem, 4);
            auto *pick = new QPushButton(inner);
            Tr::text(pick, [] { return S::productInclude() + QStringLiteral("  ▾"); });
            pick->setObjectName(QStringLiteral("productInclude"));
            pick->setCursor(Qt::PointingHandCursor);
            Theme::setLook(pick, Theme::Look::AiPick);
            connect(pick, &QPushButton::clicked, this, [this] { pickContents(); });
            column->addWidget(pick);
            m_chips = new QWidget(inner);
            new QGridLayout(m_chips);
            column->addWidget(m_chips);
        } else {
            addText(column, QStringLiteral("productIntroGood"), &S::productIntroGood, 4);
        }
    }
    column->addWidget(fieldLabel(&S::anum, inner));
    m_wordCount = new QLineEdit(inner);
    m_wordCount->setObjectName(QStringLiteral("anum"));
    m_wordCount->setInputMethodHints(Qt::ImhDigitsOnly);
    column->addWidget(m_wordCount);
    column->addWidget(fieldLabel(&S::ainum, inner));
    m_count = new QLineEdit(QStringLiteral("1"), inner);
    m_count->setObjectName(QStringLiteral("ainum"));
    m_count->setInputMethodHints(Qt::ImhDigitsOnly);
    column->addWidget(m_count);
    m_requirement = addText(column, QStringLiteral("oneed"), &S::oneed, 3);
}

QPlainTextEdit *AiTextToolPage::field(const QString &key) const
{
    return m_texts.value(key);
}

void AiTextToolPage::setContents(const QStringList &contents)
{
    m_work.setContents(contents);
    redrawContents();
}

void AiTextToolPage::setStyle(const QString &style)
{
    m_work.setStyle(style);
    if (m_styleButton)
        m_styleButton->setText(style);
}

void AiTextToolPage::setMode(int mode)
{
    if (m_mode)
        m_mode->choose(mode);
}

void AiTextToolPage::redrawContents()
{
    if (!m_chips)
        return;
    auto *grid = static_cast<QGridLayout *>(m_chips->layout());
    clearLayout(grid);
    grid->setContentsMargins(0, 4, 0, 4);
    const QStringList &contents = m_work.contents();
    for (int i = 0; i < contents.size(); ++i) {
        auto *chip = new QLabel(contents.at(i), m_chips);
        chip->setAlignment(Qt::AlignCenter);
        Theme::setLook(chip, Theme::Look::AiChip);
        grid->addWidget(chip, i / 4, i % 4);
    }
}

QCoro::Task<> AiTextToolPage::pickContents()
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->addWidget(fieldLabel(&S::productInclude, content));
    auto *grid = new QGridLayout;
    QList<QPushButton *> chips;
    const QStringList all = AiTextPrompts::contents();
    auto order = std::make_shared<QStringList>(m_work.contents());
    for (int i = 0; i < all.size(); ++i) {
        auto *chip = new QPushButton(all.at(i), content);
        chip->setCheckable(true);
        chip->setChecked(m_work.contents().contains(all.at(i)));
        Theme::setLook(chip, Theme::Look::AiChoiceChip);
        const QString name = all.at(i);
        connect(chip, &QPushButton::toggled, content, [order, name](bool on) {
            order->removeAll(name);
            if (on)
                order->append(name);
        });
        grid->addWidget(chip, i / 4, i % 4);
        chips.append(chip);
    }
    column->addLayout(grid);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cancel = new QPushButton(content);
    Tr::text(cancel, &S::cancel);
    auto *confirm = primaryButton(&S::submit, content);
    buttons->addWidget(cancel);
    buttons->addWidget(confirm);
    column->addLayout(buttons);
    auto confirmed = std::make_shared<bool>(false);
    QPointer<PopupDialog> dialog = PopupDialog::open(this, content, QSize(560, 420));
    connect(cancel, &QPushButton::clicked, dialog.data(), &PopupDialog::closeDialog);
    connect(confirm, &QPushButton::clicked, dialog.data(), [dialog, confirmed] {
        *confirmed = true;
        dialog->closeDialog();
    });
    std::weak_ptr<int> alive = m_alive;
    co_await dialog->closed();
    if (!alive.expired() && *confirmed)
        setContents(*order);
}

AiTextWork::Fields AiTextToolPage::fields() const
{
    AiTextWork::Fields fields;
    if (m_name)
        fields.name = m_name->text();
    for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it)
        fields.texts.insert(it.key(), it.value()->toPlainText());
    fields.wordCount = m_wordCount->text();
    fields.count = m_count->text();
    fields.requirement = m_requirement->toPlainText();
    return fields;
}

QCoro::Task<> AiTextToolPage::genWord()
{
    const AiTextWork::Fields fields = this->fields();
    if (const std::optional<ToolNotice> refused = m_work.refusal(fields)) {
        AiWidgets::showNotice(*refused, this);
        co_return;
    }
    if (m_work.running())
        co_return;
    std::weak_ptr<int> alive = m_alive;
    Tools::showLoading({this});
    const std::optional<ToolNotice> failure = co_await m_work.run(fields);
    Tools::dismissLoading();
    if (!alive.expired() && failure)
        AiWidgets::showNotice(*failure, this);
}
