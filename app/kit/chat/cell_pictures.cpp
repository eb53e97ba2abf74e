// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "cell_pictures.h"

#include "kit/list/file_pictures.h"
#include "media_fetch.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QImage>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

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
