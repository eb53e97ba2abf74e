// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/columns.h"
#include "kit/list/sys_table_model.h"

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

class SysDataTable;

// Cells of the ad lists whose text is held to a number of lines: a long text shows its first
// lines and ends in an ellipsis, whatever the row's height.
namespace AdvCells {

// The number of lines a cell may take (absent: no limit of its own).
inline constexpr int LinesRole = SysTableModel::CopyRole + 64;

// The column's text held to `lines` lines; the whole text stays its tool tip.
template<typename T>
Column<T> held(Column<T> column, int lines)
{
    column.look = [lines, own = column.look, shown = column.value](const T &record, int role) -> QVariant {
        if (role == LinesRole)
            return lines;
        if (own) {
            const QVariant answer = own(record, role);
            if (answer.isValid())
                return answer;
        }
        if (role == Qt::ToolTipRole && shown)
            return shown(record).toString();
        return {};
    };
    return column;
}

// The text as it fits in `lines` lines of `width` pixels: the words wrapped, line breaks kept,
// the last line cut with an ellipsis when more text follows.
QString fitLines(const QString &text, const QFont &font, int width, int lines);

// Makes the table honour the limit of the cells that give one.
void limitLines(SysDataTable *table);

// The pictures of a list's picture cells, fitted to the box a row shows them in: the chat media
// cache's copy, fetched when a row first asks for it and read off the window's thread. One that
// could not be had shows the download button, which fetches it again; rows repaint through
// `arrived`. One set per screen: it is dropped with the screen.
class CellPictures : public QObject
{
    Q_OBJECT
public:
    // fit: the box the pictures are fitted to; box: the size shown while there is none (empty:
    // the fit's).
    CellPictures(QString folder, QSize fit, QSize box = {}, QObject *parent = nullptr);

    // What the cell of the key shows; the first ask starts the fetch.
    CellPicture picture(const QString &key);
    // The download button: the file is fetched again.
    void fetchAgain(const QString &key);
    // The local copy shown for the key; empty while none is shown.
    QString file(const QString &key) const;
    // Another box to fit the pictures to (the view was resized): they are read again.
    void setFit(QSize fit, QSize box = {});
    QSize fit() const { return m_fit; }

Q_SIGNALS:
    void arrived(const QString &key);

private:
    struct Entry
    {
        CellPicture::State state = CellPicture::State::Busy;
        QPixmap pixmap;
        QString path;
    };
    void load(const QString &key, bool again);

    QString m_folder;
    QSize m_fit;
    QSize m_box;
    int m_round = 0; // a read begun before the last change of fit is dropped
    QHash<QString, Entry> m_entries;
};

} // namespace AdvCells
