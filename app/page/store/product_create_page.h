// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/product_options.h"
#include "product_create_state.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <memory>

class FilePictures;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// The form that adds one product to the catalogue: ten photo slots, the texts, the category,
// condition and inventory. The photos go to the object store first, then the record. An empty
// slot is a button that asks for a photo; a filled one shows its photo, read and fitted on a
// worker (nothing shows while it reads, nor for a file that cannot be read), with a clear button
// in its top right corner.
class ProductCreatePage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Slots = ProductCreateState::Slots;

    explicit ProductCreatePage(QWidget *parent = nullptr);

    ProductCreateState &state() { return *m_state; }
    const QStringList &photos() const { return m_state->photos(); }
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
    QToolButton *slotButton(int slot) const { return m_slotButtons.at(slot); }
    QToolButton *clearButton(int slot) const { return m_clearButtons.at(slot); }
    FilePictures *pictures() const { return m_pictures; }

    QCoro::Task<> submit();

    // How a photo is uploaded (tests give their own).
    using Upload = ProductCreateState::Upload;
    using Uploader = ProductCreateState::Uploader;
    void setUploader(Uploader uploader) { m_state->setUploader(std::move(uploader)); }

private:
    QCoro::Task<> askPhoto(int slot);
    QCoro::Task<> askPhotos();
    void drawSlots();

    ProductCreateState *m_state = nullptr;
    FilePictures *m_pictures = nullptr;
    QList<QToolButton *> m_slotButtons;
    QList<QToolButton *> m_clearButtons;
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
};
