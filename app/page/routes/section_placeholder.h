// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

// Stands in for a section frame that is not built yet: its content under a thin header naming the
// frame, so every route inside it can already be reached and looked at.
class SectionPlaceholder : public QWidget
{
    Q_OBJECT
public:
    SectionPlaceholder(const QString &frame, QWidget *content, QWidget *parent = nullptr);
    QString frame() const { return m_frame; }
    QWidget *content() const { return m_content; }

private:
    QString m_frame;
    QWidget *m_content;
};
