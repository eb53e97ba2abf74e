// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "template_builder_page.h"

#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "kit/chat/simple_input_decoration.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/sys_tip.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/bold_label.h"
#include "kit/widgets/box_layouts.h"
#include "page/routes/page_route.h"
#include "template_preview.h"
#include "waapi_manage_looks.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

constexpr int TbFormWidth = 450;
constexpr int TbButtonTextLimit = 25;
constexpr int TbPhoneLimit = 20;
constexpr int TbBodyLines = 5;

using WaapiManage::clearLater;
using WaapiManage::liveText;

// A text of the interface language, read again when the language changes.
using TbText = QString (*)();

QLabel *tbSectionLabel(TbText text, QWidget *parent)
{
    QLabel *label = boldLabel(text, 0, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A section of the form: its bold title over what it holds, in a column without margins, its
// rows `spacing` apart (-1: the style's spacing).
struct TbSection
{
    QWidget *widget = nullptr;
    QVBoxLayout *column = nullptr;
};

TbSection tbSection(TbText title, QWidget *parent, int spacing = -1)
{
    TbSection made;
    made.widget = new QWidget(parent);
    made.column = BoxLayout::column(made.widget, {});
    if (spacing >= 0)
        made.column->setSpacing(spacing);
    made.column->addWidget(tbSectionLabel(title, made.widget));
    return made;
}

QLabel *tbMutedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QStringLiteral("Muted"));
    label->setWordWrap(true);
    return label;
}

QLabel *tbMutedLabel(TbText text, QWidget *parent)
{
    QLabel *label = tbMutedLabel(QString(), parent);
    liveText(label, [label, text] { label->setText(text()); });
    return label;
}

QLineEdit *tbField(const QString &objectName, TbText hint, QWidget *parent, char32_t icon = 0)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    SimpleInputDecoration{hint(), icon}.applyTo(edit);
    QObject::connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, edit,
                     [edit, hint] { edit->setPlaceholderText(hint()); });
    return edit;
}

QPushButton *tbLinkButton(const QString &objectName, TbText text, char32_t glyph, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    liveText(button, [button, text] { button->setText(text()); });
    button->setObjectName(QStringLiteral("Link"));
    button->setProperty("role", objectName);
    button->setAccessibleName(objectName);
    if (glyph)
        button->setIcon(Icons::faIcon(glyph, 13, Theme::Primary));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QToolButton *tbIconButton(const QString &objectName, char32_t glyph, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setIcon(Icons::faIcon(glyph, 14, Theme::FieldGlyph));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QFrame *tbDivider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    Theme::setLook(line, Theme::Look::LightRule);
    return line;
}

// Three (or more) buttons of which one is chosen; answers the row and calls chosen with the value.
QWidget *tbSegments(const QString &prefix, const QList<std::pair<TbText, QString>> &items, QWidget *parent,
                  std::function<void(const QString &)> chosen)
{
    auto *row = new QWidget(parent);
    auto *layout = BoxLayout::row(row, {}, 0);
    auto *group = new QButtonGroup(row);
    for (int i = 0; i < items.size(); ++i) {
        const auto &[label, value] = items.at(i);
        auto *button = new QPushButton(row);
        liveText(button, [button, label] { button->setText(label()); });
        button->setObjectName(prefix + (value.isEmpty() ? QStringLiteral("none") : value));
        button->setCheckable(true);
        button->setChecked(i == 0);
        button->setCursor(Qt::PointingHandCursor);
        Theme::setLook(button, i == 0                      ? Theme::Look::TplSegmentFirst
                               : i == items.size() - 1 ? Theme::Look::TplSegmentLast
                                                       : Theme::Look::TplSegment);
        group->addButton(button);
        const QString v = value;
        QObject::connect(button, &QPushButton::toggled, row, [chosen, v](bool on) {
            if (on)
                chosen(v);
        });
        layout->addWidget(button);
    }
    layout->addStretch();
    return row;
}

QWidget *tbPrefixed(const QString &prefix, QLineEdit *edit, QWidget *parent, TbText live = nullptr)
{
    auto *row = new QWidget(parent);
    auto *layout = BoxLayout::row(row, {});
    auto *label = new QLabel(prefix, row);
    label->setTextFormat(Qt::PlainText);
    label->setMinimumWidth(40);
    if (live)
        liveText(label, [label, live] { label->setText(live()); });
    layout->addWidget(label);
    edit->setParent(row);
    layout->addWidget(edit, 1);
    return row;
}

} // namespace

