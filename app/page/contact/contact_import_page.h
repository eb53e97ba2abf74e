// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "contact_import.h"
#include "contact_import_state.h"
#include "model/android_model.h"
#include "model/browser_model.h"
#include "model/contact_group_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class PickerField;
class QLabel;
class QPushButton;

// Imports contacts from an Excel workbook into phones' address books (Phone) or browser devices'
// WhatsApp contacts (Browser), spread evenly over the chosen devices and put in the chosen
// category. The workbook is read off the event loop; rows that give no contact are counted in the
// final message, and the devices whose add call failed are named.
class ContactImportPage : public QWidget
{
    Q_OBJECT
public:
    using Kind = ContactImport::Kind;
    // The file choices, replaceable by tests: the workbook to read, and where to write the template.
    struct Dialogs
    {
        std::function<QCoro::Task<QString>(QWidget *)> open;
        std::function<QCoro::Task<QString>(QWidget *, const QString &proposed)> save;
    };

    ContactImportPage(Kind kind, const QVariantList &devices, QWidget *parent = nullptr);

    void setDialogs(Dialogs dialogs) { m_dialogs = std::move(dialogs); }
    void setPath(const QString &path);
    void setCategory(const std::optional<ContactGroupModel> &category);
    // The chosen devices' ids, in the order of the choice.
    QList<qint64> deviceIds() const { return m_deviceIds; }
    void setDevices(const QList<qint64> &ids, const QStringList &names);
    QString path() const { return m_path; }
    bool idle() const { return m_state->idle(); }
    qint64 count() const { return m_state->count(); }
    ContactImportState *importState() const { return m_state; }
    QPushButton *submitButton() const { return m_submit; }

    QCoro::Task<> chooseFile();
    QCoro::Task<> submit();
    QCoro::Task<> writeTemplate();

Q_SIGNALS:
    // An import ended (whatever its outcome).
    void importEnded();

private:
    void setIdle(bool idle);
    void showProgress();
    QCoro::Task<> chooseCategory();

    Kind m_kind;
    Dialogs m_dialogs;
    QString m_path;
    ContactImportState *m_state;
    QList<qint64> m_deviceIds;
    QStringList m_deviceNames;
    std::optional<ContactGroupModel> m_category;
    QLabel *m_pathLabel = nullptr;
    QLabel *m_progress = nullptr;
    QPushButton *m_fileButton = nullptr;
    QPushButton *m_submit = nullptr;
    PickerField *m_categoryField = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
