// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "adv_cells.h"

#include "kit/chat/media_fetch.h"
#include "kit/list/file_pictures.h"
#include "kit/list/sys_data_table.h"
#include "kit/list/sys_row_delegate.h"
#include "kit/widgets/text_lines.h"

#include <QApplication>
#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QImage>
#include <QPointer>
#include <QStyle>
#include <QTableView>
#include <QtConcurrent/QtConcurrentRun>

namespace AdvCells {
namespace {

class LinesDelegate : public SysRowDelegate
{
public:
    using SysRowDelegate::SysRowDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        SysRowDelegate::initStyleOption(option, index);
        const int lines = index.data(LinesRole).toInt();
        if (lines <= 0 || option->text.isEmpty())
            return;
        // The style keeps a margin on each side of a cell's text.
        const QStyle *style = option->widget ? option->widget->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option->widget) + 1;
        option->text = fitLines(option->text, option->font, option->rect.width() - 2 * margin, lines);
    }
};

} // namespace

QString fitLines(const QString &text, const QFont &font, int width, int lines)
{
    if (width <= 0 || lines <= 0)
        return text;
    const TextLines::LaidOut laidOut = TextLines::layOut(text, font, width, lines);
    if (laidOut.lines.size() <= lines)
        return text;
    const QString &flat = laidOut.text;
    QStringList shown;
    for (int i = 0; i + 1 < lines; ++i) {
        const int start = laidOut.lines.at(i).start;
        shown << flat.mid(start, laidOut.lines.at(i + 1).start - start).trimmed();
    }
    // The last line shown takes the rest of the text, cut to its width.
    QString rest = flat.mid(laidOut.lines.at(lines - 1).start);
    rest.replace(QChar::LineSeparator, QLatin1Char(' '));
    shown << QFontMetrics(font).elidedText(rest.trimmed(), Qt::ElideRight, width);
    return shown.join(QChar::LineSeparator);
}

void limitLines(SysDataTable *table)
{
    table->view()->setItemDelegate(new LinesDelegate(&table->tableStyle(), table->view()));
}

CellPictures::CellPictures(QString folder, QSize fit, QSize box, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(folder))
    , m_fit(fit)
    , m_box(box.isValid() ? box : fit)
{
}

CellPicture CellPictures::picture(const QString &key)
{
    const auto known = m_entries.constFind(key);
    if (known == m_entries.constEnd()) {
        load(key, false);
        return {CellPicture::State::Busy, {}, m_box};
    }
    return {known->state, known->pixmap, m_box};
}

void CellPictures::fetchAgain(const QString &key)
{
    if (m_entries.value(key).state != CellPicture::State::Failed)
        return;
    load(key, true);
    Q_EMIT arrived(key); // the turning mark, at once
}

QString CellPictures::file(const QString &key) const
{
    const auto known = m_entries.constFind(key);
    return known != m_entries.constEnd() && known->state == CellPicture::State::Shown ? known->path : QString();
}

void CellPictures::setFit(QSize fit, QSize box)
{
    m_box = box.isValid() ? box : fit;
    if (fit == m_fit)
        return;
    m_fit = fit;
    ++m_round;
    // Every picture is read again for the new box; a shown one stays until its new one is
    // there, one that could not be had stays so.
    const QList<QString> keys = m_entries.keys();
    for (const QString &key : keys)
        if (m_entries.value(key).state != CellPicture::State::Failed)
            load(key, false);
}

void CellPictures::load(const QString &key, bool again)
{
    if (m_entries.value(key).state != CellPicture::State::Shown)
        m_entries.insert(key, Entry{});
    [](QPointer<CellPictures> self, QString folder, QString key, QSize fit, bool again, int round) -> QCoro::Task<> {
        QString path = again ? QString() : ChatMedia::cached(folder, key);
        QImage image;
        if (!path.isEmpty()) {
            image = co_await QtConcurrent::run(&FilePictures::readFitted, path, fit);
            if (!self)
                co_return;
        }
        if (image.isNull()) {
            // Not here yet, or a copy that does not read: a download, forced for a copy that is
            // there and for the download button.
            const bool force = again || !path.isEmpty();
            const ChatMedia::Fetched fetched = co_await ChatMedia::fetch(folder, key, again ? 0 : 600, force);
            if (!self)
                co_return;
            path = fetched.path;
            if (!path.isEmpty()) {
                image = co_await QtConcurrent::run(&FilePictures::readFitted, path, fit);
                if (!self)
                    co_return;
            }
        }
        if (self->m_round != round)
            co_return;
        Entry &entry = self->m_entries[key];
        entry.pixmap = QPixmap::fromImage(image);
        entry.path = entry.pixmap.isNull() ? QString() : path;
        entry.state = entry.pixmap.isNull() ? CellPicture::State::Failed : CellPicture::State::Shown;
        Q_EMIT self->arrived(key);
    }(this, m_folder, key, m_fit, again, m_round);
}

} // namespace AdvCells