WaTemplateMarktingAdd::WaTemplateMarktingAdd(WaAccount account, QString category, QWidget *parent)
    : QWidget(parent)
    , m_state(account.id, std::move(category))
{
    setObjectName(QStringLiteral("WaTemplateMarktingAdd"));
    setAttribute(Qt::WA_StyledBackground);
    auto *column = BoxLayout::column(this, {}, 0);

    auto *head = new QWidget(this);
    head->setObjectName(QStringLiteral("WaTplHead"));
    head->setAttribute(Qt::WA_StyledBackground);
    Theme::setLook(head, Theme::Look::TplHead);
    auto *bar = BoxLayout::row(head, {16, 8, 16, 8});
    auto *title = new QLabel(head);
    title->setObjectName(QStringLiteral("PageTitle"));
    Tr::text(title, [this] { return m_state.marketing() ? S::marktingTemplateAdd() : S::utilyTemplateAdd(); });
    bar->addWidget(title, 1);
    auto *submitButton = new QPushButton(Icons::faIcon(Icons::Fa::Check, 13, Theme::OnDark), QString(), head);
    liveText(submitButton, [submitButton] { submitButton->setText(S::submit()); });
    submitButton->setObjectName(QStringLiteral("Primary"));
    submitButton->setAccessibleName(QStringLiteral("WaTplSubmit"));
    connect(submitButton, &QPushButton::clicked, this, [this] { submit(); });
    bar->addWidget(submitButton);
    column->addWidget(head);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("WaTplForm"));
    scroll->setFixedWidth(TbFormWidth);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *form = new QWidget(scroll);
    form->setObjectName(QStringLiteral("WaTplFormBody"));
    Theme::setLook(form, Theme::Look::TplFormBody);
    auto *sections = BoxLayout::column(form, {20, 16, 20, 24}, 12);

    // The name, and under it the rule the provider holds names to (a hint: the review judges).
    m_name = tbField(QStringLiteral("WaTplName"), &S::name, form, Icons::Fa::Font);
    sections->addWidget(m_name);
    sections->addWidget(tbMutedLabel(&S::templateRule, form));

    auto *languageRow = new QHBoxLayout;
    languageRow->addWidget(tbSectionLabel(&S::language, form));
    languageRow->addStretch();
    m_language = new QPushButton(waTemplateLanguageLabel(m_draft.languageIndex), form);
    m_language->setObjectName(QStringLiteral("Link"));
    m_language->setAccessibleName(QStringLiteral("WaTplLanguage"));
    m_language->setCursor(Qt::PointingHandCursor);
    m_languageMenu = new QMenu(this);
    m_languageMenu->setObjectName(QStringLiteral("WaTplLanguages"));
    for (int i = 0; i < waTemplateLanguages().size(); ++i) {
        QAction *action = m_languageMenu->addAction(waTemplateLanguageLabel(i));
        connect(action, &QAction::triggered, this, [this, i] {
            m_draft.languageIndex = i;
            m_language->setText(waTemplateLanguageLabel(i));
        });
    }
    connect(m_language, &QPushButton::clicked, this,
            [this] { m_languageMenu->popup(m_language->mapToGlobal(QPoint(0, m_language->height()))); });
    languageRow->addWidget(m_language);
    sections->addLayout(languageRow);

    for (QWidget *section : {headerSection(form), bodySection(form), footerSection(form), buttonsSection(form)}) {
        sections->addWidget(tbDivider(form));
        sections->addWidget(section);
    }
    sections->addStretch();
    scroll->setWidget(form);
    row->addWidget(scroll);

    auto *pane = new QWidget(this);
    pane->setObjectName(QStringLiteral("WaTplPreviewPane"));
    pane->setAttribute(Qt::WA_StyledBackground);
    Theme::setLook(pane, Theme::Look::TplPreviewPane);
    auto *centre = new QVBoxLayout(pane);
    m_preview = new WaTemplatePreview(pane);
    centre->addStretch();
    centre->addWidget(m_preview, 0, Qt::AlignCenter);
    centre->addStretch();
    row->addWidget(pane, 1);
    column->addLayout(row, 1);

    rebuildButtonRows();
    showButtonControls();
    headerTextEdited(QString());
    setHeaderKind(QString());
    fitBody();
    redraw();
}

