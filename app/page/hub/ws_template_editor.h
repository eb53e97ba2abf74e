// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/form/form_builder.h"
#include "model/wa_message.h"
#include "model/whatsapp_model.h"
#include "ws_template_editor_state.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QListWidget;
class QScrollArea;
class QVBoxLayout;
class ScreenRegistry;

// What a part editor hands back after each edit: the whole message.
using MessageChanged = std::function<void(const WsMessage &)>;

// One part of a template's message, edited in a form. The editor starts from the message it is
// given, writes its own part (and its kind) into it on every edit and hands it back; it keeps
// nothing when it is hidden, so that it starts from the message when shown again.
class WsMessagePartPage : public QWidget
{
    Q_OBJECT
public:
    WsMessagePartPage(WsMessage message, MessageChanged changed, QWidget *parent = nullptr);
    ~WsMessagePartPage() override;

    const Form &form() const { return *m_form; }

protected:
    // A text of a file part, edited in three lines; `into` is the part's member it is written to.
    struct PartText
    {
        const char *id;
        FieldText caption;
        FieldText hint;
        std::optional<QString> *into;
    };

    void place(Form form);
    void report() const;
    // The form of a file part: the file row over the part's texts. An edit of a text writes it
    // into the part; `write` puts the part into the message, then it is handed back (`writePart`).
    void placeFileForm(FieldSpec file, const QList<PartText> &texts, std::function<void()> write);
    void writePart();

    WsMessage m_message;
    MessageChanged m_changed;
    std::unique_ptr<Form> m_form;

private:
    std::function<void()> m_write;
};

// The text: one field of up to five lines.
class WsMessageConversationPage : public WsMessagePartPage
{
    Q_OBJECT
public:
    WsMessageConversationPage(WsMessage message, MessageChanged changed, QWidget *parent = nullptr);
};

// Any message as its raw JSON. An edit that reads as a message replaces the whole message;
// one that does not leaves the last good message.
class WsMessageAdvPage : public WsMessagePartPage
{
    Q_OBJECT
public:
    WsMessageAdvPage(WsMessage message, MessageChanged changed, QWidget *parent = nullptr);
};

// An image of the resource library and its caption.
class WsMessageImgPage : public WsMessagePartPage
{
    Q_OBJECT
public:
    WsMessageImgPage(WsMessage message, MessageChanged changed, QWidget *parent = nullptr);
    // A file chosen in the resource library (what the picker field hands over).
    void chooseFile(const QString &path);

private:
    WsMessageImage m_part;
};

// A document of the resource library, its file name and caption.
class WsMessageDocPage : public WsMessagePartPage
{
    Q_OBJECT
public:
    WsMessageDocPage(WsMessage message, MessageChanged changed, QWidget *parent = nullptr);
    void chooseFile(const QString &path);

private:
    WsMessageDocument m_part;
};

// Contact cards: a form that adds one typed contact, an import of business cards, and the
// cards held, each removed by a tap.
class WsMessageContactsPage : public WsMessagePartPage
{
    Q_OBJECT
public:
    WsMessageContactsPage(WsMessage message, MessageChanged changed, QWidget *parent = nullptr);

    QListWidget *rows() const { return m_rows; }
    void addTyped();
    QCoro::Task<> selectWsCard();
    void removeRow(int row);

private:
    void take();
    void redrawRows();

    WsMessageContactItem m_part;
    QListWidget *m_rows = nullptr;
};

// The template editor: title, the kind toggles and the part editor of the chosen kind. Creates a
// template of an owner, or changes one; closes with true once the back-end stored it.
class WsTemplateEditor : public QWidget
{
    Q_OBJECT
public:
    // A new template of ownerId.
    explicit WsTemplateEditor(qint64 ownerId, QWidget *parent = nullptr);
    // A stored template; a content that is no message opens as an empty text.
    explicit WsTemplateEditor(WsMessageTemplateModel messageTemplate, QWidget *parent = nullptr);

    const WsMessage &message() const { return m_message; }
    qint64 kind() const { return m_kind; }
    const QList<bool> &toggles() const { return m_toggles; }
    QAbstractButton *toggle(int index) const { return m_toggleButtons.value(index); }
    QAbstractButton *submitButton() const { return m_submit; }
    WsMessagePartPage *partEditor() const { return m_part; }
    const Form &titleForm() const { return *m_title; }
    WsTemplateEditorState *state() const { return m_state; }

    void chooseKind(qint64 code);
    QCoro::Task<> submit();

private:
    void build(const QString &title);
    void syncSelect();
    void showPart();

    WsTemplateEditorState *m_state;
    WsMessage m_message;
    qint64 m_kind = 0;
    QList<bool> m_toggles;
    QList<QAbstractButton *> m_toggleButtons;
    QAbstractButton *m_submit = nullptr;
    std::unique_ptr<Form> m_title;
    QVBoxLayout *m_partBox = nullptr;
    WsMessagePartPage *m_part = nullptr;
};

// A new template of the signed-in user.
class AdvAddPage : public WsTemplateEditor
{
    Q_OBJECT
public:
    explicit AdvAddPage(qint64 ownerId, QWidget *parent = nullptr);
};

// A stored template.
class AdvChangePage : public WsTemplateEditor
{
    Q_OBJECT
public:
    explicit AdvChangePage(WsMessageTemplateModel messageTemplate, QWidget *parent = nullptr);
};

// The template editors, by the names the template list opens them with.
void registerWsTemplateEditors(ScreenRegistry &registry);
