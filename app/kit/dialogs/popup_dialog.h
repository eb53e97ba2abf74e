// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

// A dialog over the window: a white panel with rounded corners at the centre of a dimmed layer that
// covers the window. A click on the layer outside the panel, or Escape, closes it. It deletes
// itself once closed.
class PopupDialog : public QWidget
{
    Q_OBJECT
public:
    enum class Size {
        Content, // the content's own size, within the limits
        Fill,    // as large as the limits and the window allow
    };

    // Shows content in a panel at most maxSize large over the window of context.
    static PopupDialog *open(QWidget *context, QWidget *content, QSize maxSize, Size size = Size::Content);
    ~PopupDialog() override;
    // The dialog that holds the widget, or null.
    static PopupDialog *of(const QWidget *inside);
    // Closes every dialog still open over any window (the session has ended), but those that
    // outlive the session.
    static void closeAll();
    // A dialog that neither shows nor sends anything of the signed-in operator (the update check)
    // stays open when the session ends.
    void setOutlivesSession(bool outlives) { m_outlivesSession = outlives; }

    QWidget *panel() const { return m_panel; }
    QWidget *content() const { return m_content; }
    bool isOpen() const { return !m_closed; }

    // Completes when the dialog closes (at once when it already has).
    QCoro::Task<> closed();

public Q_SLOTS:
    void closeDialog();

Q_SIGNALS:
    void dialogClosed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    PopupDialog(QWidget *window, QWidget *content, QSize maxSize, Size size);
    void place();

    QWidget *m_panel;
    QWidget *m_content;
    QSize m_max;
    Size m_size;
    bool m_closed = false;
    bool m_outlivesSession = false;
};