QWidget *WaTemplateMarktingAdd::headerSection(QWidget *parent)
{
    const TbSection made = tbSection(&S::headOp, parent, 10);
    QWidget *section = made.widget;
    QVBoxLayout *column = made.column;
    column->addWidget(tbSegments(QStringLiteral("WaTplHead_"),
                               {{&S::none, QString()}, {&S::font, QStringLiteral("font")}, {&S::mt, QStringLiteral("material")}},
                               section, [this](const QString &kind) { setHeaderKind(kind); }));

    m_fontBox = new QWidget(section);
    auto *font = BoxLayout::column(m_fontBox, {});
    m_headerText = tbField(QStringLiteral("WaTplHeaderText"), &S::inputContent, m_fontBox);
    font->addWidget(tbPrefixed(S::font(), m_headerText, m_fontBox, &S::font));
    connect(m_headerText, &QLineEdit::textChanged, this, [this](const QString &t) { headerTextEdited(t); });
    m_headerAddVar = tbLinkButton(QStringLiteral("WaTplHeaderAddVar"), &S::addVar, Icons::Fa::Plus, m_fontBox);
    connect(m_headerAddVar, &QPushButton::clicked, this, [this] { m_headerText->setText(m_headerText->text() + QStringLiteral("{{1}}")); });
    font->addWidget(m_headerAddVar, 0, Qt::AlignLeft);
    m_headerVarBox = new QWidget(m_fontBox);
    auto *var = BoxLayout::column(m_headerVarBox, {});
    var->addWidget(tbMutedLabel(&S::waValNotice, m_headerVarBox));
    m_headerExample = tbField(QStringLiteral("WaTplHeaderExample"), &S::inputExampleContent, m_headerVarBox);
    var->addWidget(tbPrefixed(QStringLiteral("{{1}}"), m_headerExample, m_headerVarBox));
    connect(m_headerExample, &QLineEdit::textChanged, this, [this](const QString &t) {
        m_draft.headerExample = t;
        redraw();
    });
    font->addWidget(m_headerVarBox);
    column->addWidget(m_fontBox);

    m_materialBox = new QWidget(section);
    auto *material = BoxLayout::column(m_materialBox, {});
    auto *tiles = new QHBoxLayout;
    tiles->setSpacing(8);
    const std::pair<QString, TbText> kinds[] = {
        {QStringLiteral("image"), &S::image},
        {QStringLiteral("video"), &S::video},
        {QStringLiteral("document"), &S::doc},
        {QStringLiteral("location"), &S::location},
    };
    for (const auto &[kind, text] : kinds) {
        auto *tile = new QToolButton(m_materialBox);
        tile->setObjectName(QStringLiteral("WaTplMedia_") + kind);
        liveText(tile, [tile, text = text] { tile->setText(text()); });
        tile->setIcon(QIcon(WaapiManage::mediaPicture(kind, 22, devicePixelRatioF())));
        tile->setIconSize(QSize(22, 22));
        tile->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tile->setCheckable(true);
        tile->setFixedSize(90, 64);
        tile->setCursor(Qt::PointingHandCursor);
        Theme::setLook(tile, Theme::Look::TplTile);
        const QString k = kind;
        connect(tile, &QToolButton::clicked, this, [this, k] { setMediaKind(k); });
        m_mediaTiles << tile;
        tiles->addWidget(tile);
    }
    tiles->addStretch();
    material->addLayout(tiles);
    m_mediaExampleBox = new QWidget(m_materialBox);
    auto *mediaExample = BoxLayout::column(m_mediaExampleBox, {});
    m_mediaExample = tbField(QStringLiteral("WaTplMediaExample"), &S::inputExampleResourceContent, m_mediaExampleBox,
                             Icons::Fa::Link);
    connect(m_mediaExample, &QLineEdit::textChanged, this, [this](const QString &t) {
        m_draft.mediaExample = t;
        redraw();
    });
    mediaExample->addWidget(m_mediaExample);
    m_mediaLimit = tbMutedLabel(QString(), m_mediaExampleBox);
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, m_mediaLimit, [this] { showMediaLimit(); });
    mediaExample->addWidget(m_mediaLimit);
    material->addWidget(m_mediaExampleBox);
    column->addWidget(m_materialBox);
    setMediaKind(m_draft.mediaKind);
    return section;
}

