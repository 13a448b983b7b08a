#pragma once
// Driving modal windows in Qt tests: steps queued before the code that opens the windows run,
// in order, on each modal window as it appears. With TOLVANE_SCREENSHOTS naming a folder, every
// window a step meets (and every window given to snap) is saved there as a picture.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <deque>
#include <functional>

namespace tolvane::test {

inline void snap(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("TOLVANE_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    window.grab().save(QDir(folder).filePath(name + ".png"));
}

template <class T> T* child(QWidget& window, const QString& name) {
    T* w = window.findChild<T*>(name);
    if (!w) qFatal("no control %s", qPrintable(name));
    return w;
}

// The newest script in scope is the one that answers; older ones wait until it goes.
class WindowScript : public QObject {
public:
    WindowScript() : m_previous(current()) {
        current() = this;
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, &WindowScript::poll);
        m_timer.start();
    }
    ~WindowScript() override { current() = m_previous; }

    // The next modal window must be a T; `step` then acts on it (and usually closes it).
    template <class T>
    WindowScript& then(std::function<void(T&)> step, const QString& picture = {}) {
        m_steps.push_back([step, picture](QWidget* w) {
            T* window = qobject_cast<T*>(w);
            if (!window) return false;
            snap(*window, picture.isEmpty() ? window->objectName() : picture);
            step(*window);
            return true;
        });
        return *this;
    }

    bool done() const { return m_steps.empty(); }
    // The class of a window that matched no step; such a window is closed as cancelled so that
    // the test fails instead of waiting for ever.
    QString unexpected() const { return m_unexpected; }

private:
    static WindowScript*& current() {
        static WindowScript* script = nullptr;
        return script;
    }
    void poll() {
        if (current() != this) return;
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == m_last || !w->isVisible()) return;
        m_last = w;
        if (!m_steps.empty()) {
            auto step = m_steps.front();
            if (step(w)) {
                m_steps.pop_front();
                return;
            }
        }
        m_unexpected = w->metaObject()->className();
        if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->reject();
    }

    WindowScript* m_previous;
    QTimer m_timer;
    std::deque<std::function<bool(QWidget*)>> m_steps;
    QPointer<QWidget> m_last;
    QString m_unexpected;
};

} // namespace tolvane::test
