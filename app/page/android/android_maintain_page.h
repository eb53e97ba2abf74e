// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/country_model.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class AndroidMaintainState;
class ScreenRegistry;

// One phone's account upkeep page of one app: the number of days and a country, sent in one call
// that queues the run to the phone's robot. The four pages differ only in their row.
struct AndroidMaintainRow
{
    const char *screen; // FBMainTain, FBLiteMainTain, InsMainTain, TiktokMainTain
    QString (*title)();
    const char *command;
    const char *days; // the days field at opening
};

class AndroidMaintainPage : public QWidget
{
    Q_OBJECT
public:
    AndroidMaintainPage(const AndroidMaintainRow &row, qint64 phoneId, QWidget *parent = nullptr);

    qint64 phoneId() const { return m_phoneId; }
    const AndroidMaintainRow &row() const { return m_row; }
    AndroidMaintainState *state() const { return m_state; }
    void setCountry(const std::optional<CountryModel> &country);
    // A press sends one request, and a press while it waits sends none; the answer is told while
    // the page is shown.
    QCoro::Task<bool> submit();

private:
    QCoro::Task<> chooseCountry();
    void retranslate();

    const AndroidMaintainRow &m_row;
    qint64 m_phoneId;
    AndroidMaintainState *m_state = nullptr;
    QLabel *m_title = nullptr;
    QToolButton *m_submit = nullptr;
    QLabel *m_daysCaption = nullptr;
    QLineEdit *m_days = nullptr;
    QLabel *m_countryCaption = nullptr;
    QToolButton *m_countryButton = nullptr;
    // Keywords are typed and kept while the page is open; the upkeep call carries none of them.
    QLabel *m_keywordCaption = nullptr;
    QLabel *m_keywordHint = nullptr;
    QPlainTextEdit *m_keywords = nullptr;
};

using FBMainTain = AndroidMaintainPage;
using FBLiteMainTain = AndroidMaintainPage;
using InsMainTain = AndroidMaintainPage;
using TiktokMainTain = AndroidMaintainPage;

// The four pages of the phone's upkeep routes, by their names.
const QList<AndroidMaintainRow> &androidMaintainRows();
void registerAndroidMaintainScreens(ScreenRegistry &registry);