QWidget *WaTemplateMarktingAdd::bodySection(QWidget *parent)
{
    const TbSection made = tbSection(&S::body, parent, 8);
    QWidget *section = made.widget;
    QVBoxLayout *column = made.column;
    m_body = new QPlainTextEdit(section);
    m_body->setObjectName(QStringLiteral("WaTplBody"));
    liveText(m_body, [this] { m_body->setPlaceholderText(S::inputContent()); });
    Theme::setLook(m_body, Theme::Look::TplBody);
    connect(m_body, &QPlainTextEdit::textChanged, this, [this] { bodyEdited(); });
    connect(m_body->document(), &QTextDocument::contentsChanged, this, [this] { fitBody(); });
    column->addWidget(m_body);
    auto *addVar = tbLinkButton(QStringLiteral("WaTplBodyAddVar"), &S::addVar, Icons::Fa::Plus, section);
    connect(addVar, &QPushButton::clicked, this, [this] {
        m_draft.addBodyVariable();
        {
            const QSignalBlocker quiet(m_body);
            m_body->setPlainText(m_draft.bodyText());
            m_body->moveCursor(QTextCursor::End);
        }
        fitBody();
        rebuildExamples();
        redraw();
    });
    column->addWidget(addVar, 0, Qt::AlignLeft);
    m_examples = new QVBoxLayout;
    m_examples->setSpacing(4);
    column->addLayout(m_examples);
    return section;
}

QWidget *WaTemplateMarktingAdd::footerSection(QWidget *parent)
{
    const TbSection made = tbSection(&S::footerop, parent);
    QWidget *section = made.widget;
    QVBoxLayout *column = made.column;
    auto *row = new QHBoxLayout;
    m_footer = tbField(QStringLiteral("WaTplFooter"), &S::inputContent, section);
    m_footer->setMaxLength(WaTemplateDraft::FooterLimit);
    m_footerCount = tbMutedLabel(QStringLiteral("0/%1").arg(WaTemplateDraft::FooterLimit), section);
    m_footerCount->setWordWrap(false);
    connect(m_footer, &QLineEdit::textChanged, this, [this](const QString &t) {
        m_draft.footer = t;
        m_footerCount->setText(QStringLiteral("%1/%2").arg(t.size()).arg(WaTemplateDraft::FooterLimit));
        redraw();
    });
    row->addWidget(m_footer, 1);
    row->addWidget(m_footerCount);
    column->addLayout(row);
    return section;
}

