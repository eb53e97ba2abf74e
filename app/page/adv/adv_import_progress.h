// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// The box over the window while a workbook's rows are sent: how many of them went, and a way to
// stop after the row on its way. It blocks the window beneath like the loading overlay, but on a
// layer of its own beside the toast slot: a toast that shows meanwhile stands above it for its
// time and goes, and the box with its Cancel stays until the import removes it.
class AdvImportProgress : public QWidget
{
    Q_OBJECT
public:
    explicit AdvImportProgress(int total, QWidget *parent = nullptr);

    // Shows the box over the window of `context` (kept hidden when there is no window yet).
    static AdvImportProgress *showOver(QWidget *context, int total);
    // Removes the box and its layer.
    void finish();

    void setDone(int done);
    int done() const { return m_done; }
    int total() const { return m_total; }
    bool stopAsked() const { return m_stop; }
    QString countText() const;
    QPushButton *cancelButton() const { return m_cancel; }

Q_SIGNALS:
    void stopRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_total = 0;
    int m_done = 0;
    bool m_stop = false;
    QLabel *m_count = nullptr;
    QProgressBar *m_bar = nullptr;
    QPushButton *m_cancel = nullptr;
};
