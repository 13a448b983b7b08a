#pragma once
// "Printer Options": which of the four printer ports (print queues) the plain print goes to, and
// how many copies. Each port's queue can be chosen here; the choice is kept in the program's
// settings. The copies box keeps its value while the program runs.

#include <QDialog>
#include <QString>
#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace tolvane {

struct PortChoice {
    int port = 0;  // 0..3 for lpt1..lpt4
    QString queue; // where that port prints
    int copies = 1;
    bool raw = false; // the queue is a raw printer: the bytes go unfiltered
};

class frmPrinterOptions : public QDialog {
    Q_OBJECT

public:
    explicit frmPrinterOptions(QWidget* parent = nullptr);

    // Shows the window; nothing when it was cancelled.
    static std::optional<PortChoice> choose(QWidget* parent);

    PortChoice choice() const;

public slots:
    void accept() override;

private:
    std::array<QRadioButton*, 4> m_ports{};
    std::array<QComboBox*, 4> m_queues{};
    std::array<QCheckBox*, 4> m_raw{};
    QLineEdit* m_copies = nullptr;
};

} // namespace tolvane