QWidget *WaTemplateMarktingAdd::buttonsSection(QWidget *parent)
{
    const TbSection made = tbSection(&S::btnop, parent, 10);
    QWidget *section = made.widget;
    QVBoxLayout *column = made.column;
    column->addWidget(tbSegments(QStringLiteral("WaTplButtons_"),
                               {{&S::none, QString()}, {&S::qrp, QStringLiteral("QUICK_REPLY")}, {&S::acr, QStringLiteral("ACTION")}},
                               section, [this](const QString &kind) {
                                   m_draft.buttonKind = kind;
                                   showButtonControls();
                                   redraw();
                               }));
    m_quickBox = new QWidget(section);
    auto *quick = BoxLayout::column(m_quickBox, {});
    m_quickRows = new QVBoxLayout;
    quick->addLayout(m_quickRows);
    m_addQuick = tbLinkButton(QStringLiteral("WaTplAddQuick"), &S::addButton, Icons::Fa::Plus, m_quickBox);
    connect(m_addQuick, &QPushButton::clicked, this, [this] {
        m_draft.quickReplies << QString();
        rebuildButtonRows();
        showButtonControls();
        redraw();
    });
    quick->addWidget(m_addQuick, 0, Qt::AlignLeft);
    column->addWidget(m_quickBox);

    m_actionBox = new QWidget(section);
    auto *action = BoxLayout::column(m_actionBox, {});
    m_phoneRows = new QVBoxLayout;
    m_urlRows = new QVBoxLayout;
    action->addLayout(m_phoneRows);
    action->addLayout(m_urlRows);
    auto *adds = new QHBoxLayout;
    m_addPhone = tbLinkButton(QStringLiteral("WaTplAddPhone"), &S::addPhone, Icons::Fa::Phone, m_actionBox);
    m_addUrl = tbLinkButton(QStringLiteral("WaTplAddUrl"), &S::addUrl, Icons::Fa::Link, m_actionBox);
    connect(m_addPhone, &QPushButton::clicked, this, [this] {
        m_draft.phones.append({QString(), QString()});
        rebuildButtonRows();
        showButtonControls();
        redraw();
    });
    connect(m_addUrl, &QPushButton::clicked, this, [this] {
        m_draft.urls.append({QString(), QString()});
        rebuildButtonRows();
        showButtonControls();
        redraw();
    });
    adds->addWidget(m_addPhone);
    adds->addWidget(m_addUrl);
    adds->addStretch();
    action->addLayout(adds);
    column->addWidget(m_actionBox);
    return section;
}

void WaTemplateMarktingAdd::setHeaderKind(const QString &kind)
{
    m_draft.headerKind = kind;
    m_fontBox->setVisible(kind == QLatin1String("font"));
    m_materialBox->setVisible(kind == QLatin1String("material"));
    redraw();
}

void WaTemplateMarktingAdd::setMediaKind(const QString &kind)
{
    // A location has no sample: its field goes empty, and stays so when another kind is chosen.
    if (kind == QLatin1String("location"))
        m_mediaExample->clear();
    m_draft.mediaKind = kind;
    for (QToolButton *tile : std::as_const(m_mediaTiles))
        tile->setChecked(tile->objectName() == QStringLiteral("WaTplMedia_") + kind);
    m_mediaExampleBox->setVisible(kind != QLatin1String("location"));
    showMediaLimit();
    redraw();
}

void WaTemplateMarktingAdd::showMediaLimit()
{
    const QString &kind = m_draft.mediaKind;
    m_mediaLimit->setText(kind == QLatin1String("video")      ? S::waHeadResourceVideoLimit()
                          : kind == QLatin1String("document") ? S::waHeadResourceDocLimit()
                                                              : S::waHeadResourceImgLimit());
}

void WaTemplateMarktingAdd::headerTextEdited(const QString &text)
{
    const QString kept = WaTemplateDraft::singleVariable(text);
    if (kept != text) {
        m_headerText->setText(kept); // comes back here with the kept text
        return;
    }
    m_draft.headerText = kept;
    const bool variable = kept.contains(QLatin1String("{{1}}"));
    // The sample belongs to the variable: it goes with it.
    if (!variable && !m_headerExample->text().isEmpty())
        m_headerExample->clear();
    m_headerAddVar->setVisible(!variable);
    m_headerVarBox->setVisible(variable);
    redraw();
}

