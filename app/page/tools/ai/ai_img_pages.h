// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "ai_image_work.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class AiImageResultGrid;
class FilePictures;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

// The AI image tools: a new image from a description, an edit of a product image inside a mask,
// and variations of one image, through the AI service's image calls (`AiImageWork` holds the
// calls and the state). The results live in the screen only and are saved when the operator
// downloads them.
class AiImageToolPage : public QWidget
{
    Q_OBJECT
public:
    using Kind = AiImageWork::Kind;
    using Result = AiImageWork::Result;

    explicit AiImageToolPage(Kind kind, QWidget *parent = nullptr);
    ~AiImageToolPage() override;

    Kind kind() const { return m_kind; }

    static QString path(Kind kind) { return AiImageWork::path(kind); }
    static QStringList sizes(Kind kind) { return AiImageWork::sizes(kind); }
    static QByteArray body(Kind kind, const QString &description, const QString &size, const QByteArray &image,
                           const QByteArray &mask)
    {
        return AiImageWork::body(kind, description, size, image, mask);
    }

    QCoro::Task<> genWord();
    // Chooses a picture for a card (0 the product or source image, 1 the mask): only a square PNG.
    QCoro::Task<> chooseImage(int card);
    // The selected results, in list order, each into a folder asked for it; a cancelled question
    // leaves the rest undownloaded.
    QCoro::Task<> downloadSelected();
    QCoro::Task<> downloadOne(QString address);
    void selectAll(bool selected);

    // The file and folder pickers (the system's by default; tests answer them).
    std::function<QCoro::Task<std::optional<QString>>(QWidget *context)> askPng;
    std::function<QCoro::Task<std::optional<QString>>(QWidget *context)> askFolder;

    QPlainTextEdit *descriptionField() const { return m_description; }
    QLineEdit *countField() const { return m_count; }
    void setSize(const QString &size);
    QString size() const { return m_work.size(); }
    QString imagePath(int card) const { return m_work.imagePath(card); }
    const QList<Result> &results() const { return m_work.results(); }
    void setSelected(int index, bool selected);
    QPushButton *startButton() const { return m_start; }
    AiImageResultGrid *resultGrid() const { return m_grid; }

private:
    QWidget *formColumn();
    // The form's fields, into the column of the form column.
    void fillForm(QVBoxLayout *column, QWidget *inner);
    QWidget *imageCard(int card, QWidget *parent);
    void redrawImages();
    void redrawResults();
    // Asks for a folder and saves the result at `address` into it, telling the outcome.
    QCoro::Task<> saveInto(QString address);

    Kind m_kind;
    AiImageWork m_work;
    QPlainTextEdit *m_description = nullptr;
    QLineEdit *m_count = nullptr;
    QToolButton *m_sizeButton = nullptr;
    QList<QPushButton *> m_imageCards;
    FilePictures *m_cardPictures = nullptr; // the chosen pictures of the cards
    AiImageResultGrid *m_grid = nullptr;
    QCheckBox *m_all = nullptr;
    QPushButton *m_start = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
