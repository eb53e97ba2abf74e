// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "batch_rows.h"
#include "batch_submit.h"
#include "kit/form/form_builder.h"

#include <QSet>
#include <QWidget>

#include <memory>

class BatchDeviceChooser;
class BatchFrameState;
class BatchTargetList;
class QTimer;
class LineNumberEdit;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QVBoxLayout;

// The batch screen of one row of the tables (Batch::Spec) for one task command: the title bar,
// the left column (count card, targets, job name, then the row's sections and the pacing, window
// and start-day rows on the form builder) and the device chooser on the right. Browser devices and
// phones differ only in the chooser's rows and label filter. Submit runs BatchSubmit.
//
// Which devices are ticked is kept by the screen itself, so two batch screens open at once never
// change each other's choice.
class BatchFrame : public QWidget
{
    Q_OBJECT
public:
    BatchFrame(const Batch::Spec &spec, QString command, QWidget *parent = nullptr);
    BatchFrame(const Batch::Spec &spec, Batch::Opening opening, QWidget *parent = nullptr);
    ~BatchFrame() override;

    const Batch::Spec &spec() const { return m_spec; }
    const QString &command() const { return m_command; }
    const Batch::Opening &opening() const { return m_opening; }
    // A lead-fed screen: the number of leads the back-end reported, 0 until it answers.
    qint64 leadCount() const;
    bool leadCountLoaded() const;
    // The attachment picker's heading and extensions, when this screen shows one.
    const std::optional<Batch::Attachment> &attachment() const { return m_attachment; }
    qint64 platform() const { return m_platform; }
    QString titleText() const;
    bool kindLoaded() const;
    // What the screen reads at opening: the task kind and the lead count.
    BatchFrameState *state() const { return m_state; }
    const QStringList &targets() const { return m_targets; }
    QList<qint64> listedIds() const;
    const QSet<qint64> &ticked() const;
    bool selectAll() const;
    const Form &form() const { return m_form; }
    // The rows after the job name, where the row has any (an empty form otherwise).
    const Form &headForm() const { return m_head; }
    // The values of both: what Submit and the kept inputs read.
    QJsonObject formValue() const;
    // The screen's own list of targets in place of the device chooser, where the row has one.
    BatchTargetList *ownList() const { return m_ownList; }
    // The device chooser on the right (hidden where the screen has its own list).
    BatchDeviceChooser *chooser() const { return m_chooser; }

    // The chooser's controls, as the operator uses them.
    void setTicked(qint64 id, bool on);
    void setSelectAll(bool on);
    void selectPersonal();
    void selectPubPages(); // exactly the public homepages
    // A confirmed label choice: the ids (browser devices) or the one id, 0 for all (phones).
    void chooseLabels(const QList<qint64> &labelIds);
    void choosePhoneLabel(qint64 labelId);
    // Lists the devices again for the current label filter.
    void refreshDevice();

    // Submit; the button is off until it ends, so a double press makes one batch job.
    QCoro::Task<BatchSubmit::Result> submit();
    // "Copy recent post address": the links the operator picks among the recent posts replace the
    // targets; nothing picked changes nothing.
    QCoro::Task<> copyLastPost();

Q_SIGNALS:
    void kindLoadedChanged();
    void submitted(BatchSubmit::Outcome outcome);

private:
    QWidget *buildTitleBar();
    void addTitleAction(const Batch::TitleAction &action, QWidget *bar, QHBoxLayout *row);
    QWidget *buildLeft();
    FormSpec formSpec() const;
    void countTargets();
    // An edit of a form that holds the targets (its field `id`): counted at once while the list
    // is short; a long list is counted on a worker once the typing rests (and before a Submit),
    // not at every key.
    void countTargetsSoon(const QString &id);
    QCoro::Task<> countTargetsLater();
    void redrawCounts();
    void retranslate();
    BatchSubmit::Input input() const;

    const Batch::Spec &m_spec;
    Batch::Opening m_opening;
    QString m_command;
    std::optional<Batch::Attachment> m_attachment;
    qint64 m_platform = 0;
    BatchFrameState *m_state = nullptr;
    QStringList m_targets;
    QTimer *m_countLater = nullptr;
    quint64 m_countRound = 0; // the latest count asked for; an older one's answer is dropped
    bool m_counting = false;  // a count on a worker not answered yet
    bool m_submitting = false;

    // A title-bar action as drawn, with its text in the language of the moment.
    struct TitleButton
    {
        QToolButton *button;
        MessageText text;
    };

    QLabel *m_title = nullptr;
    QList<TitleButton> m_actions;
    QToolButton *m_submit = nullptr;
    QLabel *m_count = nullptr;
    QLabel *m_countNote = nullptr;
    QLabel *m_targetCaption = nullptr;
    QLabel *m_nameCaption = nullptr;
    QLabel *m_groupCaption = nullptr;
    QLineEdit *m_groupSize = nullptr;
    LineNumberEdit *m_targetEdit = nullptr;
    QLineEdit *m_name = nullptr;
    QList<QToolButton *> m_pastes;
    Form m_form;
    Form m_head;
    BatchDeviceChooser *m_chooser = nullptr;
    BatchTargetList *m_ownList = nullptr;
};
