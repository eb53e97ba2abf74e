// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

// The flag of a country by its two-letter code, in a thin white frame with rounded corners.
class FlagView : public QWidget
{
    Q_OBJECT
public:
    FlagView(const QSize &size, int frameWidth, QWidget *parent = nullptr);

    void setCountry(const QString &code);
    QString country() const { return m_country; }
    QSize sizeHint() const override { return m_size; }

    // The flag drawn from the colour emoji font; a grey box with the code when it has none.
    static QPixmap flag(const QString &code, const QSize &size);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize m_size;
    int m_frame;
    QString m_country;
    // The flag drawn last and the size it was drawn for: a file is read and scaled to make one.
    QPixmap m_picture;
    QSize m_pictureSize;
};
