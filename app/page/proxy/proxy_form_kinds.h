// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QJsonValue>
#include <QStringList>

#include <vector>

// The controls of the fifteen proxy editor forms, one table per kind. Every form is the same frame
// (ProxyFormState, ProxyEntryForm) drawn from its kind's table; the keys and their defaults are the
// entry tables of model/proxy_entry.h.
namespace ProxyForm {

enum class Control {
    Text,     // a text; emptied it stores "" (or removes the key, see emptyIsAbsent)
    Integer,  // a decimal number; text that is not one stores `fallback`
    Json,     // a list or map written as JSON; text of another shape stores `fallback`
    Choice,   // one word of `choices`; no choice stores `fallback`
    Switch,   // on or off
    ReadOnly, // shows a fixed word of the kind, takes no input
};

struct Field
{
    const char *label;          // fixed, the same in every language
    Control control;
    const char *key;            // in the entry, or in its option record
    const char *option = nullptr; // the option record's key ("ws-opts") holding `key`
    QJsonValue shown = {};      // shown while the record has no value; nothing stored by showing
    QJsonValue fallback = {};   // Integer, Json, Choice: stored for input it cannot take; undefined: removes the key
    QStringList choices = {};
    bool masked = false;        // secrets: password, pre-shared key, uuid
    bool emptyIsAbsent = false; // an emptied field removes the key
};

// The fields of kind 0..14 in the order the form shows them; empty outside the table.
const std::vector<Field> &fieldsOf(qint64 ptype);

} // namespace ProxyForm
