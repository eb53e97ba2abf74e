// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;

// A one-line text field that names itself. While it is empty and has not the focus, its label
// stands inside it where the text goes; once it has the focus or holds a text, the label stands
// small above it (in the primary colour while the field has the focus) and the empty field shows
// its hint instead. The room above is kept in both cases, so a form does not move as it is filled.
class LabelledField : public QWidget
{
    Q_OBJECT
public:
    // What the field shows for its label, its hint and its state.
    struct Face
    {
        bool raised = false; // the label stands above the field
        QString placeholder; // what the empty field reads inside
        bool operator==(const Face &) const = default;
    };
    static Face face(const QString &label, const QString &hint, bool focused, bool filled);

    explicit LabelledField(QWidget *parent = nullptr);

    QLineEdit *edit() const { return m_edit; }
    QLabel *labelView() const { return m_label; }
    QString label() const { return m_labelText; }
    bool isRaised() const { return m_raised; }

    // Both follow a language switch through the screen's own retranslation.
    void setLabel(const QString &label);
    void setHint(const QString &hint);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();

    QLabel *m_label;
    QLineEdit *m_edit;
    QString m_labelText;
    QString m_hint;
    bool m_raised = false;
    bool m_focusLook = false;
};
