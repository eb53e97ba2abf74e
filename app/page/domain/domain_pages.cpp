// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "domain_pages.h"

#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "kit/ask/ask.h"
#include "kit/list/columns.h"
#include "kit/list/sys_data_table.h"
#include "kit/list/sys_row_delegate.h"
#include "kit/list/sys_table_model.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/sys_tip.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/bold_label.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/line_number_edit.h"
#include "page/routes/navigation.h"
#include "page/routes/screen_registry.h"
#include "util/config/tools_paths.h"
#include "util/domain/domain_job.h"
#include "util/domain/domain_keys.h"
#include "util/domain/domain_list.h"
#include "util/domain/domain_store.h"
#include "util/domain/domain_zones.h"
#include "util/net/web_links.h"
#include "util/store/database.h"
#include "util/text/time_format.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCoro/QCoroFuture>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <functional>

using namespace std::chrono_literals;

// The picker of the global list's endings: one row per ending, ticked when chosen, with its first
// and last line in the installed list. Rows are drawn only as they scroll into view.
class DomainZoneModel : public QAbstractTableModel
{
public:
    DomainZoneModel(const QStringList *chosen, QObject *parent)
        : QAbstractTableModel(parent)
        , m_chosen(chosen)
    {
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(Config::zones().size());
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const QString zone = Config::zones().value(index.row());
        if (index.column() == 0) {
            if (role == Qt::DisplayRole)
                return QStringLiteral(".") + zone;
            if (role == Qt::CheckStateRole)
                return m_chosen->contains(zone) ? Qt::Checked : Qt::Unchecked;
            return {};
        }
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return rangeText(zone, index.column());
        if (role == Qt::ForegroundRole)
            return Theme::Primary;
        if (role == Qt::FontRole) {
            QFont small;
            small.setPixelSize(Theme::Px::Note);
            return small;
        }
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return Qt::ItemIsEnabled | (index.column() == 0 ? Qt::ItemIsUserCheckable : Qt::NoItemFlags);
    }
    // The first line, and the line after the last: the job reads up to its end number without
    // reading that line, so both numbers go into the job panel as they are.
    static QString rangeText(const QString &zone, int column)
    {
        const auto range = Config::zoneLine(zone);
        if (!range)
            return {};
        return QString::number(column == 1 ? range->start : range->end + 1);
    }
    void changed() { Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole}); }

private:
    const QStringList *m_chosen;
};

// Draws an ending's row: its tick and name on the first line and, below them, its two line
// numbers as buttons side by side. A tap on the first line ticks the ending, one on a button copies
// its number.
class DomainZoneDelegate : public QStyledItemDelegate
{
public:
    enum Part {
        None = -1,
        Tile = 0,
        First = 1,
        Last = 2
    };
    static constexpr int RowHeight = 56;
    static constexpr int ButtonWidth = 72;
    static constexpr int ButtonGap = 8;
    static constexpr int Indent = 6;

    DomainZoneDelegate(std::function<void(int row, Part part)> tapped, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_tapped(std::move(tapped))
    {
    }

    static QRect tileRect(const QRect &cell) { return QRect(cell.x(), cell.y(), cell.width(), cell.height() / 2); }
    // The button of the first (1) or last (2) line, under the tile.
    static QRect buttonRect(const QRect &cell, int which)
    {
        const int top = cell.y() + cell.height() / 2 + 2;
        const int height = cell.height() / 2 - 6;
        return QRect(cell.x() + Indent + (which - 1) * (ButtonWidth + ButtonGap), top, ButtonWidth, height);
    }
    static Part partAt(const QRect &cell, const QPoint &at)
    {
        if (tileRect(cell).contains(at))
            return Tile;
        for (int which : {1, 2})
            if (buttonRect(cell, which).contains(at))
                return Part(which);
        return None;
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), RowHeight};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        if (option.state & QStyle::State_MouseOver)
            painter->fillRect(option.rect, Theme::Chosen);
        const QRect tile = tileRect(option.rect);
        const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
        const int box = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, option.widget);
        const QRect check(tile.x() + Indent, tile.y(), box, tile.height());
        SysRowDelegate::paintCheck(painter, check, index.data(Qt::CheckStateRole).toInt() == Qt::Checked, option.widget);
        painter->setPen(Theme::Text);
        painter->setFont(option.font);
        const QRect name = tile.adjusted(check.right() + 1 - tile.x() + Indent, 0, -Indent, 0);
        painter->drawText(name, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, name.width()));
        QFont small = option.font;
        small.setPixelSize(Theme::Px::Note);
        for (int which : {1, 2}) {
            const QRect button = buttonRect(option.rect, which);
            painter->setPen(Theme::PrimarySoft);
            painter->setBrush(Theme::Surface);
            painter->drawRoundedRect(QRectF(button).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
            CellButton shown;
            shown.label = index.siblingAtColumn(which).data().toString();
            SysRowDelegate::paintButton(painter, button, shown, small);
        }
        painter->restore();
    }

    bool editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        if (event->type() == QEvent::MouseButtonDblClick)
            return true;
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const Part part = partAt(option.rect, mouse->position().toPoint());
        if (part != None)
            m_tapped(index.row(), part);
        return true;
    }

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        const Part part = partAt(option.rect, event->pos());
        const QString tip = part == First || part == Last ? index.siblingAtColumn(part).data(Qt::ToolTipRole).toString()
                                                          : QString();
        if (tip.isEmpty()) {
            QToolTip::hideText();
            return true;
        }
        QToolTip::showText(event->globalPos(), tip, view, buttonRect(option.rect, part));
        return true;
    }

