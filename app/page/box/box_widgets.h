// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <optional>

// Small painted pieces the cloud-phone screens share.

// A filled circle with a short text in it (a machine position, a state).
class Badge : public QWidget
{
public:
    Badge(const QString &text, QColor fill, int diameter, QWidget *parent = nullptr);
    void setFill(QColor fill);
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_text;
    QColor m_fill;
    QColor m_ink;
};

// A rounded button filled with one colour, white text; its colour marks it.
class ChipButton : public QAbstractButton
{
public:
    explicit ChipButton(const QString &text, QWidget *parent = nullptr);
    void setFill(QColor fill);
    QColor fill() const { return m_fill; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor m_fill;
};

class QListWidget;

// Shows the empty state over the list's viewport while the list has no rows.
namespace BoxEmpty {
void follow(QListWidget *list);
}

// A one-line text question over the window: title, field, "Cancel" and "Submit". Answers the text
// as typed (possibly empty), or nothing when it was cancelled.
namespace BoxTextInput {
QCoro::Task<std::optional<QString>> ask(QWidget *context, QString title, QString initial);
}
