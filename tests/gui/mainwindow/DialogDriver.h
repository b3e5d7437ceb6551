#pragma once
// Acts on the next modal dialog of type T while the code under test waits in its exec(): the
// active modal widget is looked at every 10 ms, and act runs once on the first T found.

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <functional>

template <typename T> class DialogDriver : public QObject {
public:
    explicit DialogDriver(std::function<void(T *)> act) : m_act(std::move(act))
    {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            T *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            m_poll.stop();
            ++count;
            m_act(dialog);
        });
        m_poll.start(10);
    }

    int count = 0;

private:
    std::function<void(T *)> m_act;
    QTimer m_poll;
};
