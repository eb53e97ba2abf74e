// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "adv_segments.h"

#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/widgets/box_layouts.h"

#include <QHBoxLayout>
#include <QToolButton>

AdvSegments::AdvSegments(QList<Segment> segments, const QString &chosen, QWidget *parent)
    : QWidget(parent)
    , m_segments(std::move(segments))
    , m_chosen(chosen)
{
    auto *row = BoxLayout::row(this, {}, 0);
    for (const Segment &s : std::as_const(m_segments)) {
        auto *b = new QToolButton(this);
        b->setObjectName(QStringLiteral("segment_") + s.key);
        b->setCheckable(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumHeight(28);
        const QString key = s.key;
        connect(b, &QToolButton::clicked, this, [this, key] { choose(key); });
        row->addWidget(b);
        m_buttons << b;
    }
    row->addStretch(1);
    retranslate();
    Tr::onSwitch(this, [this] { retranslate(); });
    mark();
}

void AdvSegments::choose(const QString &key)
{
    const QString next = key.isEmpty() && !m_segments.isEmpty() ? m_segments.first().key : key;
    if (next == m_chosen) {
        mark();
        return;
    }
    m_chosen = next;
    mark();
    Q_EMIT changed(m_chosen);
}

QToolButton *AdvSegments::button(const QString &key) const
{
    for (int i = 0; i < m_segments.size(); ++i)
        if (m_segments.at(i).key == key)
            return m_buttons.at(i);
    return nullptr;
}

void AdvSegments::retranslate()
{
    for (int i = 0; i < m_segments.size(); ++i)
        m_buttons.at(i)->setText(m_segments.at(i).text());
}

void AdvSegments::mark()
{
    for (int i = 0; i < m_segments.size(); ++i) {
        const bool chosen = m_segments.at(i).key == m_chosen;
        m_buttons.at(i)->setChecked(chosen);
        Theme::setLook(m_buttons.at(i), chosen ? Theme::Look::AdvSegmentOn : Theme::Look::AdvSegmentOff);
    }
}

void AdvSegments::fillWidth(int width)
{
    setFixedWidth(width);
    auto *row = static_cast<QBoxLayout *>(layout());
    for (QToolButton *b : std::as_const(m_buttons)) {
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        row->setStretchFactor(b, 1);
    }
    row->setStretch(row->count() - 1, 0); // the room after the segments
}

FieldSpec segmentedField(const QString &id, FieldText caption, QList<FieldOption> options, QJsonValue def, int width)
{
    FieldSpec field{.id = id, .labelKey = std::move(caption), .kind = FieldKind::Custom, .options = options, .def = def};
    field.make = [options, width](const FormEdit &edit, QWidget *parent) {
        QList<AdvSegments::Segment> segments;
        for (qsizetype i = 0; i < options.size(); ++i)
            segments.append({QString::number(i), options.at(i).label});
        auto *box = new QWidget(parent);
        auto *row = BoxLayout::row(box, {});
        auto *control = new AdvSegments(segments, QString(), box);
        control->setObjectName(QStringLiteral("segments"));
        control->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        if (width > 0)
            control->fillWidth(width);
        row->addWidget(control);
        row->addStretch(1);
        auto showing = std::make_shared<bool>(false);
        QObject::connect(control, &AdvSegments::changed, control, [options, edit, showing](const QString &key) {
            const int at = key.toInt();
            if (!*showing && at >= 0 && at < options.size())
                edit(options.at(at).value);
        });
        auto show = [control, options, showing](const QJsonValue &value) {
            *showing = true;
            for (qsizetype i = 0; i < options.size(); ++i)
                if (options.at(i).value == value)
                    control->choose(QString::number(i));
            *showing = false;
        };
        return FormEditor{box, show, [control] { control->retranslate(); }};
    };
    return field;
}
