// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/product_options.h"

#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// The form that adds one product to the catalogue: ten photo slots, the texts, the category,
// condition and inventory. The photos go to the object store first, then the record.
class ProductCreatePage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Slots = 10;

    explicit ProductCreatePage(QWidget *parent = nullptr);

    const QStringList &photos() const { return m_photos; }
    void setPhoto(int slot, const QString &path);
    // A batch of picked photos: more than ten keep the first ten; fewer replace the first slots.
    void setPhotos(const QStringList &paths);

    QLineEdit *titleField() const { return m_title; }
    QLineEdit *priceField() const { return m_price; }
    QLineEdit *skuField() const { return m_sku; }
    QLineEdit *tagField() const { return m_tag; }
    QLineEdit *brandField() const { return m_brand; }
    QPlainTextEdit *descField() const { return m_desc; }
    QComboBox *categoryBox() const { return m_category; }
    QPushButton *submitButton() const { return m_submit; }

    QCoro::Task<> submit();

    // How a photo is uploaded (tests give their own): answers its digest or the failure text.
    struct Upload
    {
        bool ok = false;
        QString msg;
        QString md5;
    };
    using Uploader = std::function<QCoro::Task<Upload>(QString path)>;
    void setUploader(Uploader uploader) { m_upload = std::move(uploader); }

private:
    QCoro::Task<> askPhoto(int slot);
    QCoro::Task<> askPhotos();
    void drawSlots();

    QStringList m_photos;
    QList<QToolButton *> m_slotButtons;
    QLineEdit *m_title = nullptr;
    QLineEdit *m_price = nullptr;
    QLineEdit *m_sku = nullptr;
    QLineEdit *m_tag = nullptr;
    QLineEdit *m_brand = nullptr;
    QPlainTextEdit *m_desc = nullptr;
    QComboBox *m_category = nullptr;
    QComboBox *m_condition = nullptr;
    QComboBox *m_inventory = nullptr;
    QPushButton *m_submit = nullptr;
    Uploader m_upload;
};
