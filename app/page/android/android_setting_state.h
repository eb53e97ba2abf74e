// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/android_api.h"
#include "model/android_model.h"
#include "model/manager_model.h"
#include "model/myt_sim_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

// The settings screen of one phone without its window: its fields, the kind switch, the managing
// computer and the box address history, and the body Submit sends.
struct AndroidSettingState
{
    enum class Kind {
        Phone,
        Box
    };

    qint64 phoneId = 0;
    // The phone's record as box `android` held it when last read; none once the box lost it.
    std::optional<AndroidModel> phone;
    qint64 target = 0;
    Kind kind = Kind::Phone;
    qint64 managerId = 0;
    QList<ManagerModel> managers;
    QString here; // this computer's device id
    qint64 label = 0;
    QString name;
    QString address;
    QString seat;

    static AndroidSettingState of(const AndroidModel &phone, QList<ManagerModel> managers, QString here);

    // Switching to the box kind with no computer chosen picks this computer's.
    void setKind(Kind k);
    // The menu face: the chosen computer's host, "Unknown device manager" or "Select device manager".
    QString managerFace() const;
    // "[local machine]host" or "[remote device]host".
    QString managerEntry(const ManagerModel &m) const;

    DeviceApi::TargetChange change() const;
};

// The settings screen's calls, over its state: the label's name looked up among the company's
// labels, a box's containers scanned, the boxes of this network found, and the change sent. A
// look-up that waits finds the object gone when it was deleted meanwhile and changes nothing.
class AndroidSettingWork : public QObject
{
    Q_OBJECT
public:
    explicit AndroidSettingWork(QObject *parent = nullptr);
    ~AndroidSettingWork() override;

    AndroidSettingState &state() { return m_state; }
    // The containers of the latest scan that the filter kept.
    const QList<MytSimModel> &found() const { return m_found; }
    // A container of the scan chosen: its name and position become the phone's.
    void choose(qsizetype row);

    // The name of the phone's label among the company's labels; none without a label, when the
    // look-up fails or the company has no such label.
    QCoro::Task<std::optional<QString>> lookUpLabel();
    // The containers of the box at address whose name holds filter (all for an empty filter); a
    // box that does not answer lists nothing. False when the object went meanwhile.
    QCoro::Task<bool> scan(QString address, QString filter);
    // The cloud-phone boxes of this computer's network, added to the stored addresses.
    static QCoro::Task<> findBoxes();
    // The change as the state holds it now.
    QCoro::Task<ApiResult> save();
    // The phone's record read again after a save, whatever became of the screen.
    static QCoro::Task<> reread(qint64 phoneId);
    // The phone taken again from box `android` into the state, the typed fields left as they are;
    // false when the box no longer holds it.
    bool readPhone();

private:
    AndroidSettingState m_state;
    QList<MytSimModel> m_found;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
