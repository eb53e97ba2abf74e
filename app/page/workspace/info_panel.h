// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/theme/theme.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>

class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class WsBgCover;

// The one template of the inbox's panels (contact, group, account): a header over a cover band
// with the avatar, a bold title, a subtitle and the panel's actions on the right, then white cards
// in a scrolling column. A panel whose record is missing shows nothing.
class InfoPanel : public QWidget
{
    Q_OBJECT
public:
    explicit InfoPanel(QWidget *parent = nullptr);

    // The header's texts and avatar: the picture at the address once it is cached, else the first
    // letter of title (or the group mark).
    void setHeader(const QString &title, const QString &subtitle, bool group, const QString &avatar = {});
    const QString &avatarAddress() const { return m_avatarAddress; }
    QString title() const;
    QString subtitle() const;
    // A button among the header's actions, with the glyph as its mark (0: words only).
    QPushButton *addAction(char32_t glyph = 0);
    // The header's menu button (three dots); its entries are the caller's.
    QMenu *menu();
    // A card in the body; rows go into its layout.
    QVBoxLayout *addCard();
    // A switch row in a card: a mark, a text and a switch on the right.
    QCheckBox *addSwitch(QVBoxLayout *card, char32_t glyph, QLabel **text = nullptr, QLabel **mark = nullptr);
    // Shows glyph as a switch row's mark.
    void setSwitchMark(QLabel *mark, char32_t glyph) const;
    // The body's column, below the cards.
    QVBoxLayout *body() const { return m_body; }
    // The cards are at most width wide, centred in a wider panel (no bound by default).
    void setBodyMaxWidth(int width);
    QWidget *bodyColumn() const { return m_column; }
    // Shows the header and cards, or nothing at all.
    void setFilled(bool filled);
    bool filled() const;
    // Where a click on the header's subtitle or avatar leads (none: nothing happens).
    void onSubtitleClick(std::function<void()> action);
    void onAvatarClick(std::function<void()> action);
    // Pages without a face (the edit pages) show the header's texts only.
    void hideAvatar();
    bool avatarShown() const;
    // A collapsing header: 250 high while the body is scrolled to its top, shrinking as it scrolls
    // until it stays at 56, the avatar smaller once it is low.
    void setCollapsing(bool collapsing);
    static constexpr int ExpandedHeader = 250;
    static constexpr int CollapsedHeader = 56;
    QWidget *header() const { return m_header; }
    // How the header's row is drawn: the avatar's side and the texts' sizes, all at `expanded`
    // times their size while the header is expanded (more than 100 high); with `strip` the row
    // lies on a translucent dark strip, its texts white.
    struct HeaderLook
    {
        int avatar = 60;
        int collapsedAvatar = 40;
        int titlePx = Theme::Px::Title;
        int subtitlePx = Theme::Px::Body;
        int expanded = 1;
        bool strip = false;
        QColor titleColor{};    // off the strip; invalid: the style's
        QColor subtitleColor{};
        Qt::Alignment expandedPlace = Qt::AlignVCenter; // of the row in the expanded header
        // Expanded, the avatar stands alone in the middle of the header, the texts at its bottom.
        bool centredAvatar = false;
    };
    void setHeaderLook(const HeaderLook &look);
    const HeaderLook &headerLook() const { return m_look; }
    // The row's avatar and texts, on the strip when the look has one.
    QWidget *face() const { return m_face; }
    bool stripShown() const;
    int avatarSide() const { return m_avatarSide; }
    // The avatar as it is shown: in the row, or alone in the middle of the expanded header.
    QLabel *shownAvatar() const;
    QLabel *titleLabel() const { return m_title; }
    QLabel *subtitleLabel() const { return m_subtitle; }
    // A small pencil mark after the title.
    void showTitlePencil();
    QLabel *titlePencil() const { return m_pencil; }
    // The colour the pencil is drawn in: the strip's text colour on the strip, else the icons'.
    QColor titlePencilColor() const;
    // Lays the cover picture at the address behind the header (an empty address: the built-in
    // chat background); a new address replaces the picture.
    void setCover(const QString &address);
    WsBgCover *cover() const { return m_cover; }

protected:
    // Sends a command to the robot of the device (page "0", no node) and tells the outcome while
    // the panel is shown: "the task will be executed later", or the failure with its message.
    QCoro::Task<> sendDeviceCommand(qint64 device, qint64 cmd, QString data);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Equal room on both sides of a column narrower than the panel.
    void centreColumn();
    QWidget *m_content;
    QWidget *m_header;
    WsBgCover *m_cover = nullptr;
    QLabel *m_avatar;
    QLabel *m_centredAvatar = nullptr; // the avatar alone over the expanded header's middle
    bool m_avatarHidden = false;
    QLabel *m_title;
    QLabel *m_pencil = nullptr;
    QLabel *m_subtitle;
    QHBoxLayout *m_actions;
    QToolButton *m_menuButton = nullptr;
    QVBoxLayout *m_body;
    std::function<void()> m_subtitleAction;
    std::function<void()> m_avatarAction;
    QString m_avatarAddress;
    bool m_avatarGroup = false;
    bool m_collapsing = false;
    int m_avatarSide = 60;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_column = nullptr; // holds the body
    QHBoxLayout *m_centre = nullptr;
    QWidget *m_headerSlot = nullptr; // the collapsed header's room in the column
    QWidget *m_bodyTop = nullptr;    // the rest of the expanded header's room, atop the body
    QHBoxLayout *m_row = nullptr;
    QHBoxLayout *m_titleRow = nullptr;
    QWidget *m_face = nullptr;
    HeaderLook m_look;
    bool m_expandedLook = true;

    QColor m_pencilColor;

    void paintAvatar();
    void paintPencil();
    void placeHeader();
    // Shows the avatar in its place for the look, the centred one in the header's middle.
    void placeAvatar();
    // The look for an expanded or a low header, drawn in one place.
    void applyLook(bool expanded);
};
