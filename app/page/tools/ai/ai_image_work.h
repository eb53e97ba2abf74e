// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "ai_run_results.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

// What an AI image tool knows and does, without a window: its kind (a new image from a
// description, an edit of a product image inside a mask, variations of one image), the chosen
// size and pictures, the results (the made images' addresses) with their ticks, a run of one
// request per wanted image (each for exactly one image, one after the other) and the saving of
// results into a folder. Every call that waits finds the object gone when it was deleted meanwhile
// and does nothing more.
class AiImageWork : public AiRunResults
{
    Q_OBJECT
public:
    enum class Kind { Font2Img, Img2Img, Change };

    explicit AiImageWork(Kind kind, QObject *parent = nullptr);
    ~AiImageWork() override;

    static QString path(Kind kind);
    static QStringList sizes(Kind kind);
    // The request's JSON body, members in the service's order; image bytes in Base64.
    static QByteArray body(Kind kind, const QString &description, const QString &size, const QByteArray &image,
                           const QByteArray &mask);

    Kind kind() const { return m_kind; }
    QString size() const { return m_size; }
    void setSize(const QString &size) { m_size = size; }

    // The largest picture file sent to the service, in MB: each request reads its pictures whole
    // into memory and sends them in Base64.
    static constexpr qint64 MaxImageMb = 10;

    QString imagePath(int card) const { return m_images.value(card); }
    // Takes the picture of a card (0 the product or source image, 1 the mask): only a square
    // image of at most MaxImageMb. The reason to show when it is refused.
    std::optional<QString> setImage(int card, const QString &file);

    // Starts afresh with no results and asks for `count` images, one request each; the results
    // grow as the answers come. The failure to show, which ends the run; none when it ran through
    // or the object was deleted meanwhile (`running` is still true then, nothing else changes).
    // Refused (none, nothing sent) while a run goes on. The pictures are read anew for each request,
    // off the window's thread; one that has grown past MaxImageMb fails the run before it is sent. The run starts with
    // `description`; each request takes the description as it reads when that request is made.
    QCoro::Task<std::optional<QString>> run(QString description, int count);
    // The description as typed now: a run under way sends it from its next request on.
    void setDescription(const QString &description) { m_description = description; }
    QString description() const { return m_description; }

    struct Saved
    {
        int failed = 0;
        QString lastError;
    };
    // Saves the results at `addresses` into `folder` under their own names, one after the other.
    QCoro::Task<Saved> save(QStringList addresses, QString folder);

private:
    Kind m_kind;
    QString m_size;
    QString m_description;
    QList<QString> m_images = {QString(), QString()};
};
