// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/tables/country_points.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class PickerField;
class QListWidget;
class QToolButton;
struct CountryModel;

// The coordinate tab of the map searches: a country field, a copy-all button and the points
// generated inside the chosen country, each copied with a click. The points are kept by the job
// page that holds the tab, so they are there again when the tab comes back; the field starts empty.
class MapPointsBox : public QWidget
{
public:
    explicit MapPointsBox(QWidget *job, QWidget *parent = nullptr);

    // Replaces the points by those of the country (none: empties them) and redraws the list.
    void choose(const std::optional<CountryModel> &country);
    QList<CountryPoints::Point> points() const;
    QListWidget *list() const { return m_list; }
    QToolButton *copyAllButton() const { return m_copyAll; }
    PickerField *countryField() const { return m_country; }
    void copyPoint(int index);
    void copyAll();

private:
    void redraw();
    void copyText(const QString &text);

    QPointer<QWidget> m_job;
    PickerField *m_country = nullptr;
    QToolButton *m_copyAll = nullptr;
    QListWidget *m_list = nullptr;
};
