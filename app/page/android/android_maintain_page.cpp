// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_maintain_page.h"

#include "android_maintain_state.h"
#include "generated/l10n.h"
#include "kit/pick/picker_kinds.h"
#include "kit/theme/icon_fonts.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/form_head_bar.h"
#include "kit/widgets/press_guard.h"
#include "page/routes/screen_registry.h"

#include <generated/language_notifier.h>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int MaintainColumnWidth = 350;

} // namespace

const QList<AndroidMaintainRow> &androidMaintainRows()
{
    static const QList<AndroidMaintainRow> rows{
        {"FBMainTain", &S::facebookMain, "DEZE_FACEBOOK_ANDROID_MAINTAIN", ""},
        {"FBLiteMainTain", &S::facebookLiteMain, "DEZE_FACEBOOK_LITE_ANDROID_MAINTAIN", ""},
        {"InsMainTain", &S::instagramMain, "DEZE_INSTAGRAM_ANDROID_MAINTAIN", ""},
        {"TiktokMainTain", &S::tiktokMain, "DEZE_TIKTOK_ANDROID_MAINTAIN", "15"},
    };
    return rows;
}

AndroidMaintainPage::AndroidMaintainPage(const AndroidMaintainRow &row, qint64 phoneId, QWidget *parent)
    : QWidget(parent)
    , m_row(row)
    , m_phoneId(phoneId)
    , m_state(new AndroidMaintainState(QString::fromLatin1(row.command), phoneId, this))
{
    setObjectName(QString::fromLatin1(row.screen));
    auto *root = BoxLayout::column(this, {});
    const FormHeadBar head = formHeadBar(Icons::Fa::Check, this);
    m_title = head.title;
    m_submit = head.action;
    m_submit->setObjectName(QStringLiteral("submitButton"));
    connect(m_submit, &QToolButton::clicked, this, [this] { submit(); });
    root->addWidget(head.bar);

    auto *column = new QWidget(this);
    column->setFixedWidth(MaintainColumnWidth);
    auto *fields = BoxLayout::column(column, {0, 10, 0, 0}, 10);

    // The captions share one column, so both fields start at the same place in every language.
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    grid->setColumnStretch(1, 1);
    m_daysCaption = new QLabel(column);
    QFont bold = m_daysCaption->font();
    bold.setBold(true);
    m_daysCaption->setFont(bold);
    grid->addWidget(m_daysCaption, 0, 0);
    m_days = new QLineEdit(QString::fromLatin1(row.days), column);
    m_days->setObjectName(QStringLiteral("daysField"));
    m_days->setAlignment(Qt::AlignCenter);
    m_days->setInputMethodHints(Qt::ImhDigitsOnly);
    grid->addWidget(m_days, 0, 1);

    m_countryCaption = new QLabel(column);
    m_countryCaption->setFont(bold);
    grid->addWidget(m_countryCaption, 1, 0);
    m_countryButton = new QToolButton(column);
    m_countryButton->setObjectName(QStringLiteral("countryButton"));
    m_countryButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_countryButton, &QToolButton::clicked, this, [this] { chooseCountry(); });
    grid->addWidget(m_countryButton, 1, 1);
    fields->addLayout(grid);

    auto *keywords = new QVBoxLayout;
    keywords->setSpacing(2);
    m_keywordCaption = new QLabel(column);
    m_keywordCaption->setFont(bold);
    keywords->addWidget(m_keywordCaption);
    m_keywordHint = new QLabel(column);
    m_keywordHint->setObjectName(QStringLiteral("Muted"));
    m_keywordHint->setWordWrap(true);
    keywords->addWidget(m_keywordHint);
    m_keywords = new QPlainTextEdit(column);
    m_keywords->setObjectName(QStringLiteral("keywordField"));
    m_keywords->setInputMethodHints(Qt::ImhMultiLine);
    // Five lines high; a longer text scrolls.
    const QMargins margins = m_keywords->contentsMargins();
    m_keywords->setFixedHeight(m_keywords->fontMetrics().lineSpacing() * 5 + int(2 * m_keywords->document()->documentMargin())
                               + margins.top() + margins.bottom() + 2 * m_keywords->frameWidth());
    keywords->addWidget(m_keywords);
    fields->addLayout(keywords);
    fields->addStretch(1);

    root->addLayout(BoxLayout::centred(column));
    root->addStretch();

    retranslate();
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, &AndroidMaintainPage::retranslate);
}

void AndroidMaintainPage::retranslate()
{
    m_title->setText(m_row.title());
    m_submit->setText(S::submit());
    m_daysCaption->setText(S::dayNum());
    m_countryCaption->setText(S::country());
    m_keywordCaption->setText(S::keyword());
    m_keywordHint->setText(S::keywordMore());
    // Until one is chosen the button asks for a country rather than repeating its caption.
    const std::optional<CountryModel> &country = m_state->country();
    m_countryButton->setText(country ? country->nameEn + QLatin1Char('/') + country->nameCn : S::selectCountry());
}

void AndroidMaintainPage::setCountry(const std::optional<CountryModel> &country)
{
    m_state->setCountry(country);
    retranslate();
}

QCoro::Task<> AndroidMaintainPage::chooseCountry()
{
    const QPointer<AndroidMaintainPage> self(this);
    const QList<qint64> held = m_state->country() ? QList<qint64>{m_state->country()->id} : QList<qint64>{};
    PickerSpec<CountryModel> spec = PickerKinds::get().countries(PickerKinds::CountryKind::Country, held, true);
    const std::optional<QList<CountryModel>> picked = co_await pick(this, std::move(spec));
    if (!self || !picked || picked->isEmpty())
        co_return; // a dismissed picker keeps the country
    setCountry(picked->first());
}

QCoro::Task<bool> AndroidMaintainPage::submit()
{
    const PressGuard running(m_submit);
    if (running.refused())
        co_return false; // the first press is still waiting for its answer
    const QPointer<AndroidMaintainPage> self(this);
    const std::optional<ApiResult> sent = co_await m_state->submit(m_days->text());
    if (!sent)
        co_return false;
    const ApiResult &answer = *sent;
    if (!self)
        co_return answer.ok; // closed meanwhile: nothing is told
    if (answer.ok)
        Tools::showOkToast(answer.msg.isEmpty() ? S::success() : answer.msg, {.context = this});
    else
        Tools::showFailToast(answer.msg, {.context = this});
    co_return answer.ok;
}

void registerAndroidMaintainScreens(ScreenRegistry &registry)
{
    for (const AndroidMaintainRow &row : androidMaintainRows()) {
        const AndroidMaintainRow *one = &row;
        registry.add(QString::fromLatin1(row.screen), [one](const RouteState &s) {
            return new AndroidMaintainPage(*one, s.arguments.value(QStringLiteral("deviceId")).toLongLong());
        });
    }
}
