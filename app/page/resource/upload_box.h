// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/file_model.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class PutController;
class QLabel;
class QToolButton;
class QCheckBox;

// The upload panel of the resource library: a tap picks files; each is digested, copied into the
// folder the local robot helper serves (<cache>/server/files/<md5>/<name>), then uploaded to the
// object store (cloud switch on) or only registered as a local file, and its category, copy and
// local flag are recorded. A ring shows the progress; a tap while uploading cancels the pick.
class UploadBoxPage : public QWidget
{
    Q_OBJECT
public:
    enum class UploadStatue {
        noSelect,
        wattingUpload,
        uploading,
        succ,
        fail,
    };
    Q_ENUM(UploadStatue)

    struct Options
    {
        QStringList extensions;                       // none: any file
        std::function<void(const FileInfo &)> hook{}; // each file uploaded
        bool compact = false;
        qint64 limitMb = 300;
        bool cloud = false; // where the switch starts
    };
    // The file picker, replaceable by tests: the picked paths, none when cancelled.
    using Picker = std::function<QCoro::Task<QStringList>(QWidget *parent, const QStringList &extensions)>;
    // The pauses after a file (300 ms) and after the pick (5 s), replaceable by tests.
    struct Pauses
    {
        int afterFileMs = 300;
        int afterPickMs = 5000;
    };

    explicit UploadBoxPage(Options options, QWidget *parent = nullptr);

    void setPicker(Picker picker) { m_picker = std::move(picker); }
    void setPauses(Pauses pauses) { m_pauses = pauses; }
    // "UploadStatue." and the value's name.
    static QString statueText(UploadStatue statue);

    UploadStatue statue() const { return m_statue; }
    int picked() const { return m_picked; }
    int done() const { return m_done; }
    qint64 sent() const { return m_sent; }
    qint64 total() const { return m_total; }
    qint64 category() const { return m_category; }
    void setCategory(qint64 tag);
    bool cloud() const { return m_cloud; }
    QCheckBox *cloudSwitch() const { return m_cloudSwitch; }
    QToolButton *notice() const { return m_notice; }
    QToolButton *cancelHint() const { return m_cancelHint; }

    // A tap on the notice: picks in noSelect, cancels while uploading.
    void tap();
    QCoro::Task<> pickFile();

private:
    void redraw();
    QCoro::Task<> showCategoryMenu();

    Options m_options;
    Picker m_picker;
    Pauses m_pauses;
    UploadStatue m_statue = UploadStatue::noSelect;
    qint64 m_total = 0;
    qint64 m_sent = 0;
    qint64 m_category = -1;
    bool m_cloud = false;
    int m_picked = 0;
    int m_done = 0;
    int m_picks = 0; // picks started: a late reset of an earlier pick leaves a newer one alone
    QPointer<PutController> m_controller;
    QWidget *m_ring = nullptr;
    QLabel *m_counter = nullptr;
    QToolButton *m_notice = nullptr;
    QToolButton *m_cancelHint = nullptr; // "click to cancel" under the notice while uploading
    QToolButton *m_categoryButton = nullptr;
    QCheckBox *m_cloudSwitch = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// The page of the upload panel for the resource library: any file up to 300 MB, with a way to
// the category management.
class ResourceUploadPage : public QWidget
{
    Q_OBJECT
public:
    explicit ResourceUploadPage(bool syncCloud, QWidget *parent = nullptr);
    UploadBoxPage *box() const { return m_box; }

private:
    UploadBoxPage *m_box = nullptr;
};
