// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QToolButton;
class QVBoxLayout;

namespace AiWidgets {
class EntryCard;
class Segments;
} // namespace AiWidgets

// The tool box's home: a side panel 280 wide with the section switch ("AI Chat", "AI Creation",
// "ToolBox") and the chosen section's entries, and the screen of the branch's route beside it. The
// entry drawn as current is the one whose key `exportAudio` holds (the router writes it); the
// workflow list draws the one `comfyui_sel` names. Under the workflows, the workflow server's
// address, which a click edits.
class CutBoxPage : public QWidget
{
    Q_OBJECT
public:
    enum class Section { Ai, Comfyui, Tool };

    explicit CutBoxPage(QWidget *content, QWidget *parent = nullptr);

    Section section() const { return m_section; }
    void setSection(Section section);
    // The entries of the shown list (the workflow cards in the workflow section).
    QList<AiWidgets::EntryCard *> entries() const { return m_cards; }
    QToolButton *serverButton() const { return m_server; }

    // The locations the entries of the AI Chat and ToolBox lists open, in list order.
    static QStringList entryLocations();

    // Asks for the server address (the text-entry dialog by default; tests answer it).
    std::function<QCoro::Task<std::optional<QString>>(QWidget *context, QString initial)> askAddress;
    QCoro::Task<> editServer();

    // The address as the operator typed it, "http://" put in front when it does not begin with
    // "http"; none when it is empty. The calls to the server tell whether it answers there.
    static std::optional<QString> serverAddress(const QString &typed);

private:
    void redraw();
    void redrawServer();

    Section m_section = Section::Ai;
    AiWidgets::Segments *m_switch = nullptr;
    QVBoxLayout *m_list = nullptr;
    QWidget *m_serverBar = nullptr;
    QLabel *m_serverLabel = nullptr;
    QToolButton *m_server = nullptr;
    QList<AiWidgets::EntryCard *> m_cards;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// The shells of the AI image and text tools: a side panel 300 wide with a heading and three
// cards, the tool of the route beside it; the card whose tab key `aiTabSel` holds is drawn in the
// primary colour.
class AiToolShell : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Image, Text };
    AiToolShell(Kind kind, QWidget *content, QWidget *parent = nullptr);
    QList<AiWidgets::EntryCard *> entries() const { return m_cards; }

private:
    void redraw();

    Kind m_kind;
    QVBoxLayout *m_list = nullptr;
    QLabel *m_heading = nullptr;
    QList<AiWidgets::EntryCard *> m_cards;
};

class AiImgBoxPage : public AiToolShell
{
    Q_OBJECT
public:
    explicit AiImgBoxPage(QWidget *content, QWidget *parent = nullptr)
        : AiToolShell(Kind::Image, content, parent)
    {
    }
};

class AiTextBoxPage : public AiToolShell
{
    Q_OBJECT
public:
    explicit AiTextBoxPage(QWidget *content, QWidget *parent = nullptr)
        : AiToolShell(Kind::Text, content, parent)
    {
    }
};
