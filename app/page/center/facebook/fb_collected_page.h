// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "fb_collected_kind.h"
#include "fb_collected_state.h"
#include "kit/list/list_page.h"

#include <QWidget>

#include <functional>
#include <optional>

class QToolButton;

class FbCollectedPage : public QWidget
{
    Q_OBJECT
public:
    // Where an export goes (a save dialog) and how a written workbook is opened (the system's
    // application); tests give their own. An empty save path sets the dialog back.
    using SavePath = std::function<QCoro::Task<QString>(QWidget *context, const QString &proposed)>;
    using OpenFile = std::function<void(const QString &path)>;
    static void setSavePath(SavePath choose);
    static void setOpenFile(OpenFile open);
    // The label dialog; tests give their own answer. An empty answer sets the dialog back.
    using AskLabel = std::function<QCoro::Task<std::optional<QString>>(QWidget *context)>;
    static void setAskLabel(AskLabel ask);

    // `device` 0 for the company-wide lists.
    FbCollectedPage(FbCollectedKind kind, qint64 device, QWidget *parent = nullptr);

    ListPage<CollectRow> *list() const { return m_list; }
    const FbCollectedKind &kind() const { return m_state->kind(); }
    FbCollectedState *state() const { return m_state; }
    qint64 device() const { return m_device; }
    QToolButton *actionButton(FbCollectedKind::Act act) const;

    QCoro::Task<> changeLabel();
    QCoro::Task<> remove();
    QCoro::Task<> sync();
    QCoro::Task<> exportRows();

    // The path with ".xlsx" appended unless it ends so (upper-case "XLSX" does not count).
    static QString withXlsx(const QString &path);

Q_SIGNALS:
    // An export ended: written, or not (nothing found, a failed page, a file not written, cancelled).
    void exported(bool written);

private:
    void redraw();

    FbCollectedState *m_state; // the first child: it outlives the list
    qint64 m_device = 0;
    ListPage<CollectRow> *m_list = nullptr;
    QList<FbCollectedKind::Act> m_acts; // in the order of the bar's buttons
};
