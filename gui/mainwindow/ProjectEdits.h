#pragma once
// The open project's edits as undoable steps, over the session's stack (ProjectSession::edits):
// every change to the project is pushed here as a named command (PictureEdits.h, DesignEdit.h);
// "元に戻す" (Ctrl+Z) and "やり直す" (Ctrl+Shift+Z, Ctrl+Y) step back and forth, their menu texts
// naming the step; and the window's modified mark shows whether the project differs from the
// state it was last saved, opened or started in.
//
// Before every push and step, pendingEditsWanted asks for edits still held in controls (the details
// panel) to become a step of their own first, so steps keep the order the user made them in. While
// a build runs neither action steps. The actions' shortcuts live on the window, whose modified
// mark follows the stack. Called on the UI thread only.

#include <QObject>

class QAction;
class QUndoCommand;
class QUndoStack;
class QWidget;

class ProjectEdits : public QObject {
    Q_OBJECT
public:
    ProjectEdits(QUndoStack &stack, QWidget &window);

    QAction *undoAction() const { return m_undo; }
    QAction *redoAction() const { return m_redo; }
    // Runs the command (its redo) as the newest step and keeps it.
    void push(QUndoCommand *command);
    // A change the project takes only when it is saved (a field of the make or project page, a
    // details field not yet stored): the window shows the project as changed until it is saved.
    void noteUnsavedEdit();
    void setBuildRunning(bool running);

signals:
    // Edits held in controls go onto the stack now.
    void pendingEditsWanted();
    // A step was made, undone or redone.
    void stepped();

private:
    QAction *newStepAction(const QList<QKeySequence> &shortcuts);
    void takePendingEdits();
    void undo();
    void redo();
    void updateActions();

    QWidget &m_window;
    QUndoStack &m_stack;
    QAction *m_undo;
    QAction *m_redo;
    bool m_buildRunning = false;
    bool m_takingPending = false;
};
