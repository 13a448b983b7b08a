#pragma once
// "Edit High Scores": the category chooser in front of the high-score editor. Twenty option
// buttons (Option1_0 .. Option1_19) in the frame Frame1; Command1 "&OK", Command2 "&Cancel",
// Command3 "&Help". A double click on an option chooses it and confirms; Esc cancels.

#include <QDialog>
#include <array>

class QRadioButton;

namespace tolvane {

class frmEdHigh : public QDialog {
    Q_OBJECT
public:
    explicit frmEdHigh(QWidget* parent = nullptr);

    // The category chosen, 1..20; it starts as 1 each time the window is shown.
    int chosenCategory() const { return m_category; }
    void choose(int category);

signals:
    void helpRequested();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QRadioButton*, 20> m_options{};
    int m_category = 1;
};

} // namespace tolvane
