// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "help_all_page.h"

#include "api/help_api.h"
#include "generated/l10n.h"
#include "help_all_state.h"
#include "help_row_delegate.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/plain_tip.h"
#include "kit/widgets/spinners.h"
#include "model/topic.h"
#include "util/config/config.h"
#include "util/net/web_links.h"
#include "util/store/settings.h"
#include "util/text/emoji_codes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

constexpr int ListWidth = 280;
constexpr qint64 OpeningAge = 300;
constexpr qint64 RefreshAge = 5;

// A list that asks for a refresh when it is pulled down past its top: a few wheel notches
// upwards while it is already at the top. Pulling up does nothing.
class PullList : public QListView
{
public:
    explicit PullList(std::function<void()> onPull, QWidget *parent)
        : QListView(parent)
        , m_onPull(std::move(onPull))
    {
        m_settle.setSingleShot(true);
        m_settle.setInterval(600);
        connect(&m_settle, &QTimer::timeout, this, [this] { m_pulled = 0; });
    }

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        const int dy = event->angleDelta().y();
        if (dy > 0 && verticalScrollBar()->value() == verticalScrollBar()->minimum()) {
            m_pulled += dy;
            m_settle.start();
            if (m_pulled >= PullDistance) {
                m_pulled = 0;
                m_onPull();
            }
            event->accept();
            return;
        }
        m_pulled = 0;
        QListView::wheelEvent(event);
    }

private:
    static constexpr int PullDistance = 240; // two notches of a common wheel
    std::function<void()> m_onPull;
    QTimer m_settle;
    int m_pulled = 0;
};

QLabel *centredText(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    Theme::setLook(label, Theme::Look::HelpEmpty);
    return label;
}

} // namespace

