// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/form/labelled_field.h"
#include "kit/theme/theme.h"
#include "view_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

using MvTest::waitUntil;

// A labelled field and another field to take the focus, under the application's style sheet.
class LabelledFieldTest : public MvTest::ViewTest
{
protected:
    void SetUp() override
    {
        MvTest::ViewTest::SetUp();
        sheetBefore = qApp->styleSheet();
        Theme::apply(*qApp);
        auto *column = new QVBoxLayout(window.get());
        field = new LabelledField(window.get());
        other = new QLineEdit(window.get());
        column->addWidget(field);
        column->addWidget(other);
        field->setLabel(QStringLiteral("Password"));
        field->setHint(QStringLiteral("Please input password!"));
        other->setFocus();
        ASSERT_TRUE(waitUntil([&] { return other->hasFocus(); }));
    }

    // Where the label stands and what the empty field reads.
    void expectFace(bool raised, const QString &placeholder)
    {
        EXPECT_EQ(field->isRaised(), raised);
        EXPECT_EQ(field->labelView()->isVisible(), raised);
        EXPECT_EQ(field->labelView()->text(), QStringLiteral("Password"));
        EXPECT_EQ(field->edit()->placeholderText(), placeholder);
    }

    void TearDown() override
    {
        qApp->setStyleSheet(sheetBefore);
        MvTest::ViewTest::TearDown();
    }

    QString sheetBefore;
    LabelledField *field = nullptr;
    QLineEdit *other = nullptr;
};

// Empty and unfocused, the label stands inside; the focus or a text raises it (a caption, in the
// primary colour while focused), and an empty focused field asks with its hint. Leaving a filled field keeps the label above, in the muted
// colour again; emptying a field that has not the focus brings the label back inside.
TEST_F(LabelledFieldTest, TheLabelStandsInsideOnlyWhileTheFieldIsEmptyAndUnfocused)
{
    const QString label = QStringLiteral("Password");
    const QString hint = QStringLiteral("Please input password!");
    const int height = field->height();
    expectFace(false, label);

    field->edit()->setFocus();
    ASSERT_TRUE(waitUntil([&] { return field->edit()->hasFocus(); }));
    expectFace(true, hint);
    EXPECT_EQ(field->labelView()->palette().color(QPalette::WindowText), Theme::Primary);
    EXPECT_EQ(field->labelView()->font().pixelSize(), Theme::Px::Caption);

    QTest::keyClicks(field->edit(), QStringLiteral("abc123"));
    expectFace(true, hint);

    other->setFocus();
    ASSERT_TRUE(waitUntil([&] { return other->hasFocus(); }));
    expectFace(true, hint);
    EXPECT_EQ(field->labelView()->palette().color(QPalette::WindowText), Theme::Muted);

    field->edit()->clear();
    expectFace(false, label);

    field->edit()->setText(QStringLiteral("typed elsewhere"));
    expectFace(true, hint);
    EXPECT_EQ(field->height(), height) << "the room above is kept, so the form does not move";
}

// A field without a hint reads nothing while it has the focus and is empty.
TEST_F(LabelledFieldTest, AFieldWithoutAHintReadsNothingOnceFocused)
{
    field->setHint(QString());
    field->edit()->setFocus();
    ASSERT_TRUE(waitUntil([&] { return field->edit()->hasFocus(); }));
    expectFace(true, QString());
}

} // namespace