private:
    std::function<void(int row, Part part)> m_tapped;
};

namespace {

// Fixed headings: the same in every language.
QString domainHeadId() { return QStringLiteral("ID"); }
QString domainHeadDomain() { return QStringLiteral("Domain"); }
QString domainHeadKeyword() { return QStringLiteral("Keyword"); }
QString domainHeadTech() { return QStringLiteral("Tech"); }
QString domainHeadPhone() { return QStringLiteral("Phone"); }
QString domainHeadWhatsApp() { return QStringLiteral("WhatsApp"); }
QString domainHeadEmail() { return QStringLiteral("Email"); }
QString domainHeadFacebook() { return QStringLiteral("Facebook"); }
QString domainHeadInstagram() { return QStringLiteral("Instagram"); }
QString domainHeadTwitter() { return QStringLiteral("Twitter"); }
QString domainHeadTikTok() { return QStringLiteral("TikTok"); }
QString domainHeadVK() { return QStringLiteral("VK"); }

// A cell with several values shows one a line.
QVariant domainLines(const QString &text)
{
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// A tap copies the whole stored text, its values set apart by CR LF as they were found.
Column<DomainSearchModel> domainCopyColumn(MessageText label, QString DomainSearchModel::*field, int width)
{
    Column<DomainSearchModel> c;
    c.label = label;
    c.value = [field](const DomainSearchModel &m) { return domainLines(m.*field); };
    c.look = [field](const DomainSearchModel &m, int role) {
        return role == SysTableModel::CopyRole ? QVariant(m.*field) : QVariant();
    };
    c.kind = CellKind::CopyText;
    c.width = ColumnWidth::fixedAt(width);
    return c;
}

QList<Column<DomainSearchModel>> domainColumns()
{
    Column<DomainSearchModel> id;
    id.label = &domainHeadId;
    id.value = [](const DomainSearchModel &m) { return QString::number(m.id); };
    id.width = ColumnWidth::fixedAt(50);

    Column<DomainSearchModel> domain;
    domain.label = &domainHeadDomain;
    domain.value = [](const DomainSearchModel &m) { return m.domain; };
    domain.kind = CellKind::Link;
    domain.width = ColumnWidth::fixedAt(180);
    // Stored addresses come from outside: only web addresses reach the system's opener.
    domain.open = [](const DomainSearchModel &m) {
        if (Tools::isLaunchableUrl(m.domain) && !m.domain.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
            Tools::launchWebURL(m.domain);
    };

    Column<DomainSearchModel> time;
    time.label = &S::time;
    time.value = [](const DomainSearchModel &m) { return Tools::timestampToStr(m.at); };
    time.kind = CellKind::CopyText;
    time.width = ColumnWidth::fixedAt(180);

    return {id,
            domain,
            domainCopyColumn(&domainHeadKeyword, &DomainSearchModel::word, 150),
            domainCopyColumn(&domainHeadTech, &DomainSearchModel::tech, 200),
            domainCopyColumn(&domainHeadPhone, &DomainSearchModel::phone, 150),
            domainCopyColumn(&domainHeadWhatsApp, &DomainSearchModel::whatsapp, 200),
            domainCopyColumn(&domainHeadEmail, &DomainSearchModel::email, 150),
            domainCopyColumn(&domainHeadFacebook, &DomainSearchModel::facebook, 200),
            domainCopyColumn(&domainHeadInstagram, &DomainSearchModel::instagram, 200),
            domainCopyColumn(&domainHeadTwitter, &DomainSearchModel::twitter, 200),
            domainCopyColumn(&domainHeadTikTok, &DomainSearchModel::tiktok, 200),
            domainCopyColumn(&domainHeadVK, &DomainSearchModel::vk, 200),
            time};
}

// Read on the domain database's worker; the list applies the answer only while it is shown.
QCoro::Task<PageAnswer<DomainSearchModel>> domainFetch(int page, int pageSize, int)
{
    DomainStore::PageRead read = co_await DomainStore::readPage(Tools::database(), page, pageSize);
    PageAnswer<DomainSearchModel> answer;
    answer.ok = read.ok;
    answer.total = int(read.total);
    answer.rows = std::move(read.rows);
    answer.message = read.error;
    co_return answer;
}

ListPage<DomainSearchModel>::Spec domainSpec()
{
    ListPage<DomainSearchModel>::Spec spec;
    spec.fetch = &domainFetch;
    spec.columns = domainColumns();
    spec.ticks = false;
    return spec;
}

QLabel *domainBold(const QString &text, QWidget *parent, int pixels)
{
    QLabel *label = boldLabel(text, pixels, parent);
    label->setWordWrap(true);
    return label;
}

// A one-line field that keeps line breaks out and asks for digits first.
QLineEdit *domainNumberField(const QString &text, QWidget *parent)
{
    auto *field = new QLineEdit(text, parent);
    field->setInputMethodHints(Qt::ImhPreferNumbers);
    return field;
}

qint64 domainNumberOr(const QString &text, qint64 fallback)
{
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    return ok ? n : fallback;
}

// Sets a text now and again after every change of language.
void domainText(QObject *owner, const std::function<void()> &set)
{
    set();
    QObject::connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, owner, set);
}

void domainCopied(QWidget *context, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    Tools::showOkToast(S::copySuccess(), {.context = context});
}

// The website types as a multiple choice: the chosen names, or none when the operator cancels.
QCoro::Task<std::optional<QStringList>> domainChooseTech(QWidget *parent, QStringList chosen)
{
    auto *dialog = new QDialog(parent);
    Tr::title(dialog, &S::websiteType);
    auto *layout = new QVBoxLayout(dialog);
    QLabel *heading = domainBold(QString(), dialog, 15);
    Tr::text(heading, &S::websiteType);
    layout->addWidget(heading);
    QList<QPointer<QCheckBox>> boxes;
    for (const QString &name : Tools::domainTechFilter()) {
        auto *box = new QCheckBox(name, dialog);
        box->setChecked(chosen.contains(name));
        layout->addWidget(box);
        boxes << box;
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (co_await Ask::dialog(parent, dialog) != QDialog::Accepted)
        co_return std::nullopt;
    QStringList out;
    for (const QPointer<QCheckBox> &box : std::as_const(boxes))
        if (box && box->isChecked())
            out << box->text();
    co_return out;
}

} // namespace

DomainDataBox::DomainDataBox(QWidget *parent)
    : ListPage<DomainSearchModel>(domainSpec(), parent)
{
    setObjectName(QStringLiteral("DomainDataBox"));
    bar()->hide();
    table()->setRowHeight(90);
    state().openLater();
    auto *reload = new QTimer(this);
    reload->setInterval(10s);
    connect(reload, &QTimer::timeout, this, [this] { state().loadData(); });
    reload->start();
}

DomainWorkBox::DomainWorkBox(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DomainWorkBox"));
    askPath = [this](const QString &proposed) {
        return Ask::saveFile(this, {QString(), proposed, QStringLiteral("Excel (*.xlsx)"), QStringLiteral("xlsx")});
    };
    openFile = [](const QString &path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    DomainKeys::execType.set(QStringLiteral("quick"));

    auto *root = BoxLayout::column(this, {}, 0);
    auto *bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("domainBar"));
    auto *barRow = BoxLayout::row(bar, {12, 8, 12, 8});
    m_start = new QPushButton(bar);
    m_start->setObjectName(QStringLiteral("domainStart"));
    connect(m_start, &QPushButton::clicked, this, [this] {
        if (Tools::domainJobRunning())
            stop();
        else
            start();
    });
    barRow->addWidget(m_start);
    barRow->addStretch(1);
    auto *exportButton = new QPushButton(Icons::faIcon(Icons::Fa::FileZipper, 14, Theme::Primary), QString(), bar);
    domainText(exportButton, [exportButton] { exportButton->setText(S::excelFile()); });
    exportButton->setObjectName(QStringLiteral("domainExport"));
    connect(exportButton, &QPushButton::clicked, this, [this] { exportResults(); });
    auto *clearButton = new QPushButton(Icons::faIcon(Icons::Fa::Eraser, 14, Theme::Primary), QString(), bar);
    domainText(clearButton, [clearButton] { clearButton->setText(S::cleanSearchData()); });
    clearButton->setObjectName(QStringLiteral("domainClear"));
    connect(clearButton, &QPushButton::clicked, this, [this] { clear(); });
    barRow->addWidget(exportButton);
    barRow->addWidget(clearButton);
    root->addWidget(bar);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    Theme::setLook(line, Theme::Look::Rule);
    root->addWidget(line);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(settingsColumn());
    m_results = new DomainDataBox(this);
    body->addWidget(m_results, 1);
    root->addLayout(body, 1);

    DomainKeys::process.listen(this, [this] { redrawProgress(); });
    connect(m_startNo, &QLineEdit::textChanged, this, [this] { redrawProgress(); });
    auto *refresh = new QTimer(this);
    refresh->setInterval(2s);
    connect(refresh, &QTimer::timeout, this, [this] { redraw(); });
    refresh->start();
    domainText(this, [this] {
        redraw();
        redrawProgress();
    });
}

QWidget *DomainWorkBox::settingsColumn()
{
    auto *column = new QWidget(this);
    column->setObjectName(QStringLiteral("domainSettings"));
    column->setFixedWidth(250);
    auto *layout = BoxLayout::column(column, {10, 8, 10, 8}, 4);

    auto labelled = [&](MessageText text, QLineEdit *field) {
        auto *label = new QLabel(column);
        domainText(label, [label, text] { label->setText(text()); });
        layout->addWidget(label);
        layout->addWidget(field);
    };
    auto heading = [&](MessageText text) {
        QLabel *label = domainBold(QString(), column, 13);
        domainText(label, [label, text] { label->setText(text()); });
        layout->addWidget(label);
    };
    // A list of lines kept under its key as typed.
    auto keyLines = [&](const QString &name, MessageText placeholder, const Settings::Key<QString> &key) {
        auto *lines = new LineNumberEdit(column);
        lines->setObjectName(name);
        domainText(lines, [lines, placeholder] { lines->setPlaceholderText(placeholder()); });
        lines->setPlainText(DomainKeys::anyText(key));
        connect(lines, &QPlainTextEdit::textChanged, this,
                [lines, stored = &key] { stored->set(lines->toPlainText()); });
        layout->addWidget(lines, 1);
    };
    QLineEdit *paller = domainNumberField(QString::number(DomainKeys::pallerMaxNum.get()), column);
    paller->setObjectName(QStringLiteral("domainPaller"));
    connect(paller, &QLineEdit::textChanged, this,
            [](const QString &text) { DomainKeys::pallerMaxNum.set(domainNumberOr(text, 50)); });
    labelled(&S::searchPaller, paller);

    heading(&S::domainContentKey);
    keyLines(QStringLiteral("domainKeywords"), &S::dkeyMut, DomainKeys::keyWord);
    heading(&S::searchContentKey);
    keyLines(QStringLiteral("domainContent"), &S::dkeywordMut, DomainKeys::contentKeyword);

    m_tech = new QPushButton(column);
    m_tech->setObjectName(QStringLiteral("domainTech"));
    domainText(m_tech, [tech = m_tech] { tech->setText(S::websiteType()); });
    connect(m_tech, &QPushButton::clicked, this, [this] { chooseTech(); });
    layout->addWidget(m_tech);

    m_startNo = domainNumberField(DomainKeys::startPos.get(), column);
    m_startNo->setObjectName(QStringLiteral("domainStartNo"));
    connect(m_startNo, &QLineEdit::textChanged, this, [](const QString &text) { DomainKeys::startPos.set(text); });
    labelled(&S::startNo, m_startNo);
    QLineEdit *endNo = domainNumberField(DomainKeys::endPos.get(), column);
    endNo->setObjectName(QStringLiteral("domainEndNo"));
    connect(endNo, &QLineEdit::textChanged, this, [](const QString &text) { DomainKeys::endPos.set(text); });
    labelled(&S::endNo, endNo);
    QLineEdit *timeout = domainNumberField(QString::number(DomainKeys::timeout.get()), column);
    timeout->setObjectName(QStringLiteral("domainTimeout"));
    connect(timeout, &QLineEdit::textChanged, this,
            [](const QString &text) { DomainKeys::timeout.set(domainNumberOr(text, 6)); });
    labelled(&S::maxTimeout, timeout);

    auto *divider = new QFrame(column);
    divider->setFrameShape(QFrame::HLine);
    layout->addWidget(divider);
    m_progress = new QToolButton(column);
    m_progress->setObjectName(QStringLiteral("domainProgress"));
    m_progress->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_progress->setAutoRaise(true);
    m_progress->setIcon(Icons::faIcon(Icons::Fa::Copy, 13, Theme::Primary));
    connect(m_progress, &QToolButton::clicked, this, [this] {
        const qint64 start = domainNumberOr(m_startNo->text(), 0);
        domainCopied(this, QString::number(std::max(DomainKeys::process.get(), start)));
    });
    layout->addWidget(m_progress);

    // The column's own edge.
    Theme::setLook(column, Theme::Look::DomainSettings);
    return column;
}

QCoro::Task<> DomainWorkBox::chooseTech()
{
    const QPointer<DomainWorkBox> self(this);
    const std::optional<QStringList> chosen = co_await domainChooseTech(this, DomainKeys::tech.get());
    if (!self || !chosen)
        co_return;
    DomainKeys::tech.set(*chosen);
    redraw();
}

void DomainWorkBox::redraw()
{
    const bool running = Tools::domainJobRunning();
    m_start->setText(running ? S::stop() : S::start());
    m_start->setIcon(Icons::faIcon(running ? Icons::Fa::Pause : Icons::Fa::Play, 13, Theme::OnDark));
    Theme::setLook(m_start, running ? Theme::Look::DomainStop : Theme::Look::DomainStart);
}

void DomainWorkBox::redrawProgress()
{
    const qint64 start = domainNumberOr(m_startNo->text(), 0);
    const qint64 p = std::max(DomainKeys::process.get(), start);
    m_progress->setText(p == start ? S::processNo() + QStringLiteral(":") + S::watting() + QStringLiteral("...")
                                   : S::processNo() + QStringLiteral(":") + QString::number(p));
}

void DomainWorkBox::start()
{
    Tools::domainJob().status = QStringLiteral("run");
    const std::weak_ptr<int> alive = m_alive;
    QWidget *self = this;
    Tools::startExecDomainTask([alive, self](const QString &text) {
        if (!alive.expired())
            Tools::showWarnToast(text, {.context = self});
    });
    redraw();
}

void DomainWorkBox::stop()
{
    Tools::stopDomainTask();
    redraw();
}

QCoro::Task<> DomainWorkBox::clear()
{
    const std::weak_ptr<int> alive = m_alive;
    const QString error = co_await DomainStore::clear(Tools::database());
    // A deletion that failed ends quietly: the table still shows what it holds.
    if (alive.expired() || !error.isEmpty())
        co_return;
    Tools::showOkToast(S::cleanSucc(), {.context = this});
}

QCoro::Task<> DomainWorkBox::exportResults()
{
    const QPointer<DomainWorkBox> self(this);
    const auto ask = askPath;
    // The written file is opened even when the panel was closed while the rows were written.
    const auto open = openFile;
    const QString chosen = co_await ask(QStringLiteral("website.xlsx"));
    if (!self || chosen.isEmpty())
        co_return;
    const QString path = DomainResults::workbookPath(chosen);
    const QString timeHeader = S::time();
    const std::weak_ptr<int> alive = m_alive;
    // The rows are streamed into the workbook on a worker thread: the window stays responsive
    // and memory stays flat however many rows there are.
    QFuture<DomainResults::ExportResult> writing = QtConcurrent::run([path, timeHeader] {
        return DomainResults::exportWorkbook(Tools::database(), path, timeHeader,
                                             [](qint64 at) { return Tools::timestampToStr(at); });
    });
    const DomainResults::ExportResult result = co_await writing;
    // A read or a write that failed ends the export quietly: no file is opened, nothing is said.
    if (!result.ok)
        co_return;
    open(path);
    if (!alive.expired())
        Tools::showOkToast(S::success(), {.context = this});
}

DomainBoxPage::DomainBoxPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DomainBoxPage"));
    m_chosen = DomainKeys::searchGlobal.get();
    auto *row = BoxLayout::row(this, {}, 0);

    auto *left = new QFrame(this);
    left->setObjectName(QStringLiteral("domainSource"));
    left->setFixedWidth(280);
    Theme::setLook(left, Theme::Look::DomainSource);
    auto *pane = BoxLayout::column(left, {8, 6, 8, 8});
    pane->addWidget(header());

    auto *segments = new QHBoxLayout;
    segments->setSpacing(0);
    auto *group = new QButtonGroup(left);
    m_self = new QPushButton(left);
    m_global = new QPushButton(left);
    domainText(m_self, [this] {
        m_self->setText(S::self());
        m_global->setText(S::global());
    });
    for (QPushButton *segment : {m_self, m_global}) {
        segment->setCheckable(true);
        Theme::setLook(segment, Theme::Look::DomainSegment);
        group->addButton(segment);
        segments->addWidget(segment);
    }
    m_self->setObjectName(QStringLiteral("domainSelf"));
    m_global->setObjectName(QStringLiteral("domainGlobal"));
    connect(m_self, &QPushButton::clicked, this, [this] { chooseSource(QStringLiteral("self")); });
    connect(m_global, &QPushButton::clicked, this, [this] { chooseSource(QStringLiteral("global")); });
    pane->addLayout(segments);

    m_source = new QStackedWidget(left);
    m_list = new LineNumberEdit(m_source);
    m_list->setObjectName(QStringLiteral("domainOwnList"));
    m_list->setFoldMarkers(true);
    domainText(m_list, [this] { m_list->setPlaceholderText(S::hostMult()); });
    m_list->setPlainText(DomainKeys::anyText(DomainKeys::searchSelf));
    connect(m_list, &QPlainTextEdit::textChanged, this, [this] { DomainKeys::searchSelf.set(m_list->toPlainText()); });
    m_source->addWidget(m_list);
    m_source->addWidget(picker());
    pane->addWidget(m_source, 1);
    row->addWidget(left);

    m_work = new DomainWorkBox(this);
    row->addWidget(m_work, 1);

    DomainKeys::dataStatue.listen(this, [this] { redrawInstall(); });
    DomainKeys::installProcess.listen(this, [this] { redrawInstall(); });
    redrawSource();
    redrawPicker();
    domainText(this, [this] { redrawInstall(); });
}

QWidget *DomainBoxPage::header()
{
    auto *bar = new QWidget(this);
    auto *layout = BoxLayout::row(bar, {0, 0, 0, 6});
    auto *back = new QToolButton(bar);
    back->setObjectName(QStringLiteral("domainBack"));
    back->setAutoRaise(true);
    back->setIcon(Icons::faIcon(Icons::Fa::ArrowLeft, 16, Theme::Icon));
    connect(back, &QToolButton::clicked, this, [] { Navigation::pop(); });
    layout->addWidget(back);
    QLabel *title = domainBold(QString(), bar, 16);
    domainText(title, [title] { title->setText(S::globalDomain()); });
    layout->addWidget(title);
    layout->addStretch(1);
    m_installText = new QLabel(bar);
    m_installText->setObjectName(QStringLiteral("domainInstallText"));
    layout->addWidget(m_installText);
    m_installButton = new QToolButton;
    m_installButton->setObjectName(QStringLiteral("domainInstall"));
    m_installButton->setAutoRaise(true);
    connect(m_installButton, &QToolButton::clicked, this, [this] { install(); });
    m_installTip = new SysTip(m_installButton, QString(), bar);
    layout->addWidget(m_installTip);
    return bar;
}

QWidget *DomainBoxPage::picker()
{
    auto *box = new QWidget(this);
    auto *layout = BoxLayout::column(box, {0, 6, 0, 0});
    auto *head = new QHBoxLayout;
    m_badge = new QLabel(box);
    m_badge->setObjectName(QStringLiteral("domainBadge"));
    Theme::setLook(m_badge, Theme::Look::OnlineBadge);
    head->addWidget(m_badge);
    head->addStretch(1);
    auto *allLabel = new QLabel(box);
    domainText(allLabel, [allLabel] { allLabel->setText(S::selAll()); });
    head->addWidget(allLabel);
    m_all = new QCheckBox(box);
    m_all->setObjectName(QStringLiteral("domainSelectAll"));
    connect(m_all, &QCheckBox::clicked, this, [this](bool on) { selectAll(on); });
    head->addWidget(m_all);
    layout->addLayout(head);
    auto *divider = new QFrame(box);
    divider->setFrameShape(QFrame::HLine);
    layout->addWidget(divider);

    m_zoneModel = new DomainZoneModel(&m_chosen, this);
    m_zones = new QTableView(box);
    m_zones->setObjectName(QStringLiteral("domainZones"));
    m_zones->setModel(m_zoneModel);
    m_zones->horizontalHeader()->hide();
    m_zones->verticalHeader()->hide();
    m_zones->setShowGrid(false);
    m_zones->setSelectionMode(QAbstractItemView::NoSelection);
    m_zones->setMouseTracking(true);
    // One column: the delegate draws each ending's two line numbers below it.
    m_zones->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_zones->hideColumn(1);
    m_zones->hideColumn(2);
    m_zones->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_zones->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_zones->verticalHeader()->setDefaultSectionSize(DomainZoneDelegate::RowHeight);
    m_zones->setItemDelegateForColumn(0, new DomainZoneDelegate(
                                             [this](int row, DomainZoneDelegate::Part part) {
                                                 const QString zone = Config::zones().value(row);
                                                 if (part == DomainZoneDelegate::Tile)
                                                     toggleZone(zone);
                                                 else
                                                     domainCopied(this, DomainZoneModel::rangeText(zone, part));
                                             },
                                             m_zones));
    layout->addWidget(m_zones, 1);
    return box;
}

void DomainBoxPage::chooseSource(const QString &source)
{
    DomainKeys::searchType.set(source);
    redrawSource();
}

void DomainBoxPage::selectAll(bool all)
{
    m_chosen = all ? Config::zones() : QStringList();
    m_all->setChecked(all);
    writeChosen();
}

void DomainBoxPage::toggleZone(const QString &zone)
{
    if (m_chosen.contains(zone))
        m_chosen.removeAll(zone);
    else
        m_chosen.append(zone);
    writeChosen();
}

void DomainBoxPage::writeChosen()
{
    DomainKeys::searchGlobal.set(m_chosen);
    redrawPicker();
}

void DomainBoxPage::redrawSource()
{
    const bool self = DomainKeys::searchType.get() == QLatin1String("self");
    m_self->setChecked(self);
    m_global->setChecked(!self);
    m_source->setCurrentIndex(self ? 0 : 1);
}

void DomainBoxPage::redrawPicker()
{
    m_badge->setText(QString::number(m_chosen.size()));
    m_zoneModel->changed();
}

void DomainBoxPage::redrawInstall()
{
    const qint64 state = DomainKeys::dataStatue.get();
    const QString progress = DomainKeys::installProcess.get();
    if (state == 2 || state == 1) {
        m_installTip->setMessage(state == 2 ? S::installDomain() : S::installDomainExpire());
        m_installButton->setIcon(
            Icons::faIcon(state == 2 ? Icons::Fa::Download : Icons::Fa::ArrowsRotate, 16, Theme::Primary));
        m_installButton->setEnabled(true);
        m_installText->setText(progress == QLatin1String("0") ? QString() : progress);
    } else {
        m_installTip->setMessage(S::installDomainOk());
        m_installButton->setIcon(Icons::faIcon(Icons::Fa::CircleCheck, 16, Theme::Online));
        m_installText->clear();
    }
}

QCoro::Task<> DomainBoxPage::install()
{
    const qint64 state = DomainKeys::dataStatue.get();
    if (state != 1 && state != 2)
        co_return;
    if (DomainKeys::installProcess.get() != QLatin1String("0")) {
        Tools::showInfoToast(S::installing(), {.context = this});
        co_return;
    }
    DomainKeys::installProcess.set(QStringLiteral("0.01%"));
    Tools::execDomainUpdate();
}

void registerDomainScreens(ScreenRegistry &registry)
{
    registry.add(QStringLiteral("DomainBoxPage"),
                 [](const RouteState &, QWidget *parent) { return new DomainBoxPage(parent); });
}
