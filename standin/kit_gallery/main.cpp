// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// The kit gallery: a window with the shared picker and form on demo data.
//     morvane-kit-gallery [picker [search text] | form [check]]
// The arguments open that demo at start, for screenshots: the picker with a search typed in, the
// form with its checks run.

#include "demo_devices.h"
#include "demo_form.h"
#include "kit/form/form_builder.h"
#include "kit/theme/theme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The gallery's own background and card; everything else is the product's style sheet.
const char *GalleryLook = R"(
#GalleryBackground { background: #EFF3F6; }
#GalleryCard { background: white; border-radius: 5px; }
)";

QString compact(const QJsonObject &value)
{
    return QString::fromUtf8(QJsonDocument(value).toJson(QJsonDocument::Compact));
}

class Gallery : public QWidget
{
public:
    Gallery()
    {
        setObjectName(QStringLiteral("GalleryBackground"));
        setAttribute(Qt::WA_StyledBackground);
        setWindowTitle(QStringLiteral("Morvane kit gallery"));
        auto *pickerButton = new QPushButton(QStringLiteral("Picker"), this);
        auto *formButton = new QPushButton(QStringLiteral("Form"), this);
        pickerButton->setObjectName(QStringLiteral("Primary"));
        formButton->setObjectName(QStringLiteral("Primary"));
        m_result = new QLabel(this);
        m_result->setWordWrap(true);
        m_result->setAlignment(Qt::AlignTop | Qt::AlignLeft);

        auto *side = new QVBoxLayout;
        side->addWidget(pickerButton);
        side->addWidget(formButton);
        side->addSpacing(12);
        side->addWidget(m_result, 1);

        m_pages = new QStackedWidget(this);
        m_pages->addWidget(new QWidget(this));
        m_pages->addWidget(formCard());

        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(16, 16, 16, 16);
        layout->setSpacing(16);
        auto *sideBox = new QWidget(this);
        sideBox->setFixedWidth(220);
        sideBox->setLayout(side);
        layout->addWidget(sideBox);
        layout->addWidget(m_pages, 1);

        connect(pickerButton, &QPushButton::clicked, this, [this] { openPicker(); });
        connect(formButton, &QPushButton::clicked, this, [this] { m_pages->setCurrentIndex(1); });
    }

    QCoro::Task<> openPicker()
    {
        QPointer<Gallery> alive(this);
        const std::optional<QList<DemoDevice>> chosen = co_await pick(this, DemoDevices::pickerSpec());
        if (!alive)
            co_return;
        if (!chosen) {
            m_result->setText(QStringLiteral("Picker: cancelled"));
            co_return;
        }
        QStringList names;
        for (const DemoDevice &device : *chosen)
            names << device.name;
        m_result->setText(
            QStringLiteral("Picker: %1 chosen\n%2").arg(chosen->size()).arg(names.join(QLatin1Char('\n'))));
    }

    void showForm(bool check)
    {
        m_pages->setCurrentIndex(1);
        if (check)
            m_form.state->validate();
    }

private:
    QWidget *formCard()
    {
        auto *card = new QWidget(this);
        card->setObjectName(QStringLiteral("GalleryCard"));
        card->setAttribute(Qt::WA_StyledBackground);
        const Form form = FormBuilder::build(DemoForm::fields(), {}, card);
        m_form = form;
        auto *validate = new QPushButton(QStringLiteral("Validate"), card);
        auto *reset = new QPushButton(QStringLiteral("Reset"), card);
        auto *apply = new QPushButton(QStringLiteral("Apply"), card);
        validate->setObjectName(QStringLiteral("Primary"));
        auto *value = new QLabel(card);
        value->setWordWrap(true);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto *buttons = new QHBoxLayout;
        buttons->addWidget(value, 1);
        buttons->addWidget(reset);
        buttons->addWidget(apply);
        buttons->addWidget(validate);
        auto *layout = new QVBoxLayout(card);
        layout->setContentsMargins(20, 20, 20, 20);
        layout->setSpacing(16);
        layout->addWidget(form.widget, 1);
        layout->addLayout(buttons);

        FormState *state = form.state;
        auto show = [state, value, apply] {
            value->setText(compact(state->value()) + (state->isDirty() ? QStringLiteral("  (edited)") : QString()));
            apply->setEnabled(state->isDirty());
        };
        connect(state, &FormState::changed, card, show);
        connect(validate, &QPushButton::clicked, card, [state] { state->validate(); });
        connect(reset, &QPushButton::clicked, state, &FormState::reset);
        connect(apply, &QPushButton::clicked, card, [state, show] {
            if (state->validate()) {
                state->apply();
                show();
            }
        });
        show();
        return card;
    }

    QLabel *m_result;
    QStackedWidget *m_pages;
    Form m_form;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(images);
    Theme::apply(app);
    app.setStyleSheet(app.styleSheet() + QString::fromLatin1(GalleryLook));
    Gallery gallery;
    gallery.resize(1200, 760);
    gallery.show();
    const QStringList args = app.arguments().mid(1);
    const QString start = args.value(0);
    if (start == QLatin1String("picker")) {
        const QString search = args.value(1);
        QTimer::singleShot(300, &gallery, [&gallery, search] {
            gallery.openPicker();
            if (auto *picker = gallery.findChild<PickerView *>(); picker && !search.isEmpty())
                picker->searchField()->setText(search);
        });
    } else if (start == QLatin1String("form")) {
        gallery.showForm(args.value(1) == QLatin1String("check"));
    }
    return app.exec();
}
