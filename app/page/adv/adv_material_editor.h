// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/adv_api.h"
#include "kit/form/form_builder.h"
#include "model/file_model.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

using MessageText = QString (*)();

class AdvMaterialState;
class QPushButton;
class QLabel;
class QVBoxLayout;

// The editor of one ad material record, of any kind: a form over a copy of the record's JSON,
// with the kind's inputs, the ad label and, for the kinds that name a library file, the kind of
// file and the file. "Submit" sends the copy and stays open; a view-only editor has none.
class AdvMaterialEditor : public QWidget
{
    Q_OBJECT
public:
    struct Spec
    {
        MessageText addTitle = nullptr; // the title when adding; "Setting" otherwise
        bool add = true;
        bool viewOnly = false;
        QJsonObject copy;               // the working copy, as the record's JSON
        QList<FieldSpec> inputs;        // the kind's own rows, keyed by the record's JSON keys
        bool labelled = true;           // a "label" row, looked up among the own labels
        int labelAt = 1;                // where the label row stands among the inputs
        enum class Files { None, ImageOnly, ImageOrVideo } files = Files::None;
        qint64 ownerId = 0;             // who owns a label made from the picker
        // Sends the record (its JSON as the form left it) as an add or a change.
        std::function<QCoro::Task<ApiResult>(QJsonObject record, bool add)> send;
    };

    explicit AdvMaterialEditor(Spec spec, QWidget *parent = nullptr);
    ~AdvMaterialEditor() override;

    // The record as it would be sent now.
    QJsonObject record() const;
    QCoro::Task<> submit();
    const Form &form() const { return m_form; }
    QPushButton *submitButton() const { return m_submit; }
    QString titleText() const;
    std::optional<AdvLabelModel> currentLabel() const { return m_label; }
    std::optional<FileModel> currentFile() const { return m_file; }
    bool image() const;
    // The file control's caption and the types it offers ("png,jpg,jpeg").
    QString fileTypes() const;
    int lookupsDone() const { return m_lookups; }

private:
    QCoro::Task<> lookUpLabel(qint64 id);
    QCoro::Task<> lookUpFile(QString md5);
    void rebuildLabel();
    void rebuildFile();

    Spec m_spec;
    Form m_form;
    QLabel *m_title = nullptr;
    QPushButton *m_submit = nullptr;
    QWidget *m_labelBox = nullptr;
    QWidget *m_fileBox = nullptr;
    FormEdit m_labelEdit;
    FormEdit m_fileEdit;
    std::optional<AdvLabelModel> m_label;
    std::optional<FileModel> m_file;
    AdvMaterialState *m_state = nullptr;
    int m_lookups = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
