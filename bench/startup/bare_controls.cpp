// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The yardstick of a painted first screen: the simplest Qt program showing a frameless window of
// the sign-in window's size with the same kind of controls, laid out and painted in Qt's own
// style: a title, a country box, two entry fields, a check box, a button and a line of text. Like
// the sign-in window it starts fontconfig and shapes text; it loads no style sheet, image or
// library of its own.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.resize(750, 436);
    auto *row = new QHBoxLayout(&window);
    row->setContentsMargins(0, 0, 0, 0);
    auto *side = new QWidget(&window);
    side->setAutoFillBackground(true);
    QPalette palette = side->palette();
    palette.setColor(QPalette::Window, QColor(0x3a, 0x6f, 0xf0));
    side->setPalette(palette);
    auto *sideColumn = new QVBoxLayout(side);
    sideColumn->addStretch();
    sideColumn->addWidget(new QLabel(QStringLiteral("Marketing for every team"), side));
    row->addWidget(side, 1);

    auto *form = new QWidget(&window);
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(32, 32, 32, 32);
    auto *title = new QLabel(QStringLiteral("Sign in"), form);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.6);
    title->setFont(bold);
    column->addWidget(title);
    auto *phoneRow = new QHBoxLayout;
    auto *country = new QComboBox(form);
    country->addItems({QStringLiteral("+1 United States"), QStringLiteral("+44 United Kingdom")});
    phoneRow->addWidget(country);
    auto *phone = new QLineEdit(form);
    phone->setPlaceholderText(QStringLiteral("Phone number"));
    phoneRow->addWidget(phone, 1);
    column->addLayout(phoneRow);
    auto *password = new QLineEdit(form);
    password->setEchoMode(QLineEdit::Password);
    password->setPlaceholderText(QStringLiteral("Password"));
    column->addWidget(password);
    column->addWidget(new QCheckBox(QStringLiteral("Remember me"), form));
    column->addWidget(new QPushButton(QStringLiteral("Sign in"), form));
    column->addWidget(new QLabel(QStringLiteral("Register · Forgot password"), form));
    column->addStretch();
    row->addWidget(form, 1);

    window.show();
    return app.exec();
}
