// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/form/form_spec.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QButtonGroup;
class QToolButton;

// A row of segments of which one is chosen: the figure of the chart, the tabs of the material
// libraries and of the agent centre, the kind of a media file.
class AdvSegments : public QWidget
{
    Q_OBJECT
public:
    struct Segment
    {
        QString key;
        std::function<QString()> text;
    };

    explicit AdvSegments(QList<Segment> segments, const QString &chosen, QWidget *parent = nullptr);

    QString chosen() const { return m_chosen; }
    // Chooses as a tap does: emits chosen() when the key changes.
    void choose(const QString &key);
    QToolButton *button(const QString &key) const;
    void retranslate();
    // Makes the control `width` wide, its segments sharing that width evenly.
    void fillWidth(int width);

Q_SIGNALS:
    void changed(const QString &key);

private:
    void mark();

    QList<Segment> m_segments;
    QList<QToolButton *> m_buttons;
    QString m_chosen;
};

// A form row whose options are segments of one row: the value of the chosen one is the row's. The
// segments stand at the row's start, as wide as their texts, or `width` wide together when it is
// given (an input of the editor's width).
FieldSpec segmentedField(const QString &id, FieldText caption, QList<FieldOption> options, QJsonValue def,
                         int width = 0);
