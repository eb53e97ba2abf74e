// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "sys_language_pickers.h"

#include "generated/language_notifier.h"
#include "kit/theme/theme.h"
#include "kit/toast/sys_tip.h"
#include "util/store/settings.h"
#include "websocket/translation_requests.h"
#include "websocket/ws_chat.h"

#include <QAbstractItemView>

namespace {

constexpr int MaxWidth = 120;
constexpr qreal TipOffset = 20;

Settings::Key<QString> languageSetting(SysLanguages::Conversation kind, const QString &id)
{
    return {SysLanguages::languageKey(kind, id), QString()};
}

} // namespace

LanguagePicker::LanguagePicker(SysLanguages::Conversation kind, const QString &id, QWidget *parent)
    : ElidedComboBox(parent)
    , m_kind(kind)
    , m_id(id)
{
    // Made in the body: making it sends this box its child event, which event() handles once the
    // popup is there.
    m_tip = new SysTipPopup(this, {.verticalOffset = TipOffset});
    setAttribute(Qt::WA_Hover);
    QFont bold = font();
    bold.setPointSize(Theme::Pt::LanguagePicker);
    bold.setBold(true);
    setFont(bold);
    setMaximumWidth(MaxWidth);

    const QList<TrLanguage> &languages = SysLanguages::trLanguages();
    for (const TrLanguage &language : languages)
        addItem(QString(), language.code.toString());

    const QString stored = languageSetting(kind, id).get(SysLanguages::systemLanguage());
    setCurrentIndex(int(languages.indexOf(SysLanguages::byCodeOrEnglish(stored))));
    retranslate();

    // activated: the operator's picks only, never the preselection above.
    connect(this, &QComboBox::activated, this, &LanguagePicker::pick);
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, &LanguagePicker::retranslate);
}

void LanguagePicker::retranslate()
{
    const QList<TrLanguage> &languages = SysLanguages::trLanguages();
    for (int i = 0; i < languages.size(); ++i)
        setItemText(i, QStringLiteral(" %1 (%2)").arg(SysLanguages::shownName(languages.at(i)), languages.at(i).code));
    // The box is narrow; its list opens wide enough to read every name.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth());
    setTipMessage(SysLanguages::shownName(selected()));
}

void LanguagePicker::setTipMessage(const QString &message)
{
    m_tipMessage = message;
    m_tip->setMessage(message);
}

QString LanguagePicker::tipMessage() const
{
    return m_tipMessage;
}

QWidget *LanguagePicker::tip() const
{
    return m_tip->tip();
}

bool LanguagePicker::event(QEvent *event)
{
    if (m_tip)
        m_tip->track(event, this, m_tipMessage);
    return ElidedComboBox::event(event);
}

TrLanguage LanguagePicker::selected() const
{
    return SysLanguages::trLanguages().value(currentIndex(), SysLanguages::en);
}

void LanguagePicker::pick(int index)
{
    if (index < 0 || index >= SysLanguages::trLanguages().size())
        return;
    const TrLanguage language = SysLanguages::trLanguages().at(index);
    languageSetting(m_kind, m_id).set(language.code.toString());
    setTipMessage(SysLanguages::shownName(language));
    // The conversation's texts in the new language; sent only while the channel is open.
    switch (m_kind) {
    case SysLanguages::Conversation::Chat:
        WsChat::reqTranslateChat(m_id);
        break;
    case SysLanguages::Conversation::Im:
        TranslationRequests::reqTranslateImChat(m_id.toLongLong());
        break;
    case SysLanguages::Conversation::WaApi:
        TranslationRequests::reqTranslateWaChat(m_id.toLongLong());
        break;
    case SysLanguages::Conversation::Site:
        TranslationRequests::reqTranslateWebsiteChat(m_id.toLongLong());
        break;
    }
}

namespace SysLanguages {

LanguagePicker *chatLangWidget(const QString &chatKey, QWidget *parent)
{
    return new LanguagePicker(Conversation::Chat, chatKey, parent);
}

LanguagePicker *chatImLangWidget(const Topic::Id &userId, QWidget *parent)
{
    return new LanguagePicker(Conversation::Im, userId.text(), parent);
}

LanguagePicker *chatWaApiLangWidget(const Topic::Id &contactId, QWidget *parent)
{
    return new LanguagePicker(Conversation::WaApi, contactId.text(), parent);
}

LanguagePicker *chatSiteLangWidget(const Topic::Id &visitorId, QWidget *parent)
{
    return new LanguagePicker(Conversation::Site, visitorId.text(), parent);
}

} // namespace SysLanguages
