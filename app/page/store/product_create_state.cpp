// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "product_create_state.h"

#include "api/bus_api_facebook.h"
#include "service/uploads.h"

#include <algorithm>

namespace {

QCoro::Task<ProductCreateState::Upload> uploadPhoto(QString path)
{
    // Private, image kind, at most 2 MB.
    const UploadResult result = co_await Tools::uploadFile(true, false, path, 2, 2);
    if (!result.ok || !result.info)
        co_return ProductCreateState::Upload{false, result.msg, {}};
    co_return ProductCreateState::Upload{true, {}, result.info->md5};
}

} // namespace

ProductCreateState::ProductCreateState(QObject *parent)
    : QObject(parent)
    , m_photos(Slots)
    , m_upload(uploadPhoto)
{
}

ProductCreateState::~ProductCreateState() = default;

bool ProductCreateState::anyPhoto() const
{
    return std::any_of(m_photos.cbegin(), m_photos.cend(), [](const QString &p) { return !p.isEmpty(); });
}

void ProductCreateState::setPhoto(int slot, const QString &path)
{
    if (slot < 0 || slot >= Slots)
        return;
    m_photos[slot] = path;
}

void ProductCreateState::setPhotos(const QStringList &paths)
{
    for (int i = 0; i < std::min<int>(Slots, int(paths.size())); ++i)
        m_photos[i] = paths.at(i);
}

QCoro::Task<ApiResult> ProductCreateState::create(ProductOptions::Form form)
{
    const std::weak_ptr<int> alive = m_alive;
    // The slots as they are now: the form may close while the photos upload.
    const Uploader upload = m_upload;
    const QStringList photos = m_photos;
    for (const QString &path : photos) {
        if (path.isEmpty())
            continue;
        const Upload uploaded = co_await upload(path);
        if (!uploaded.ok)
            co_return ApiResult{false, uploaded.msg};
        form.digests << uploaded.md5;
    }
    const ApiResult created = co_await BusApi::apiFbProductCreate(ProductOptions::record(form));
    if (!alive.expired() && created.ok)
        m_photos = QStringList(Slots);
    co_return created;
}
