#include "mainwindow/ProjectEdits.h"

#include <QAction>
#include <QScopedValueRollback>
#include <QUndoStack>
#include <QWidget>

namespace {

// "元に戻す(&U)" in the menu, or with a step "元に戻す(&U): 右回転"; the tip without the mnemonic.
void showStep(QAction *action, const QString &verb, const QString &mnemonic, const QString &step)
{
    const QString named = step.isEmpty() ? QString() : QStringLiteral(": ") + step;
    action->setText(verb + mnemonic + named);
    action->setToolTip(verb + named);
}

} // namespace

ProjectEdits::ProjectEdits(QUndoStack &stack, QWidget &window)
    : QObject(&window), m_window(window), m_stack(stack), m_undo(newStepAction({QKeySequence(Qt::CTRL | Qt::Key_Z)})),
      m_redo(newStepAction({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}))
{
    m_undo->setIconText(QStringLiteral("元に戻す"));
    m_redo->setIconText(QStringLiteral("やり直す"));
    connect(m_undo, &QAction::triggered, this, &ProjectEdits::undo);
    connect(m_redo, &QAction::triggered, this, &ProjectEdits::redo);
    connect(&m_stack, &QUndoStack::indexChanged, this, &ProjectEdits::updateActions);
    connect(&m_stack, &QUndoStack::indexChanged, this, &ProjectEdits::stepped);
    connect(&m_stack, &QUndoStack::cleanChanged, this, [this](bool clean) { m_window.setWindowModified(!clean); });
    updateActions();
}

QAction *ProjectEdits::newStepAction(const QList<QKeySequence> &shortcuts)
{
    auto *action = new QAction(this);
    action->setShortcuts(shortcuts);
    // Shortcuts keep working while the menu bar is hidden.
    m_window.addAction(action);
    return action;
}

void ProjectEdits::noteUnsavedEdit()
{
    // Leaving the clean state marks the window; saving sets it again, opening clears the stack.
    if (m_stack.isClean())
        m_stack.resetClean();
}

void ProjectEdits::push(QUndoCommand *command)
{
    takePendingEdits();
    m_stack.push(command);
}

void ProjectEdits::setBuildRunning(bool running)
{
    m_buildRunning = running;
    updateActions();
}

void ProjectEdits::takePendingEdits()
{
    // The pending edits arrive through push, which must not ask again.
    if (m_takingPending)
        return;
    const QScopedValueRollback taking(m_takingPending, true);
    emit pendingEditsWanted();
}

void ProjectEdits::undo()
{
    takePendingEdits();
    m_stack.undo();
}

void ProjectEdits::redo()
{
    takePendingEdits();
    m_stack.redo();
}

void ProjectEdits::updateActions()
{
    m_undo->setEnabled(!m_buildRunning && m_stack.canUndo());
    m_redo->setEnabled(!m_buildRunning && m_stack.canRedo());
    showStep(m_undo, QStringLiteral("元に戻す"), QStringLiteral("(&U)"), m_stack.undoText());
    showStep(m_redo, QStringLiteral("やり直す"), QStringLiteral("(&Y)"), m_stack.redoText());
}
