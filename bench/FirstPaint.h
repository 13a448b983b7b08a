#pragma once
// The window benchmarks' probe: an event filter that notes when a window first paints, so a
// timing runs from making the window to the first frame the secretary sees.

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>

class FirstPaint : public QObject {
public:
    explicit FirstPaint(const QElapsedTimer& clock) : m_clock(clock) {}
    qint64 at = -1;
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && at < 0) at = m_clock.nsecsElapsed();
        return QObject::eventFilter(object, event);
    }

private:
    const QElapsedTimer& m_clock;
};
