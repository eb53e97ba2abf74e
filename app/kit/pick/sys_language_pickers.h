// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/widgets/elided_combo_box.h"
#include "util/tables/sys_languages.h"

class SysTipPopup;

// The drop-down in a chat header that chooses the conversation's translation language. It shows
// the stored choice (the system language until the operator picks, English for a code outside the
// table) and stores nothing until the operator picks; a pick is stored first and only then is the
// conversation's translation requested (reqTranslateChat and its kin, not awaited), so the request
// already sees the new language. The names follow the interface language. Resting the pointer on
// the box shows the chosen language's name in the application's tip, 20 below it.
class LanguagePicker : public ElidedComboBox
{
public:
    LanguagePicker(SysLanguages::Conversation kind, const QString &id, QWidget *parent = nullptr);

    TrLanguage selected() const;
    // The tip's message (the chosen language's name) and the tip's window while it shows.
    QString tipMessage() const;
    QWidget *tip() const;

protected:
    bool event(QEvent *event) override;

private:
    void pick(int index);
    // The rows' texts and the tip, in the interface language.
    void retranslate();
    void setTipMessage(const QString &message);

    SysLanguages::Conversation m_kind;
    QString m_id;
    SysTipPopup *m_tip = nullptr;
    QString m_tipMessage;
};

namespace SysLanguages {

LanguagePicker *chatLangWidget(const QString &chatKey, QWidget *parent = nullptr);
LanguagePicker *chatImLangWidget(const Topic::Id &userId, QWidget *parent = nullptr);
LanguagePicker *chatWaApiLangWidget(const Topic::Id &contactId, QWidget *parent = nullptr);
LanguagePicker *chatSiteLangWidget(const Topic::Id &visitorId, QWidget *parent = nullptr);

} // namespace SysLanguages
