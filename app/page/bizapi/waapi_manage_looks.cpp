// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "waapi_manage_looks.h"

#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/painted_marks.h"
#include "kit/theme/theme.h"
#include "kit/widgets/box_layouts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace WaapiManage {

QPushButton *submitButton(QWidget *parent)
{
    auto *button = new QPushButton(Icons::faIcon(Icons::Fa::Check, 14, Theme::OnDark), S::submit(), parent);
    button->setObjectName(QStringLiteral("Primary"));
    QObject::connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, button,
                     [button] { button->setText(S::submit()); });
    return button;
}

QPixmap mediaPicture(const QString &format, int side, qreal ratio)
{
    static const std::pair<QLatin1String, QLatin1String> pictures[] = {
        {QLatin1String("image"), QLatin1String(":/assets/img/wa_img.svg")},
        {QLatin1String("video"), QLatin1String(":/assets/img/wa_video.svg")},
        {QLatin1String("document"), QLatin1String(":/assets/img/wa_doc.svg")},
        {QLatin1String("location"), QLatin1String(":/assets/img/wa_location.svg")},
    };
    for (const auto &[kind, path] : pictures) {
        if (format != kind)
            continue;
        QPixmap picture = PaintedMarks::clear(QSize(side, side), ratio);
        QPainter painter(&picture);
        QSvgRenderer(QString(path)).render(&painter, QRectF(0, 0, side, side));
        return picture;
    }
    return {};
}

QHBoxLayout *head(MessageText title, QPushButton *submit, QWidget *parent)
{
    auto *bar = new QHBoxLayout;
    auto *label = new QLabel(title(), parent);
    label->setObjectName(QStringLiteral("PageTitle"));
    QObject::connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, label,
                     [label, title] { label->setText(title()); });
    bar->addWidget(label);
    bar->addStretch();
    bar->addWidget(submit);
    return bar;
}

QLayout *centred(QWidget *body, QWidget *form)
{
    body->setMaximumWidth(400);
    auto *inner = BoxLayout::column(body, {0, 16, 0, 0});
    inner->addWidget(form);
    inner->addStretch();
    return BoxLayout::centred(body, 1);
}

std::function<void(const FormRow &)> fieldLooks(char32_t glyph, MessageText suffix, Qt::InputMethodHints hints)
{
    return [glyph, suffix, hints](const FormRow &row) {
        auto *icon = new QLabel(row.editor->parentWidget());
        icon->setPixmap(Icons::faIcon(glyph, 16, Theme::FieldGlyph).pixmap(16, 16));
        row.line->insertWidget(0, icon);
        if (auto *edit = qobject_cast<QLineEdit *>(row.editor))
            edit->setInputMethodHints(hints);
        if (!suffix)
            return;
        auto *after = new QLabel(suffix(), row.editor->parentWidget());
        after->setObjectName(QStringLiteral("Muted"));
        after->setProperty("fieldSuffix", true);
        after->setTextFormat(Qt::PlainText);
        QObject::connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, after,
                         [after, suffix] { after->setText(suffix()); });
        row.line->addWidget(after);
    };
}

void alignSuffixes(QWidget *form)
{
    const auto align = [form] {
        QList<QLabel *> suffixes;
        int widest = 0;
        for (QLabel *label : form->findChildren<QLabel *>())
            if (label->property("fieldSuffix").toBool()) {
                suffixes << label;
                label->setMinimumWidth(0);
                widest = std::max(widest, label->sizeHint().width());
            }
        for (QLabel *label : std::as_const(suffixes))
            label->setMinimumWidth(widest);
    };
    align();
    QObject::connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, form, align);
}

void liveText(QObject *owner, std::function<void()> set)
{
    set();
    QObject::connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, owner, std::move(set));
}

void clearLater(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
}

} // namespace WaapiManage
