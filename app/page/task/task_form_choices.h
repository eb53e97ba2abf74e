// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/task_form.h"

#include <QCoro/QCoroTask>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

class QWidget;

// The selection items of the task settings form (countries, products, categories, templates,
// files, phones, browser devices): what their stored ids or digests name, and the choice through
// the selector of each item's kind, taken by the family's field rules (a one-record item takes only
// a one-record answer; a many-record item appends what it does not hold yet).
namespace TaskFormChoices {

struct Choice
{
    QJsonValue id; // an integer id, or a file digest
    QString name;
    QString line{}; // the line under the chip's name (a phone's uuid); "" for none
    QString flag{}; // a country's two-letter code, whose flag stands before the chip's names
    QString (*lineKey)() = nullptr; // the line as a message key (a template's kind), in the current language
    bool operator==(const Choice &) const = default;
};

struct Request
{
    QString uiType;
    bool single = true;
    qint64 uid = 0;         // the company; 0 makes device, template and file pickers refuse
    qint64 browserType = 0; // browser devices of this platform target only; 0: all
    QList<Choice> current;
};

// What a selection kind's picker field shows where an item gives no label or tip: the texts of
// its one-record and its many-record field (a null text shows nothing), and whether the hint is
// also the field's tool tip.
struct KindTexts
{
    using Text = QString (*)();
    Text label = nullptr;
    Text hint = nullptr;
    bool hintTip = false;
};
struct KindRow
{
    const char *uiType;
    KindTexts single;
    KindTexts multiple;
};
const QList<KindRow> &kindRows();
// The item's label and tip, each the kind's own text when the item gives none (an absent key; a
// given empty text stays empty).
QString labelOf(const TaskForm &item, bool single);
QString hintOf(const TaskForm &item, bool single);
bool hintTipOf(const TaskForm &item, bool single);

// The records the stored ids or digests name, in their order (ids without a record left out):
// browser devices and phones as the back-end has them, countries from the back-end, categories
// from the box `contactCategory`, products from the settings, templates and files from the
// back-end. A failed call answers no record and the call's message. A country is named by its
// Chinese name over its English name, after its flag.
struct Lookup
{
    bool ok = true;
    QString msg;
    QList<Choice> choices;
};
QCoro::Task<Lookup> lookup(QString uiType, QList<QJsonValue> ids);
// Opens the selector of the item's kind; nothing when it is dismissed or refused, or when the
// answer leaves the item as it was.
QCoro::Task<std::optional<QList<Choice>>> choose(QWidget *context, Request request);

// The extensions a file item of that kind lists: "all", but for many pictures.
QString extensionsOf(const QString &uiType, bool single);
// Device, phone and template items, and many-file items, belong to a company.
bool needsCompany(const QString &uiType, bool single);
// The company a request's picker belongs to: the form's, or the signed-in one for many pictures
// and many videos.
qint64 companyOf(const Request &request);
// The field rule over the selector's answer: nothing keeps the item as it was.
std::optional<QList<Choice>> take(const Request &request, const std::optional<QList<Choice>> &answer);

} // namespace TaskFormChoices
