// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QStringList>
#include <QWidget>

class QTimer;
class QVariantAnimation;

// The photos of a product, one at a time: every 3 s the next slides in from the right (300 ms),
// and after the last the first comes again. Each photo is the shared preview of its digest from
// the download cache. A product without photos shows one empty preview.
class ProductImgs : public QWidget
{
    Q_OBJECT
public:
    explicit ProductImgs(const QString &digests, QWidget *parent = nullptr);

    int count() const { return int(m_pages.size()); }
    int current() const { return m_current; }
    QWidget *page(int index) const { return m_pages.value(index); }
    // Slides to the next photo now (what the timer does).
    void advance();

Q_SIGNALS:
    void moved(int current);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place(qreal progress);

    QList<QWidget *> m_pages;
    int m_current = 0;
    int m_next = 0;
    QTimer *m_timer = nullptr;
    QVariantAnimation *m_slide = nullptr;
};
