// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QLayout>
#include <QList>

// The device page's header: a lead (the platform badge and the title, the last lead item taking
// the free room) and a group of actions. Everything sits on one line while it fits at full size;
// otherwise the lead keeps the first line to itself and the actions wrap onto the lines below,
// aligned right. Actions always get their full width, so their texts are never shortened.
class HeaderLayout : public QLayout
{
public:
    explicit HeaderLayout(QWidget *parent = nullptr);
    ~HeaderLayout() override;

    // Items added before this call form the lead; the ones after it are the actions.
    void endLead();
    // The number of lines the header takes at a width.
    int lineCount(int width) const;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;

private:
    struct Line
    {
        int first = 0; // index of the first item
        int end = 0;   // one past the last item
    };
    QList<Line> lines(int width) const;
    int lineHeight(const Line &line) const;
    int gap() const;
    int arrange(const QRect &rect, bool place) const;

    QList<QLayoutItem *> m_items;
    int m_lead = -1; // the number of lead items; -1 while they are still being added
};
