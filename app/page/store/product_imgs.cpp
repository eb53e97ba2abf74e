// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "product_imgs.h"

#include "kit/chat/cell_pictures.h"
#include "kit/chat/media_rules.h"
#include "kit/theme/theme.h"

#include <QDesktopServices>
#include <QTimer>
#include <QUrl>
#include <QVariantAnimation>

#include <algorithm>
#include <memory>

ProductImgs::ProductImgs(QObject *parent)
    : QObject(parent)
    , m_pictures(new CellPictures(QStringLiteral("static"), Fit, Fit, this))
    , m_clock(new QTimer(this))
    , m_slide(new QVariantAnimation(this))
    , m_open([](const QString &path) {
        // A picture is never a program; a name that says otherwise is not run.
        if (!ChatMedia::isExecutable(path))
            QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    })
{
    m_clock->setInterval(Pause);
    connect(m_clock, &QTimer::timeout, this, &ProductImgs::advance);
    m_slide->setDuration(SlideMs);
    m_slide->setStartValue(0.0);
    m_slide->setEndValue(1.0);
    connect(m_slide, &QVariantAnimation::valueChanged, this, &ProductImgs::changed);
    connect(m_slide, &QVariantAnimation::finished, this, [this] {
        ++m_step;
        Q_EMIT changed();
        Q_EMIT moved();
    });
    connect(m_pictures, &CellPictures::arrived, this, &ProductImgs::changed);
}

QStringList ProductImgs::digests(const QString &imgs)
{
    QStringList out;
    for (const QString &md5 : imgs.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (const QString key = md5.trimmed(); !key.isEmpty())
            out << key;
    return out;
}

int ProductImgs::count(const QString &imgs)
{
    return std::max<int>(1, int(digests(imgs).size()));
}

void ProductImgs::setRows(const QList<QString> &imgs)
{
    m_slide->stop();
    m_step = 0;
    m_several = std::any_of(imgs.begin(), imgs.end(), [](const QString &one) { return count(one) > 1; });
    updateClock();
    Q_EMIT changed();
}

void ProductImgs::setShown(bool shown)
{
    m_shown = shown;
    updateClock();
}

bool ProductImgs::ticking() const
{
    return m_clock->isActive();
}

void ProductImgs::updateClock()
{
    if (m_shown && m_several) {
        if (!m_clock->isActive())
            m_clock->start();
        return;
    }
    m_clock->stop();
    // A step under way ends at once: a hidden list has nothing to show moving.
    if (m_slide->state() == QAbstractAnimation::Running)
        m_slide->setCurrentTime(SlideMs);
}

void ProductImgs::advance()
{
    if (!m_several || sliding())
        return;
    m_slide->start();
}

bool ProductImgs::sliding() const
{
    return m_slide->state() == QAbstractAnimation::Running;
}

int ProductImgs::current(const QString &imgs) const
{
    return m_step % count(imgs);
}

CellPicture ProductImgs::picture(const QString &imgs)
{
    const QStringList keys = digests(imgs);
    if (keys.isEmpty()) {
        CellPicture none;
        none.state = CellPicture::State::None;
        none.box = Fit;
        none.card = Theme::Row;
        return none;
    }
    const int at = m_step % int(keys.size());
    CellPicture shown = m_pictures->picture(keys.at(at));
    shown.card = Theme::Row;
    if (keys.size() > 1) {
        // The next photo is fetched while this one stands, so that it comes in whole.
        CellPicture next = m_pictures->picture(keys.at((at + 1) % int(keys.size())));
        if (sliding()) {
            shown.next = std::make_shared<const CellPicture>(std::move(next));
            shown.slide = m_slide->currentValue().toReal();
        }
    }
    return shown;
}

void ProductImgs::press(const QString &imgs, CellPicture::State shown)
{
    const QStringList keys = digests(imgs);
    if (keys.isEmpty())
        return;
    const QString key = keys.at(m_step % int(keys.size()));
    if (shown == CellPicture::State::Failed) {
        m_pictures->fetchAgain(key);
        return;
    }
    if (const QString path = m_pictures->file(key); !path.isEmpty() && m_open)
        m_open(path);
}

QString ProductImgs::file(const QString &imgs) const
{
    const QStringList keys = digests(imgs);
    return keys.isEmpty() ? QString() : m_pictures->file(keys.at(m_step % int(keys.size())));
}