void WaTemplateMarktingAdd::bodyEdited()
{
    const QString typed = m_body->toPlainText();
    const QString shown = m_draft.setBodyText(typed);
    if (shown != typed) {
        const int at = m_body->textCursor().position() - int(typed.size() - shown.size());
        const QSignalBlocker quiet(m_body);
        m_body->setPlainText(shown);
        QTextCursor cursor = m_body->textCursor();
        cursor.setPosition(std::clamp(at, 0, int(shown.size())));
        m_body->setTextCursor(cursor);
    }
    rebuildExamples();
    redraw();
}

// One line high when empty, growing with the text up to five lines, then scrolling.
void WaTemplateMarktingAdd::fitBody()
{
    int lines = 0;
    for (QTextBlock block = m_body->document()->begin(); block.isValid(); block = block.next())
        lines += std::max(1, block.layout() ? block.layout()->lineCount() : 1);
    lines = std::clamp(lines, 1, TbBodyLines);
    const int margins = int(m_body->document()->documentMargin() * 2) + m_body->contentsMargins().top()
                        + m_body->contentsMargins().bottom() + 4;
    m_body->setFixedHeight(lines * m_body->fontMetrics().lineSpacing() + margins);
}

void WaTemplateMarktingAdd::rebuildExamples()
{
    const QStringList &values = m_draft.bodyExamples();
    bool same = values.size() == m_exampleFields.size();
    for (int i = 0; same && i < values.size(); ++i)
        same = m_exampleFields.at(i)->text() == values.at(i);
    if (same)
        return;
    clearLater(m_examples);
    m_exampleFields.clear();
    for (int i = 0; i < values.size(); ++i) {
        QLineEdit *edit = tbField(QStringLiteral("WaTplBodyExample"), &S::inputExampleContent, this);
        edit->setText(values.at(i));
        QWidget *row = tbPrefixed(QStringLiteral("{{%1}}").arg(i + 1), edit, this);
        connect(edit, &QLineEdit::textChanged, this, [this, i](const QString &t) {
            m_draft.setBodyExample(i, t);
            redraw();
        });
        m_examples->addWidget(row);
        m_exampleFields << edit;
    }
}

