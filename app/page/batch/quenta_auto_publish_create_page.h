// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/form/form_builder.h"
#include "model/quenta_task_model.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <memory>

class BatchFrameState;
class BatchTargetList;
class QLabel;
class QToolButton;
namespace Batch {
struct OwnTargetList;
}

namespace QuentaAutoPublish {

// A number field's text as a whole number: blanks around it ignored, an optional sign, "0x" for
// hexadecimal; 0 for a text that is none.
qint64 wholeNumber(const QString &text);
// The key a rule is stored under: the digest of its JSON text as it is saved.
QString recordKey(const QuentaTaskModel &record);

} // namespace QuentaAutoPublish

// The form of a new auto-publish rule for the accounts' own posts of one task code: a name, the
// listing label, the position, the two intervals and the platform's accounts to post from. Save
// stores the rule on this computer and goes back to the list of that task code.
class QuentaAutoPublishCreatePage : public QWidget
{
    Q_OBJECT
public:
    // cmd: the task code; none reads as the Facebook posts.
    explicit QuentaAutoPublishCreatePage(QString cmd, QWidget *parent = nullptr);
    ~QuentaAutoPublishCreatePage() override;

    const QString &command() const { return m_cmd; }
    qint64 platform() const { return m_platform; }
    const Form &form() const { return m_form; }
    BatchTargetList *targetList() const { return m_targets; }
    bool kindLoaded() const;
    QString titleText() const;

    // The rule as the fields stand.
    QuentaTaskModel record() const;
    // Stores the rule under its key (an equal rule is replaced) and goes back to the list.
    void save();

protected:
    // The Facebook-group form.
    struct GroupForm
    {
    };
    QuentaAutoPublishCreatePage(GroupForm, QWidget *parent);

private:
    void build();
    FormSpec formSpec() const;
    QString listRoute() const;
    void retranslate();
    QCoro::Task<> retitleDevices();

    bool m_group = false;
    QString m_cmd;
    qint64 m_platform = 0;
    BatchFrameState *m_kind = nullptr; // the task kind, read once the form stands
    int m_deviceLoads = 0;
    std::unique_ptr<Batch::OwnTargetList> m_list;
    Form m_form;
    BatchTargetList *m_targets = nullptr;
    QLabel *m_title = nullptr;
    QToolButton *m_save = nullptr;
};

// The form of a new rule that posts into Facebook groups, each by the account that collected it.
class QuentaAutoPublishGroupCreatePage : public QuentaAutoPublishCreatePage
{
    Q_OBJECT
public:
    explicit QuentaAutoPublishGroupCreatePage(QWidget *parent = nullptr)
        : QuentaAutoPublishCreatePage(GroupForm{}, parent)
    {
    }
};
