#pragma once
// The window both association award forms share: the league's answers (stored in the league
// constants when the form is printed), the chosen bowler's answers, the average for the award, the
// achievements, and the page printed on plain paper as a labelled summary or, calibrated, onto the
// association's own form. The page can be previewed and saved as PDF. Leaving with league answers
// not stored asks first.

#include <QDialog>
#include <QPrinter>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "awards/AwardForm.h"
#include "session/HelpTopics.h"
#include "session/Prompter.h"
#include "session/Session.h"
#include "store/League.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace tolvane {

class AwardFormWindow : public QDialog {
    Q_OBJECT

public:
    const AwardForm& form() const { return m_form; }

    // The page as the window would print it now.
    FormPage page() const;

    // Stores the league answers, then prints the page (to the PDF file set by setPrintToPdf, else
    // to the printer). False when nothing was printed.
    bool printForm();
    // Stores the league answers and writes the page to a PDF file.
    bool saveAsPdf(const QString& path);
    void preview();
    // Print output goes to this PDF file instead of the printer (an empty path: the printer).
    void setPrintToPdf(const QString& path) { m_pdfPath = path; }

public slots:
    // Esc, the close box and "E&xit": with league answers not stored, "Do you really wish to
    // abort?" (No stays).
    void reject() override;

protected:
    AwardFormWindow(AwardFormKind kind, const char* objectName, const QString& caption,
                    HelpTopicNo help, League& league, Session& session, Prompter& prompter,
                    QWidget* parent);

private:
    void showBowler();
    void showAverage();
    bool storeLeagueData();
    QString proposedPdfPath() const;
    void loadOffsets();
    void saveOffsets() const;

    League& m_league;
    Session& m_session;
    Prompter& m_prompter;
    AwardForm m_form;
    QPrinter m_printer;
    QString m_pdfPath;
    std::map<FormField, QLineEdit*> m_edits;
    QComboBox* m_bowler = nullptr;
    std::array<QRadioButton*, 3> m_average{};
    std::vector<QCheckBox*> m_achievements;
    QRadioButton* m_inLeague = nullptr;
    QRadioButton* m_inTournament = nullptr;
    QCheckBox* m_noContinuous = nullptr;
    QCheckBox* m_calibrated = nullptr;
    QLineEdit* m_right = nullptr;
    QLineEdit* m_down = nullptr;
};

} // namespace tolvane