void WaTemplateMarktingAdd::rebuildButtonRows()
{
    for (QVBoxLayout *rows : {m_quickRows, m_phoneRows, m_urlRows})
        clearLater(rows);
    const auto rowOf = [this](QVBoxLayout *rows) {
        auto *row = new QWidget(this);
        auto *layout = BoxLayout::row(row, {});
        rows->addWidget(row);
        return std::pair{row, layout};
    };
    const auto removeButton = [this](const QString &name, QWidget *row, std::function<void()> drop) {
        QToolButton *close = tbIconButton(name, Icons::Fa::Xmark, row);
        connect(close, &QToolButton::clicked, this, [this, drop] {
            drop();
            rebuildButtonRows();
            showButtonControls();
            redraw();
        });
        return close;
    };
    for (int i = 0; i < m_draft.quickReplies.size(); ++i) {
        auto [row, layout] = rowOf(m_quickRows);
        QLineEdit *text = tbField(QStringLiteral("WaTplQuickText"), &S::buttonLabel, row);
        text->setMaxLength(TbButtonTextLimit);
        text->setText(m_draft.quickReplies.at(i));
        connect(text, &QLineEdit::textChanged, this, [this, i](const QString &t) {
            m_draft.quickReplies[i] = t;
            redraw();
        });
        layout->addWidget(text, 1);
        layout->addWidget(removeButton(QStringLiteral("WaTplQuickRemove"), row, [this, i] { m_draft.quickReplies.removeAt(i); }));
    }
    for (int i = 0; i < m_draft.phones.size(); ++i) {
        auto [row, layout] = rowOf(m_phoneRows);
        QLineEdit *text = tbField(QStringLiteral("WaTplPhoneText"), &S::buttonLabel, row);
        text->setMaxLength(TbButtonTextLimit);
        text->setText(m_draft.phones.at(i).first);
        QLineEdit *phone = tbField(QStringLiteral("WaTplPhoneNumber"), &S::phone, row, Icons::Fa::Phone);
        phone->setMaxLength(TbPhoneLimit);
        phone->setText(m_draft.phones.at(i).second);
        connect(text, &QLineEdit::textChanged, this, [this, i](const QString &t) {
            m_draft.phones[i].first = t;
            redraw();
        });
        connect(phone, &QLineEdit::textChanged, this, [this, i](const QString &t) {
            m_draft.phones[i].second = t;
            redraw();
        });
        layout->addWidget(text, 1);
        layout->addWidget(phone, 1);
        layout->addWidget(removeButton(QStringLiteral("WaTplPhoneRemove"), row, [this, i] { m_draft.phones.removeAt(i); }));
    }
    for (int i = 0; i < m_draft.urls.size(); ++i) {
        auto [row, layout] = rowOf(m_urlRows);
        QLineEdit *text = tbField(QStringLiteral("WaTplUrlText"), &S::buttonLabel, row);
        text->setText(m_draft.urls.at(i).first);
        QLineEdit *site = tbField(QStringLiteral("WaTplUrlSite"), &S::website, row, Icons::Fa::Globe);
        site->setText(m_draft.urls.at(i).second);
        QToolButton *addVar = tbIconButton(QStringLiteral("WaTplUrlAddVar"), Icons::Fa::Plus, row);
        auto *tip = new SysTip(addVar, S::wabtnurl(), row);
        tip->bindMessage(&S::wabtnurl);
        tip->setVisible(!site->text().contains(QLatin1String("{{1}}")));
        connect(addVar, &QToolButton::clicked, this, [site] { site->setText(site->text() + QStringLiteral("{{1}}")); });
        connect(text, &QLineEdit::textChanged, this, [this, i](const QString &t) {
            m_draft.urls[i].first = t;
            redraw();
        });
        connect(site, &QLineEdit::textChanged, this, [this, i, site, tip](const QString &t) {
            const QString kept = WaTemplateDraft::singleVariable(t);
            if (kept != t) {
                site->setText(kept);
                return;
            }
            m_draft.urls[i].second = kept;
            tip->setVisible(!kept.contains(QLatin1String("{{1}}")));
            redraw();
        });
        layout->addWidget(text, 2);
        layout->addWidget(site, 3);
        layout->addWidget(tip);
        layout->addWidget(removeButton(QStringLiteral("WaTplUrlRemove"), row, [this, i] { m_draft.urls.removeAt(i); }));
    }
}

void WaTemplateMarktingAdd::showButtonControls()
{
    m_quickBox->setVisible(m_draft.buttonKind == QLatin1String("QUICK_REPLY"));
    m_actionBox->setVisible(m_draft.buttonKind == QLatin1String("ACTION"));
    m_addQuick->setVisible(m_state.canAddQuickReply());
    const bool room = m_state.canAddAction();
    m_addPhone->setVisible(room);
    m_addUrl->setVisible(room);
}

void WaTemplateMarktingAdd::redraw()
{
    if (m_preview)
        m_preview->setComponents(m_draft.components());
}

QCoro::Task<> WaTemplateMarktingAdd::submit()
{
    m_draft.name = m_name->text();
    if (const std::optional<QString> refused = m_state.refusal()) {
        Tools::showFailToast(*refused, {.context = this});
        co_return;
    }
    const auto call = [this] { return m_state.submit(); };
    if (co_await CallToast::run(this, call, {.onFail = CallToast::Toast::Warn}))
        Tools::closePageRoute(this);
}
