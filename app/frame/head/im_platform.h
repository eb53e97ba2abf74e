// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QScrollArea>

class QAbstractButton;

// The head bar's platform switch: one round button per chat platform. A click stores the platform
// under `imPlatform` and opens the workspace in its place; the button of the stored platform is
// highlighted while the workspace branch is shown.
class ImPlatform : public QScrollArea
{
    Q_OBJECT
public:
    explicit ImPlatform(QWidget *parent = nullptr);

    static constexpr int Width = 279;

    // The values written to `imPlatform`, in button order.
    static const QStringList &platforms();
    // Whether the button of the platform is highlighted for these settings values.
    static bool isActive(const QString &platform, qint64 menu, const QString &imPlatform);

    QList<QAbstractButton *> buttons() const { return m_buttons; }
    QAbstractButton *button(const QString &platform) const;

    // A platform icon of the application's images ("facebook", "vk2", ...) at that size.
    static QPixmap platformIcon(const QString &name, int side);
    // Whether the platform's button is shown highlighted now.
    bool highlighted(const QString &platform) const;

private:
    void refresh();

    QList<QAbstractButton *> m_buttons;
};
