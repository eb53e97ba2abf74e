// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ai_img_pages.h"

#include "ai_download.h"
#include "ai_image_results.h"
#include "ai_text_prompts.h"
#include "ai_widgets.h"
#include "kit/ask/ask.h"
#include "kit/list/file_pictures.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"

#include <generated/l10n.h>

#include <QCheckBox>
#include <QFile>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using AiWidgets::fieldLabel;
using AiWidgets::primaryButton;

AiImageToolPage::AiImageToolPage(Kind kind, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_work(kind)
{
    setObjectName(kind == Kind::Font2Img  ? QStringLiteral("AiFont2ImgPage")
                  : kind == Kind::Img2Img ? QStringLiteral("AiImg2ImgPage")
                                          : QStringLiteral("AiImgChangePage"));
    askPng = [](QWidget *context) -> QCoro::Task<std::optional<QString>> {
        const QString file = co_await Ask::openFile(context, {QString(), QString(), QStringLiteral("PNG (*.png)")});
        co_return file.isEmpty() ? std::nullopt : std::optional<QString>(file);
    };
    askFolder = AiWidgets::chooseFolder;
    // A chosen picture is read and fitted off the window's thread; its card shows it once it came.
    m_cardPictures = new FilePictures(QSize(150, 150), 8 * 1024, this);
    connect(m_cardPictures, &FilePictures::arrived, this, [this] { redrawImages(); });
    QWidget *form = formColumn();
    const AiWidgets::OutputPanel output = AiWidgets::outputPanel({.actionGlyph = Icons::Fa::Download,
                                                                  .actionText = &S::downloadFile,
                                                                  .actionName = "downloadFile",
                                                                  .allName = "selectAll",
                                                                  .margin = 14,
                                                                  .listScrolls = true},
                                                                 this);
    QPushButton *download = output.action;
    m_all = output.all;
    m_grid = new AiImageResultGrid([this](const AiImageCard &card) { downloadOne(card.address); },
                                   [this](const AiImageCard &card) { setSelected(card.index, !card.ticked); },
                                   output.panel);
    output.list->addWidget(m_grid);
    AiWidgets::besideRule(this, form, output.panel);
    connect(download, &QPushButton::clicked, this, [this] { downloadSelected(); });
    connect(m_all, &QCheckBox::clicked, this, [this](bool on) { selectAll(on); });
    connect(&m_work, &AiImageWork::resultsChanged, this, [this] { redrawResults(); });
}

AiImageToolPage::~AiImageToolPage() = default;

QWidget *AiImageToolPage::imageCard(int card, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    Tr::text(button, &S::selectImg);
    button->setObjectName(QStringLiteral("imageCard%1").arg(card));
    button->setFixedSize(160, 160);
    button->setIconSize(QSize(150, 150));
    button->setCursor(Qt::PointingHandCursor);
    Theme::setLook(button, Theme::Look::AiDropButton);
    connect(button, &QPushButton::clicked, this, [this, card] { chooseImage(card); });
    m_imageCards.append(button);
    return button;
}

QWidget *AiImageToolPage::formColumn()
{
    const AiWidgets::FormColumn form = AiWidgets::formColumn(
        {.width = 340}, this, [this](QVBoxLayout *column, QWidget *inner) { fillForm(column, inner); });
    m_start = new QPushButton(form.foot);
    Tr::text(m_start, &S::aigen);
    m_start->setObjectName(QStringLiteral("aigen"));
    m_start->setMinimumHeight(36);
    m_start->setCursor(Qt::PointingHandCursor);
    Theme::setLook(m_start, Theme::Look::AiStart);
    form.footRow->addWidget(m_start);
    connect(m_start, &QPushButton::clicked, this, [this] { genWord(); });
    return form.box;
}

void AiImageToolPage::fillForm(QVBoxLayout *column, QWidget *inner)
{
    if (m_kind == Kind::Img2Img) {
        column->addWidget(fieldLabel(&S::productImg, inner));
        column->addWidget(imageCard(0, inner));
        column->addWidget(fieldLabel(&S::maskImg, inner));
        column->addWidget(imageCard(1, inner));
    } else if (m_kind == Kind::Change) {
        column->addWidget(imageCard(0, inner));
    }
    if (m_kind != Kind::Change) {
        column->addWidget(fieldLabel(&S::imgDesc, inner));
        m_description = new QPlainTextEdit(inner);
        m_description->setObjectName(QStringLiteral("imgDesc"));
        m_description->setFixedHeight(4 * m_description->fontMetrics().lineSpacing() + 14);
        column->addWidget(m_description);
        // A run under way sends what is typed from its next request on.
        connect(m_description, &QPlainTextEdit::textChanged, this,
                [this] { m_work.setDescription(m_description->toPlainText()); });
    }
    auto *sizeRow = new QHBoxLayout;
    sizeRow->addWidget(fieldLabel(&S::size, inner), 1);
    m_sizeButton = new QToolButton(inner);
    m_sizeButton->setObjectName(QStringLiteral("size"));
    m_sizeButton->setText(m_work.size());
    m_sizeButton->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(m_sizeButton);
    for (const QString &size : sizes(m_kind))
        menu->addAction(size, this, [this, size] { setSize(size); });
    Ask::buttonMenu(m_sizeButton, menu);
    sizeRow->addWidget(m_sizeButton);
    column->addLayout(sizeRow);
    column->addWidget(fieldLabel(&S::ainum, inner));
    m_count = new QLineEdit(inner);
    m_count->setObjectName(QStringLiteral("ainum"));
    m_count->setInputMethodHints(Qt::ImhDigitsOnly);
    column->addWidget(m_count);
}

void AiImageToolPage::setSize(const QString &size)
{
    m_work.setSize(size);
    m_sizeButton->setText(size);
}

void AiImageToolPage::redrawImages()
{
    for (int i = 0; i < m_imageCards.size(); ++i) {
        QPushButton *card = m_imageCards.at(i);
        const QString path = m_work.imagePath(i);
        const QPixmap picture = m_cardPictures->picture(path);
        const bool none = path.isEmpty() || m_cardPictures->failed(path);
        Tr::text(card, [none] { return none ? S::selectImg() : QString(); });
        card->setIcon(picture.isNull() ? QIcon() : QIcon(picture));
    }
}

QCoro::Task<> AiImageToolPage::chooseImage(int card)
{
    std::weak_ptr<int> alive = m_alive;
    const std::optional<QString> file = co_await askPng(this);
    if (alive.expired() || !file)
        co_return;
    if (const std::optional<QString> refused = m_work.setImage(card, *file)) {
        Tools::showFailToast(*refused, {this});
        co_return;
    }
    redrawImages();
}

QCoro::Task<> AiImageToolPage::genWord()
{
    if (m_work.running())
        co_return;
    std::weak_ptr<int> alive = m_alive;
    Tools::showLoading({this});
    const QString description = m_description ? m_description->toPlainText() : QString();
    const std::optional<QString> failure = co_await m_work.run(description, AiTextPrompts::requestCount(m_count->text()));
    Tools::dismissLoading();
    if (!alive.expired() && failure)
        Tools::showFailToast(*failure, {this});
}

void AiImageToolPage::setSelected(int index, bool selected)
{
    m_work.setTicked(index, selected);
    redrawResults(); // the card of that result only
}

void AiImageToolPage::selectAll(bool selected)
{
    m_all->setChecked(selected);
    m_work.tickAll(selected);
}

void AiImageToolPage::redrawResults()
{
    QList<AiImageCard> cards;
    const QList<Result> &results = m_work.results();
    cards.reserve(results.size());
    for (int i = 0; i < results.size(); ++i)
        cards.append({i, results.at(i).value, results.at(i).ticked});
    m_grid->setRows(std::move(cards));
}

QCoro::Task<> AiImageToolPage::downloadOne(QString address)
{
    return saveInto(address);
}

QCoro::Task<> AiImageToolPage::downloadSelected()
{
    const QStringList addresses = m_work.tickedValues();
    std::weak_ptr<int> alive = m_alive;
    Tools::showLoading({this});
    std::optional<QString> failure;
    for (const QString &address : addresses) {
        const std::optional<QString> folder = co_await askFolder(this);
        if (alive.expired() || !folder) {
            Tools::dismissLoading();
            co_return;
        }
        const AiImageWork::Saved saved = co_await m_work.save({address}, *folder);
        if (alive.expired()) {
            Tools::dismissLoading();
            co_return;
        }
        if (saved.failed) {
            failure = saved.lastError;
            Tools::showFailToast(saved.lastError, {this});
        } else {
            Tools::showOkToast(S::success(), {this});
        }
    }
    Tools::dismissLoading();
    // A run in which an image could not be saved does not end in "Success".
    if (failure)
        Tools::showFailToast(*failure, {this});
    else
        Tools::showOkToast(S::success(), {this});
}

QCoro::Task<> AiImageToolPage::saveInto(QString address)
{
    std::weak_ptr<int> alive = m_alive;
    const std::optional<QString> folder = co_await askFolder(this);
    if (alive.expired() || !folder)
        co_return;
    Tools::showLoading({this});
    const AiImageWork::Saved saved = co_await m_work.save({address}, *folder);
    Tools::dismissLoading();
    if (alive.expired())
        co_return;
    if (saved.failed)
        Tools::showFailToast(saved.lastError, {this});
    else
        Tools::showOkToast(S::success(), {this});
}
