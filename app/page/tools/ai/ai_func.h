// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The functions the assistant offers the local model: their definitions, sent with every chat
// request, and the table from a tool's name to what runs it. The model may call only what the
// table names, with arguments that match the tool's own definition; anything else is refused
// with a text that says why, and that text is what the conversation keeps.
namespace AiFunc {

// The two definitions, "fetch_post_comment" first; the same list on every call.
QJsonArray getTool();
// The same as JSON text, with every member in the order of the definitions.
QByteArray getToolText();

// A tool's function: the screen it acts over and the checked arguments; gives the result text.
using Function = std::function<QCoro::Task<QString>(QWidget *context, QJsonObject arguments)>;
// "fetch_post_comment" and "set_browser_proxy".
const QHash<QString, Function> &AiFuncMap();

// The arguments checked against a definition's `parameters` (types, enums, alternatives, element
// types, required names): the arguments the definition names, others dropped; or the reason they
// do not match.
struct Checked
{
    QJsonObject arguments;
    QString error; // empty when they match
};
Checked checkArguments(const QJsonObject &parameters, const QJsonObject &arguments);

// Whether the tool of that name opens a form over the screen ("fetch_post_comment").
bool opensForm(const QString &name);

// The screen a run of calls acts over, followed while the answers are awaited: it gives none once
// the screen is gone, so a call made after the operator closed it acts over no screen.
class Screen
{
public:
    explicit Screen(QWidget *screen = nullptr);
    QWidget *get() const;

private:
    QPointer<QObject> m_screen;
};

// Runs one call of the model: the result text, or the text of its refusal.
QCoro::Task<QString> call(QWidget *context, QString name, QJsonObject arguments);

// What opens the comment form over a screen (the form dialog by default, and again when given
// none; tests answer it).
void setFormOpener(std::function<QCoro::Task<>(QWidget *context)> opener);

// The fixed texts of the two tools' results.
QString commentFormShown();
QString proxyNotChanged(qint64 browserId, qint64 proxyId);

} // namespace AiFunc
