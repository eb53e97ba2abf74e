// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

class QLabel;
class QMenu;
class QPushButton;
class WsAvatar;

// The header of a chat: a card with the device account's and the partner's avatars, the partner's
// name, marks and number (a group: its name and last message), the pin ribbon, a copy button; then
// the chat's translation language, Position, Sync History Record and a menu (Label, Toggle Mute,
// Toggle Pin, Setting; a group has no Label). Rebuilt when the chat's record changes; blank when
// the record (for a person chat also the device) is missing, or when 390 pixels wide or less.
class ChatHeader : public QWidget
{
    Q_OBJECT
public:
    explicit ChatHeader(const QString &chatKey, QWidget *parent = nullptr);

    // The menu entries' values.
    static inline const QString Label = QStringLiteral("label");
    static inline const QString Mute = QStringLiteral("mute");
    static inline const QString Pin = QStringLiteral("pin");
    static inline const QString Setting = QStringLiteral("setting");

    QWidget *card() const { return m_card; }
    QLabel *title() const { return m_title; }
    QLabel *subtitle() const { return m_subtitle; }
    QMenu *menu() const { return m_menu; }
    QPushButton *menuButton() const { return m_menuButton; }
    QPushButton *copyButton() const { return m_copy; }
    QPushButton *positionButton() const { return m_position; }
    QPushButton *historyButton() const { return m_history; }
    WsAvatar *deviceAvatar() const { return m_deviceAvatar; }
    WsAvatar *partnerAvatar() const { return m_partnerAvatar; }
    // Whether the card and its buttons show.
    bool shown() const { return m_known && width() > 390; }

    // Runs a menu entry by its value.
    void choose(const QString &value);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild();
    QString cardSignature() const;
    void buildCard();
    void retranslate();
    void showParts();
    void openInfo();

    QString m_chatKey;
    qint64 m_deviceId;
    bool m_group;
    bool m_known = false;
    QString m_signature; // what the card was made from
    QWidget *m_card = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_subtitle = nullptr;
    WsAvatar *m_deviceAvatar = nullptr;
    WsAvatar *m_partnerAvatar = nullptr;
    QPushButton *m_copy = nullptr;
    QWidget *m_language;
    QPushButton *m_position;
    QPushButton *m_history;
    QPushButton *m_menuButton;
    QMenu *m_menu;
};
