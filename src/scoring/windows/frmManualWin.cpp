/*
 * Lays out four number boxes for the wins and losses of two sides, preset from the given
 * PairPoints, and reads them back through points(). The dialog filters each box's events itself:
 * gaining focus selects the text, leaving a blank box writes 0, and Enter walks the boxes in order
 * and accepts on the last one. Esc and OK both accept, so the caller is always handed four
 * numbers.
 */
#include "scoring/windows/frmManualWin.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"
#include "store/Numbers.h"

namespace tolvane {

frmManualWin::frmManualWin(const QString& topName, const QString& bottomName,
                           const PairPoints& points, QWidget* parent)
    : QDialog(parent) {
    setObjectName("frmManualWin");
    setWindowTitle("Wins and Losses");
    auto* layout = new QVBoxLayout(this);
    m_heading = new QLabel;
    m_heading->setObjectName("Label5");
    m_heading->setAlignment(Qt::AlignCenter);
    // Stays hidden until setHeading gives it text, so the plain window shows only the two names.
    m_heading->hide();
    layout->addWidget(m_heading);

    auto* grid = new QGridLayout;
    // The box index is side*2+k, so 0 and 1 are the top side's wins and losses and 2 and 3 the
    // bottom side's. For example, side 1 and k 0 give index 2, the bottom wins box at grid row 2,
    // column 1, under its label in row 1.
    const float values[4] = {points.leftWon, points.leftLost, points.rightWon, points.rightLost};
    const QString names[2] = {topName, bottomName};
    for (int side = 0; side < 2; ++side) {
        auto* name = new QLabel(names[side]);
        name->setObjectName(QString("Label1_%1").arg(side));
        grid->addWidget(name, 0, side);
        for (int k = 0; k < 2; ++k) {
            const int i = side * 2 + k;
            grid->addWidget(new QLabel(k == 0 ? "Number of wins" : "Number of Losses"), 1 + k * 2,
                            side);
            auto* box = new QLineEdit(toQString(numberDigits(values[i])));
            box->setObjectName(QString("Text1_%1").arg(i));
            box->setMaxLength(5);
            box->setAlignment(Qt::AlignRight);
            // The dialog watches the box's events, and eventFilter uses this to find the box among
            // m_boxes.
            box->installEventFilter(this);
            grid->addWidget(box, 2 + k * 2, side);
            m_boxes[i] = box;
        }
    }
    layout->addLayout(grid);

    m_zero = new QCheckBox("Set to zero if you plan to do a makeup for these teams");
    m_zero->setObjectName("Check1");
    connect(m_zero, &QCheckBox::toggled, this, [this](bool on) {
        // Unchecking leaves the boxes as they are. Only checking overwrites all four with 0.
        if (!on) return;
        for (QLineEdit* box : m_boxes)
            box->setText("0");
    });
    layout->addWidget(m_zero);

    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", "&OK", [this] { accept(); }, true}});
    layout->addLayout(buttons.layout);
    m_boxes[0]->setFocus();
}

void frmManualWin::setHeading(const QString& heading) {
    m_heading->setText(heading);
    m_heading->setVisible(!heading.isEmpty());
}

PairPoints frmManualWin::points() const {
    // Each box's text is converted through Val and narrowed to float, in the same index order the
    // constructor filled them.
    auto value = [this](int i) { return static_cast<float>(Val(fromQString(m_boxes[i]->text()))); };
    return {value(0), value(1), value(2), value(3)};
}

void frmManualWin::keyPressEvent(QKeyEvent* event) {
    // Esc keeps what the boxes show, as OK does: posting needs the four numbers either way.
    if (event->key() == Qt::Key_Escape) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmManualWin::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // The select-all is deferred to the event loop so that it runs after the focus event has
        // been handled.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    } else if (event->type() == QEvent::FocusOut) {
        // Leaving a box that is blank or holds only spaces writes 0 into it.
        if (box->text().trimmed().isEmpty()) box->setText("0");
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter on box i moves the focus to box i+1. On the last box (3), no focus-out follows, so
        // the blank-to-0 step is done here before accepting. Returning true keeps the key from the
        // dialog's own handling.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            for (int i = 0; i < 4; ++i)
                if (m_boxes[i] == box) {
                    if (i == 3) {
                        box->setText(box->text().trimmed().isEmpty() ? "0" : box->text());
                        accept();
                    } else {
                        m_boxes[i + 1]->setFocus();
                    }
                    return true;
                }
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tolvane