HelpAllPage::HelpAllPage(QWidget *parent)
    : QWidget(parent)
    , m_listStack(new QStackedWidget(this))
    , m_listEmpty(centredText(this))
    , m_model(new QStandardItemModel(this))
    , m_refreshing(new InkDropSpinner(22, Theme::Primary, Theme::PrimaryPale, this))
    , m_articleStack(new QStackedWidget(this))
    , m_articleEmpty(centredText(this))
    , m_article(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpAllPage"));
    setAttribute(Qt::WA_StyledBackground);
    Theme::setLook(this, Theme::Look::HelpAllPage);

    m_list = new PullList([this] { onRefresh(); }, this);
    m_list->setModel(m_model);
    m_list->setItemDelegate(new HelpRowDelegate(m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setCursor(Qt::PointingHandCursor);
    connect(m_list, &QListView::clicked, this,
            [](const QModelIndex &index) { HelpAllState::open(index.data(IdRole).toString()); });

    auto *listColumn = new QWidget(this);
    auto *listLayout = BoxLayout::column(listColumn, {}, 0);
    listLayout->addWidget(m_refreshing, 0, Qt::AlignHCenter);
    listLayout->addWidget(m_list, 1);
    m_refreshing->hide();
    m_listStack->addWidget(m_listEmpty);
    m_listStack->addWidget(listColumn);

    // The list column with its thin line on the right.
    auto *left = new QFrame(this);
    left->setObjectName(QStringLiteral("HelpList"));
    left->setFixedWidth(ListWidth);
    Theme::setLook(left, Theme::Look::HelpList);
    auto *leftLayout = BoxLayout::column(left, {0, 0, 1, 0});
    leftLayout->addWidget(m_listStack);

    m_article->setOpenLinks(false);
    m_article->setOpenExternalLinks(false);
    m_article->setFrameShape(QFrame::NoFrame);
    Theme::setLook(m_article, Theme::Look::HelpArticle);
    m_article->document()->setDocumentMargin(0);
    // The article's text takes the browser's font, which the style sheet sizes by its name.
    m_article->setObjectName(QStringLiteral("HelpArticle"));
    connect(m_article, &QTextBrowser::anchorClicked, this, [](const QUrl &url) {
        // A link without an address leads to the maker's home page.
        Tools::launchWebURL(url.isEmpty() ? Config::webHost() : url.toString());
    });
    auto *articlePad = new QWidget(this);
    articlePad->setAttribute(Qt::WA_StyledBackground);
    Theme::setLook(articlePad, Theme::Look::WhitePad);
    auto *padLayout = BoxLayout::column(articlePad, {15, 20, 15, 20});
    padLayout->addWidget(m_article);
    m_articleStack->addWidget(m_articleEmpty);
    m_articleStack->addWidget(articlePad);

    auto *layout = BoxLayout::row(this, {}, 0);
    layout->addWidget(left);
    layout->addWidget(m_articleStack, 1);

    const auto rows = [this] { showRows(); };
    Settings::helpTitle.listen(this, rows);
    Settings::helpSel.listen(this, rows);
    Settings::helpRead.listen(this, rows);
    Settings::helpSel.listen(this, [this] { showArticle(); });
    // The article shown follows its stored text: after a language switch the refetch stores it anew.
    connect(&Settings::box(), &Box::changed, this, [this](const QStringList &keys) {
        const QString selected = Settings::helpSel.get();
        if (!selected.isEmpty() && keys.contains(Topic::helpContent(selected)))
            showArticle();
    });
    connect(S::notifier(), &LanguageNotifier::languageChanged, this, &HelpAllPage::retranslate);
    retranslate();

    HelpApi::apiHelps(OpeningAge);
}

void HelpAllPage::retranslate()
{
    m_listEmpty->setText(S::selCate());
    m_articleEmpty->setText(S::noContent());
    showRows();
    showArticle();
}

void HelpAllPage::showRows()
{
    const QList<HelpAllState::Row> rows = HelpAllState::rows();
    m_listStack->setCurrentIndex(rows.isEmpty() ? 0 : 1);
    m_model->clear();
    for (const HelpAllState::Row &row : rows) {
        auto *item = new QStandardItem(row.title);
        item->setData(row.id, IdRole);
        item->setData(row.read, ReadRole);
        item->setData(row.selected, SelectedRole);
        item->setData(row.read ? S::readed() : S::unread(), RibbonRole);
        item->setToolTip(PlainTip::of(row.title));
        m_model->appendRow(item);
    }
}

void HelpAllPage::showArticle()
{
    const std::optional<HelpModel> help = HelpAllState::selectedArticle();
    m_articleStack->setCurrentIndex(help ? 1 : 0);
    // The article is Markdown from the back-end: HTML inside it is shown as the text it is, not
    // read as markup.
    if (help)
        m_article->document()->setMarkdown(
            EmojiCodes::expand(help->text),
            QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub | QTextDocument::MarkdownNoHTML));
    else
        m_article->clear();
}

QCoro::Task<> HelpAllPage::onRefresh()
{
    if (m_refreshing->isVisible())
        co_return;
    m_refreshing->show();
    const auto read = [] { return HelpApi::apiHelps(RefreshAge); };
    const auto got = co_await CallToast::answer(this, read, {.onOk = CallToast::Toast::None, .overlay = false});
    if (got.screenAlive)
        m_refreshing->hide();
}

bool HelpAllPage::listShown() const
{
    return m_listStack->currentIndex() == 1;
}

bool HelpAllPage::articleShown() const
{
    return m_articleStack->currentIndex() == 1;
}

QString HelpAllPage::listEmptyText() const
{
    return m_listEmpty->text();
}

QString HelpAllPage::articleEmptyText() const
{
    return m_articleEmpty->text();
}

void HelpAllPage::openDialog(QWidget *context)
{
    auto *frame = new QWidget;
    auto *page = new HelpAllPage(frame);
    auto *close = new QToolButton(frame);
    close->setObjectName(QStringLiteral("close"));
    close->setAutoRaise(true);
    close->setCursor(Qt::PointingHandCursor);
    close->setIcon(Icons::faIcon(Icons::Fa::Xmark, 16, Theme::Secondary));
    close->setFixedSize(28, 28);
    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addStretch();
    top->addWidget(close);
    auto *layout = BoxLayout::column(frame, {}, 2);
    layout->addLayout(top);
    layout->addWidget(page, 1);
    PopupDialog *dialog = PopupDialog::open(context, frame, QSize(1000, 600), PopupDialog::Size::Fill);
    if (dialog)
        QObject::connect(close, &QToolButton::clicked, dialog, &PopupDialog::closeDialog);
}
