// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/product_options.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

// What the product form holds and does without a window: the ten photo slots and the creation,
// which uploads the photos to the object store first and then sends the record. A creation
// outlives a state deleted meanwhile; the slots of a state still there are emptied once the
// product is created.
class ProductCreateState : public QObject
{
    Q_OBJECT
public:
    static constexpr int Slots = 10;

    explicit ProductCreateState(QObject *parent = nullptr);
    ~ProductCreateState() override;

    const QStringList &photos() const { return m_photos; }
    bool anyPhoto() const;
    void setPhoto(int slot, const QString &path);
    // A batch of picked photos: more than ten keep the first ten; fewer replace the first slots.
    void setPhotos(const QStringList &paths);

    // How a photo is uploaded (tests give their own): answers its digest or the failure text.
    struct Upload
    {
        bool ok = false;
        QString msg;
        QString md5;
    };
    using Uploader = std::function<QCoro::Task<Upload>(QString path)>;
    void setUploader(Uploader uploader) { m_upload = std::move(uploader); }

    // Uploads the photos in slot order and sends the form with their digests; the first upload
    // that fails ends it with its message.
    QCoro::Task<ApiResult> create(ProductOptions::Form form);

private:
    QStringList m_photos;
    Uploader m_upload;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
