// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/card_list.h"
#include "model/quenta_data_model.h"
#include "quenta_box_state.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>

class FilePictures;
class ListingCardDelegate;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace QuentaDataModelExt {
// The listing synchronisation. Nothing fills the listing box yet: it completes at once.
QCoro::Task<> syncData();
} // namespace QuentaDataModelExt

// The listing box: the property listings of this computer, filtered by label and keyword, ticked
// and sent to the publishing screens; a listing's text is edited in place, a listing deleted.
class QuentaDataBoxPage : public QWidget
{
    Q_OBJECT
public:
    explicit QuentaDataBoxPage(QWidget *parent = nullptr);

    // The listed listings, highest Id first, and the ticked ones among them in list order.
    const QList<QuentaDataModel> &listings() const { return m_state.listings(); }
    QString selectedIds() const { return m_state.selectedIds(); }
    void setSelected(qint64 id, bool selected) { m_state.setSelected(id, selected); }
    const QuentaBoxState &state() const { return m_state; }
    // The listed listings as painted cards, one row per listing, keyed by Id.
    CardList<QuentaDataModel> *cards() const { return m_cards; }
    ListingCardDelegate *cardDelegate() const { return m_delegate; }
    FilePictures *pictures() const { return m_pictures; }
    void setFilter(const QString &label);
    QLineEdit *keywordField() const { return m_keyword; }
    void initData();
    // The hand actions: none ticked tells so and goes nowhere.
    void handPublish(const QString &cmd);
    void handPublishGroup();
    // The edit dialog's answer: the text as it stands when the dialog closes, and whether it was
    // closed with OK. Every change of the text is told through `typed` as it is made. Tests
    // answer it.
    struct EditAnswer
    {
        QString text;
        bool ok = false;
    };
    using Typed = std::function<void(const QString &)>;
    std::function<QCoro::Task<EditAnswer>(QWidget *, const QString &, Typed)> editText;
    QCoro::Task<> edit(qint64 id);
    // Opens a listing's picture or video with the system's program; false when the system
    // refuses. Tests answer it.
    std::function<bool(const QString &)> openFile;

private:
    void redraw();
    void showHeader();
    // A click on a card: its tick, its text, its delete icon, a picture or a video.
    void tap(const QModelIndex &index, const QPoint &pos);

    QuentaBoxState m_state;
    QLineEdit *m_keyword = nullptr;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_header = nullptr; // only while listings are listed
    QCheckBox *m_selectAll = nullptr;
    QLabel *m_total = nullptr;
    FilePictures *m_pictures = nullptr;
    ListingCardDelegate *m_delegate = nullptr;
    CardList<QuentaDataModel> *m_cards = nullptr;
    QPushButton *m_sync = nullptr;
};
