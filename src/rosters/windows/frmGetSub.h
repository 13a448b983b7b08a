#pragma once
// "Select Sub number ": one sub chosen from a list in three columns (List1). Command1 "&OK",
// Command2 "&Cancel", Command3 "&New Sub" and Command4 "&Swap Sub With Bowler" (hidden unless a
// caller shows them), Command5 "&Help". OK, a double click, Enter or Space choose; with an empty
// list OK is Cancel.
#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "rosters/SubChoices.h"
#include "session/HelpTopics.h"
#include "session/Prompter.h"
#include "session/windows/ChoiceList.h"

namespace tolvane {

class frmGetSub : public QDialog {
    Q_OBJECT
public:
    frmGetSub(std::vector<SubChoice> choices, const QString& caption, QWidget* parent = nullptr);
    // The chosen sub's index, when OK chose one.
    std::optional<int> chosenSub() const { return m_chosen; }
    std::function<void(HelpTopicNo)> showHelp;

private:
    void choose();

    std::vector<SubChoice> m_choices;
    ChoiceList* m_list = nullptr;
    std::optional<int> m_chosen;
};

// Opens the chooser over the league's subs: the caption is the caller's ("Choose Sub to Hide",
// ...). Recalling with no hidden sub says "No subs were hidden" and chooses nothing.
std::optional<int> chooseSub(const League& league, SubList which, const QString& caption,
                             Prompter& prompter, QWidget* parent);

} // namespace tolvane
