#pragma once
// The league at a glance in the main window's client area: it shows a LeagueGlance (built by the
// shell's core) and offers the week's next steps as buttons. The buttons only name the menu item
// they stand for; the main window runs it.

#include <QWidget>
#include <functional>

#include "shell/LeagueGlance.h"

class QLabel;
class QPushButton;

namespace tolvane {

class LeagueGlanceView : public QWidget {
    Q_OBJECT
public:
    explicit LeagueGlanceView(QWidget* parent = nullptr);

    void setGlance(const LeagueGlance& glance);
    // Called with the menu item of a step's button ("mnuInput_1").
    void setStepHandler(std::function<void(const std::string& item)> handler) {
        m_onStep = std::move(handler);
    }

private:
    QLabel* m_title = nullptr;
    QLabel* m_week = nullptr;
    QLabel* m_next = nullptr;
    QLabel* m_standings = nullptr;
    QLabel* m_highs = nullptr;
    QLabel* m_nextStep = nullptr;
    std::vector<QPushButton*> m_steps;
    std::vector<std::string> m_items;
    std::function<void(const std::string&)> m_onStep;
};

} // namespace tolvane
