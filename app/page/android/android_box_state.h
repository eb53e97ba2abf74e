// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "android_batch.h"
#include "android_ext.h"
#include "api/api_result.h"
#include "kit/theme/tr.h"
#include "model/android_model.h"
#include "model/manager_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

// What the phone list's shell knows and does without a window: which phones the stored filters
// and a search text list, the phones and labels read when it opens and on a refresh, and the batch
// actions on the phones the operator picked. The batch actions finish whatever becomes of the
// screen; their counts are the caller's to tell.
class AndroidBoxState : public QObject
{
    Q_OBJECT
public:
    explicit AndroidBoxState(QObject *parent = nullptr);
    ~AndroidBoxState() override;

    // The search text as typed; it counts at the next listing.
    const QString &search() const { return m_search; }
    void setSearch(const QString &text) { m_search = text; }
    // The ids the list shows for the search text, as the stored filters choose them.
    QList<qint64> listed() const;
    // The filter menus: the box address, the seat (the container's position) and the label.
    enum class Filter {
        Box,
        Seat,
        Label
    };
    struct Choice
    {
        QString text;
        QVariant value;          // what the filter stores
        Tr::Make make = nullptr; // a catalogue entry's text, made again after a language switch
    };
    // The menu's entries: "All" first, then the stored box addresses, the seats 1 to 12 or the
    // labels of box `label`.
    static QList<Choice> choices(Filter filter);
    // The entry chosen: none when the menu closed without a choice, which clears the box and the
    // label filter and keeps the seat.
    static void choose(Filter filter, const std::optional<QVariant> &picked);

    // The company signed in; 0 before the sign-in.
    static qint64 company();

    // At opening: every phone read again (an answer up to 300 s old will do) and the company's
    // labels; neither is waited for.
    static void open();
    // Every phone read again, an answer up to 5 s old.
    static QCoro::Task<ApiResult> refresh();

    // This computer's entry among the box managers; none when it is not registered.
    static std::optional<ManagerModel> hereManager();
    static QCoro::Task<AndroidBatch::Count> resetManager(QList<AndroidModel> phones, ManagerModel here);
    static QCoro::Task<AndroidBatch::Count> setLabel(QList<AndroidModel> phones, qint64 labelId);
    static QCoro::Task<AndroidNotice> deletePhones(QList<AndroidModel> phones);

private:
    QString m_search;
};
